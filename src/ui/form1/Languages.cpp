// Texts of the current language on every control.
#include "CalcUnit.h"
#include "Platform.h"
#include "texts/LanguageUnit.h"

int TForm1::DetectLanguage() { return fenwold::LanguageFromLocaleCode(platform::LocaleLanguageCode().toStdString()); }

void TForm1::ApplyLanguage()
{
  retranslateConverter();
  RefillUnitConverter();
  SelectModePage();
}

void TForm1::SelectOptionLanguage(int language)
{
  if (language <= 0 || language == FOptSprache) return;
  FOptSprache = language;
}
