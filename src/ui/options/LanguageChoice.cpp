// The language part of the options page: the pending language with its
// preview, and the mouse handlers of the flags and language buttons.
#include "options/LanguageChoice.h"

#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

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

// Reports every mouse press on a watched widget, whatever the button.
class PressWatcher : public QObject {
 public:
  PressWatcher(QObject* parent, std::function<void(QObject*)> onPress) : QObject(parent), m_onPress(std::move(onPress))
  {
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::MouseButtonPress) m_onPress(watched);
    return false;
  }

 private:
  std::function<void(QObject*)> m_onPress;
};

}  // namespace

void LanguageChoice::Attach(OptionsPage& page, UnitSystemButtons calculator)
{
  m_page = &page;
  m_calculator = calculator;
  connectLanguageControls();
}

void LanguageChoice::connectLanguageControls()
{
  auto* buttonPresses = new PressWatcher(m_page, [this](QObject* button) { RB_DEMouseDown(button); });
  for (QRadioButton* button : m_page->LanguageButtons) {
    button->installEventFilter(buttonPresses);
    // A language chosen with the keyboard counts like a pressed one: the
    // button shows it, so OK must apply it.
    QObject::connect(button, &QRadioButton::toggled, button, [this, button](bool checked) {
      if (checked) RB_DEMouseDown(button);
    });
  }
  for (TLabel* flag : m_page->FlagImages) {
    QObject::connect(flag, &TLabel::pressed, flag, [this, flag] { Img_DEMouseDown(flag); });
    QObject::connect(flag, &TLabel::entered, flag, [this, flag] { Img_DEMouseEnter(flag); });
    QObject::connect(flag, &TLabel::left, flag, [this, flag] { Img_DEMouseLeave(flag); });
  }
}

void LanguageChoice::SelectOptionLanguage(int language)
{
  if (!fenwold::IsLanguage(language) || language == FOptSprache) return;
  FOptSprache = language;
  ShowOptionTexts(language);
  for (TLabel* highlighted : m_page->FlagImagesFull)
    if (!highlighted->isHidden()) highlighted->hide();
  m_page->FlagImagesFull[std::size_t(language - 1)]->show();
  m_page->LanguageButtons[std::size_t(language - 1)]->setChecked(true);
}

void LanguageChoice::ShowOptionTexts(int language)
{
  m_page->retranslate(language);
  m_calculator.metric->setText(calctext::Text("metrisch", language));
  m_calculator.imperial->setText(calctext::Text("imperial", language));
  m_calculator.mixed->setText(calctext::Text("gemischt", language));
}

void LanguageChoice::RB_DEMouseDown(const QObject* control)
{
  SelectOptionLanguage(LanguageOf(control));
}

// The controls of a language are at its place in the page's arrays; a
// control without a language code names none, and nothing happens.
void LanguageChoice::Img_DEMouseDown(const QObject* control)
{
  const int language = LanguageOf(control);
  if (fenwold::IsLanguage(language)) m_page->LanguageButtons[std::size_t(language - 1)]->setChecked(true);
  SelectOptionLanguage(language);
}

void LanguageChoice::Img_DEMouseEnter(const QObject* control)
{
  const int language = LanguageOf(control);
  if (!fenwold::IsLanguage(language)) return;
  TLabel* highlighted = m_page->FlagImagesFull[std::size_t(language - 1)];
  if (highlighted->isHidden()) highlighted->show();
}

void LanguageChoice::Img_DEMouseLeave(const QObject* control)
{
  const int language = LanguageOf(control);
  if (!fenwold::IsLanguage(language)) return;
  if (!m_page->LanguageButtons[std::size_t(language - 1)]->isChecked())
    m_page->FlagImagesFull[std::size_t(language - 1)]->hide();
}
