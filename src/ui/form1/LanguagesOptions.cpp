// The language part of the options page: the pending language with its
// preview, and the mouse handlers of the flags and language buttons.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "CalcUnit.h"
#include "Controls.h"
#include "form1/CalculatorTexts.h"
#include "form1/OptionsPage.h"
#include "texts/LanguageUnit.h"

namespace {

// The code of a language control is the end of its name: "RB_FR" and
// "Img_FR" both name French.
QString CodeOf(const QObject* control)
{
  return control ? control->objectName().right(2) : QString();
}

int LanguageOf(const QObject* control)
{
  return fenwold::LanguageFromCode(CodeOf(control).toStdString());
}

}  // namespace

void TForm1::SelectOptionLanguage(int language)
{
  if (!fenwold::IsLanguage(language) || language == FOptSprache) return;
  FOptSprache = language;
  ShowOptionTexts(language);
  for (TLabel* highlighted : FlagImagesFull)
    if (!highlighted->isHidden()) highlighted->hide();
  FlagImagesFull[std::size_t(language - 1)]->show();
  LanguageButtons[std::size_t(language - 1)]->setChecked(true);
}

void TForm1::ShowOptionTexts(int language)
{
  static_cast<OptionsPage*>(TS_Options)->retranslate(language);
  RB_CalcMetric->setText(calctext::Text("metrisch", language));
  RB_CalcImperial->setText(calctext::Text("imperial", language));
  RB_CalcMixed->setText(calctext::Text("gemischt", language));
}

void TForm1::RB_DEMouseDown(const QObject* control)
{
  SelectOptionLanguage(LanguageOf(control));
}

// The controls of a language are at its place in the page's arrays; a
// control without a language code names none, and nothing happens.
void TForm1::Img_DEMouseDown(const QObject* control)
{
  const int language = LanguageOf(control);
  if (fenwold::IsLanguage(language)) LanguageButtons[std::size_t(language - 1)]->setChecked(true);
  SelectOptionLanguage(language);
}

void TForm1::Img_DEMouseEnter(const QObject* control)
{
  const int language = LanguageOf(control);
  if (!fenwold::IsLanguage(language)) return;
  TLabel* highlighted = FlagImagesFull[std::size_t(language - 1)];
  if (highlighted->isHidden()) highlighted->show();
}

void TForm1::Img_DEMouseLeave(const QObject* control)
{
  const int language = LanguageOf(control);
  if (!fenwold::IsLanguage(language)) return;
  if (!LanguageButtons[std::size_t(language - 1)]->isChecked()) FlagImagesFull[std::size_t(language - 1)]->hide();
}
