// The window's part of a language change (languages/Language.h): the start
// language from the locale, and the captions of the frame and the side windows.
#include "CalcUnit.h"
#include "FlaechenBerUnit.h"
#include "Platform.h"
#include "ReibwertUnit.h"
#include "form1/InfoPage.h"
#include "form1/Keyboard.h"
#include "sheet/SheetActions.h"
#include "texts/LanguageUnit.h"

int TForm1::DetectLanguage()
{
  return fenwold::StartLanguage(platform::LocaleEnvironment());
}

void TForm1::retranslateSideWindows()
{
  // Each window sets its own caption and texts.
  if (Form2) Form2->retranslate(FSprache);
  if (Form3) Form3->retranslate(FSprache);
}

void TForm1::retranslateFrame()
{
  retranslateHeader();
  m_keys->retranslate();
  m_sheet->retranslate();
  retranslateCalculator();
}
