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

void TForm1::Img_DEMouseDown(const QObject* control)
{
  if (auto* button = qobject_cast<QRadioButton*>(NamedControl(QStringLiteral("RB_") + CodeOf(control))))
    button->setChecked(true);
  SelectOptionLanguage(LanguageOf(control));
}

void TForm1::Img_DEMouseEnter(const QObject* control)
{
  // A control without a language code names no flag: nothing happens.
  auto* highlighted =
      qobject_cast<TLabel*>(NamedControl(QStringLiteral("Img_") + CodeOf(control) + QStringLiteral("Full")));
  if (highlighted && highlighted->isHidden()) highlighted->show();
}

void TForm1::Img_DEMouseLeave(const QObject* control)
{
  const QString code = CodeOf(control);
  auto* highlighted = qobject_cast<TLabel*>(NamedControl(QStringLiteral("Img_") + code + QStringLiteral("Full")));
  const auto* button = qobject_cast<QRadioButton*>(NamedControl(QStringLiteral("RB_") + code));
  if (highlighted && !(button && button->isChecked())) highlighted->hide();
}
