// Texts of the current language on every control.
#include "CalcUnit.h"
#include "Platform.h"

int TForm1::DetectLanguage() { return 2; }

void TForm1::ApplyLanguage() { SelectModePage(); }

void TForm1::SelectOptionLanguage(int language)
{
  if (language <= 0 || language == FOptSprache) return;
  FOptSprache = language;
}
