// The window's part of the options page (form1/OptionsPage.h): opening it,
// its language controls, OK and Cancel.
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <functional>

#include "CalcUnit.h"
#include "Controls.h"
#include "form1/Keyboard.h"
#include "form1/OptionsPage.h"

namespace {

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

void TForm1::buildOptionsPage()
{
  auto* page = static_cast<OptionsPage*>(TS_Options);
  page->BuildControls();
#define FENWOLD_NAME_CONTROL(Type, Name) Name = page->Name;
  FENWOLD_OPTIONS_PAGE_CONTROLS(FENWOLD_NAME_CONTROL)
#undef FENWOLD_NAME_CONTROL
  FlagImages = page->FlagImages;
  FlagImagesFull = page->FlagImagesFull;
  LanguageButtons = page->LanguageButtons;
  connect(Btn_OptionsOK, &QPushButton::clicked, this, [this] { Btn_OptionsOKClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
  connectLanguageControls();
}

void TForm1::connectLanguageControls()
{
  auto* buttonPresses = new PressWatcher(this, [this](QObject* button) { RB_DEMouseDown(button); });
  for (QRadioButton* button : LanguageButtons) {
    button->installEventFilter(buttonPresses);
    // A language chosen with the keyboard counts like a pressed one: the
    // button shows it, so OK must apply it.
    connect(button, &QRadioButton::toggled, this, [this, button](bool checked) {
      if (checked) RB_DEMouseDown(button);
    });
  }
  for (TLabel* flag : FlagImages) {
    connect(flag, &TLabel::pressed, this, [this, flag] { Img_DEMouseDown(flag); });
    connect(flag, &TLabel::entered, this, [this, flag] { Img_DEMouseEnter(flag); });
    connect(flag, &TLabel::left, this, [this, flag] { Img_DEMouseLeave(flag); });
  }
}

void TForm1::OpenOptionsPage()
{
  EnsureLatePages();
  if (FDisclaimerActive) CloseInfoPage();
  HideToolHeader();
  SetLinkColors(true, false);
  SetWindowHeight(ModeHeights[1]);
  FOptSprache = 0;
  SelectOptionLanguage(FSprache);
  const int index = CB_Nachkomma->findText(QString::number(FAnzNachkomma));
  CB_Nachkomma->setCurrentIndex(index);
  PageControl1->setCurrentIndex(3);
  // The page takes the focus from the link that opened it.
  m_keys->focusPage();
}

void TForm1::Btn_OptionsOKClick()
{
  const int n = CB_Nachkomma->currentIndex() >= 0 ? CB_Nachkomma->currentText().toInt() : 0;
  if (n > 0) FAnzNachkomma = n;
  if (FOptSprache != FSprache) {
    FSprache = FOptSprache;
    ApplyLanguage();
  }
  ApplyDefaultUnitSystem();
  CarryUnitSystemChoiceToCalculator();
  CloseOptionsPage();
}

void TForm1::Btn_AbbruchClick()
{
  CloseOptionsPage();
}

void TForm1::CloseOptionsPage()
{
  ui::SetTextColor(Lab_Optionen, QColor(138, 138, 138));
  ShowToolHeader();
  PageControl1->setCurrentIndex(FMode == 1 ? 0 : 1);
}
