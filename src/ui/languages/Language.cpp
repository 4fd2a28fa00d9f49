// Applying the window's language, step by step.
#include "languages/Language.h"

#include <QString>

#include "Platform.h"
#include "texts/LanguageUnit.h"

void Language::ApplyLanguage()
{
  // Qt's own texts first, so that menus and buttons Qt makes from here on
  // speak the language too.
  const std::string_view iso = fenwold::LanguageIso(FSprache);
  platform::UseQtTexts(QString::fromLatin1(iso.data(), qsizetype(iso.size())));
  // 1. Captions, list entries and window captions, with the hints the pages
  // own. The calculator frame refills CB_BerArten in the new language (step 5)
  // and the hose page refills CB_VakErzeuger keeping its kind (step 6).
  m_host.RetranslateFrame();
  m_host.OnLatePages([this] { m_host.RetranslateCalcPages(); });
  m_host.RetranslateConverter();
  m_host.RetranslateSideWindows();
  // 2. The hints that depend on the default unit system (the pages' own
  // vacuum hints are replaced).
  m_host.ShowVacuumHints();
  // 3.
  m_host.OnLatePages([this, language = FSprache] { m_host.ShowOptionTexts(language); });
  // 4.
  m_host.RefillUnitConverter();
  // 7.
  m_host.SelectModePage();
  m_host.OnLatePages([this] { m_host.NameFieldsByTheirLabels(); });
}
