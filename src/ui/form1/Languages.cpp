// Texts of the current language on every control: the start language from
// the locale, and ApplyLanguage, which puts the language table onto the main
// window and the two side windows, and Qt's own texts in the same language.
#include "CalcUnit.h"
#include "Controls.h"
#include "FlaechenBerUnit.h"
#include "Platform.h"
#include "ReibwertUnit.h"
#include "form1/InfoPage.h"
#include "form1/Keyboard.h"
#include "pages/CalcPage.h"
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

void TForm1::ApplyLanguage()
{
  // Qt's own texts first, so that menus and buttons Qt makes from here on
  // speak the language too.
  const std::string_view iso = fenwold::LanguageIso(FSprache);
  platform::UseQtTexts(QString::fromLatin1(iso.data(), qsizetype(iso.size())));
  // 1. Captions, list entries and window captions, with the hints the pages
  // own. The calculator frame refills CB_BerArten in the new language (step 5)
  // and the hose page refills CB_VakErzeuger keeping its kind (step 6).
  retranslateHeader();
  m_keys->retranslate();
  m_sheet->retranslate();
  retranslateCalculator();
  OnLatePages([this] {
    for (pages::CalcPage* page : CalcPages) page->Retranslate();
  });
  retranslateConverter();
  retranslateSideWindows();
  // 2. The hints that depend on the default unit system (the pages' own
  // vacuum hints are replaced).
  ShowVacuumHints();
  // 3.
  OnLatePages([this, language = FSprache] { ShowOptionTexts(language); });
  // 4.
  RefillUnitConverter();
  // 7.
  SelectModePage();
  OnLatePages([this] {
    ui::NameFieldsByTheirLabels(this);
    if (Form2) ui::NameFieldsByTheirLabels(Form2);
  });
}
