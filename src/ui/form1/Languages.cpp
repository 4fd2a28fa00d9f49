// Texts of the current language on every control.
#include "CalcUnit.h"
#include "Platform.h"
#include "texts/LanguageUnit.h"

#include "Controls.h"

int TForm1::DetectLanguage() { return fenwold::LanguageFromLocaleCode(platform::LocaleLanguageCode().toStdString()); }

namespace {

const char* const kDisclaimerKey =
    "Die Ergebnisse, die Sie mit dem Fenwold Calculator berechnen, können Lücken, Unstimmigkeiten oder gar Fehler "
    "enthalten. Die Verwendung erfolgt auf eigene Gefahr!";

QString text(const char* germanKey, int language)
{
  return QString::fromStdString(fenwold::LangText(germanKey, language));
}

}  // namespace

void TForm1::retranslateHeader()
{
  Lab_EinheitenRechner->setText(text("Einheitenrechner", FSprache));
  Lab_Vakuumrechner->setText(text("Vakuumrechner", FSprache));
  Lab_Optionen->setText(text("Optionen", FSprache));
  Lab_Optionen->adjustSize();
  Lab_Info->setText(text("Info", FSprache));
  Lab_Info->adjustSize();
  Lab_DisclaimTxt->setText(text(kDisclaimerKey, FSprache));
}

void TForm1::ApplyLanguage()
{
  retranslateHeader();
  retranslateCalculator();
  retranslateEvak();
  retranslateDurch();
  retranslateKraft();
  retranslateSV();
  retranslateSchl();
  retranslateAnz();
  retranslateHalt();
  retranslateSchlVert();
  retranslateDrSchl();
  retranslateConverter();
  RefillUnitConverter();
  SelectModePage();
}

void TForm1::SelectOptionLanguage(int language)
{
  if (language <= 0 || language == FOptSprache) return;
  FOptSprache = language;
}
