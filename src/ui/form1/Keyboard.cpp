// The whole window by keyboard. The header links, the tool labels, the logo,
// the footer, the favourites star and the friction pictures take the focus in
// reading order and act on Space and Enter as on a click; Ctrl+Tab and its
// siblings switch the tool as a click on the other tool's label does; Esc
// closes what lies on top. Each key is named in the hint of its control.
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>

#include "CalcUnit.h"
#include "Controls.h"
#include "ReibwertUnit.h"
#include "texts/LanguageUnit.h"

namespace {

// The pictures on the pages that the keyboard reaches, each after the
// control that comes before it in reading order.
const struct {
  const char* after;
  const char* picture;
} kPagePictures[] = {
    {"Ed_Startwert", "Img_Favoriten"},          {"Ed_DurchInputReib", "Img_ReibInfoDurch"},
    {"Ed_KraftInputReib", "Img_ReibInfoKraft"}, {"Ed_AnzInputReib", "Img_ReibInfoAnz"},
    {"Ed_HaltInputReib", "Img_ReibInfoHalt"},
};

QString text(const char* germanKey, int language)
{
  return QString::fromStdString(fenwold::LangText(germanKey, language));
}

// A hint of several lines, each a row of the language table.
QString lines(std::initializer_list<const char*> germanKeys, int language)
{
  QStringList texts;
  for (const char* key : germanKeys) texts << text(key, language);
  return texts.join(QLatin1Char('\n'));
}

}  // namespace

void TForm1::connectPageKeyboard()
{
  for (const auto& entry : kPagePictures) {
    auto* before = Control<QWidget>(QLatin1String(entry.after));
    auto* picture = Control<TLabel>(QLatin1String(entry.picture));
    picture->setKeyboardClickable();
    setTabOrder(before, picture);
  }
  PutHeaderLastInTabOrder();
}

void TForm1::PutHeaderLastInTabOrder()
{
  // Tab goes from the page to the footer, on to the header from the top left
  // and back to the page.
  QWidget* previous = previousInFocusChain();
  while (previous != this && previous->focusPolicy() == Qt::NoFocus) previous = previous->previousInFocusChain();
  for (TLabel* label : {Lab_wwwfenwold, Lab_Optionen, Lab_Info, Img_Logo, Lab_EinheitenRechner, Lab_Vakuumrechner}) {
    label->setKeyboardClickable();
    setTabOrder(previous, label);
    previous = label;
  }
}

void TForm1::connectKeyboard()
{
  PutHeaderLastInTabOrder();
  auto* switchTool = new QShortcut(this);
  switchTool->setObjectName(QStringLiteral("Key_SwitchTool"));
  switchTool->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
                       QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
  connect(switchTool, &QShortcut::activated, this, [this] { SwitchToolByKey(); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setObjectName(QStringLiteral("Key_Escape"));
  connect(escape, &QShortcut::activated, this, [this] { EscapeKey(); });
}

void TForm1::SwitchToolByKey()
{
  // On the options and info pages the tool labels are hidden and take no
  // click; neither do they take these keys.
  if (Lab_EinheitenRechner->isHidden()) return;
  emit(FMode == 1 ? Lab_Vakuumrechner : Lab_EinheitenRechner)->clicked();
  FocusPage();
}

void TForm1::FocusPage()
{
  // The page's controls follow the tool labels in the Tab order.
  const QWidget* page = PageControl1->currentWidget();
  for (QWidget* w = Lab_Vakuumrechner->nextInFocusChain(); w != Lab_Vakuumrechner; w = w->nextInFocusChain()) {
    if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void TForm1::EscapeKey()
{
  if (FDisclaimerActive) {
    CloseInfoPage();
  } else if (PageControl1->currentWidget() == TS_Options) {
    Btn_Abbruch->click();
  } else if (Form3 && Form3->isVisible()) {
    Form3->hide();
  }
}

void TForm1::retranslateKeyHints()
{
  const QString toolHint = lines({"Leertaste oder Eingabetaste: auswählen",
                                  "Strg+Tab, Strg+Umschalt+Tab, Strg+Bild ab/auf: zwischen den Rechnern wechseln"},
                                 FSprache);
  Lab_EinheitenRechner->setToolTip(toolHint);
  Lab_Vakuumrechner->setToolTip(toolHint);
  Lab_Optionen->setToolTip(
      lines({"Leertaste oder Eingabetaste: öffnen", "Esc: schließen, ohne zu übernehmen"}, FSprache));
  Lab_Info->setToolTip(lines({"Leertaste oder Eingabetaste: öffnen", "Esc: schließen"}, FSprache));
  for (TLabel* link : {Img_Logo, Lab_wwwfenwold})
    link->setToolTip(text("Leertaste oder Eingabetaste: Webseite öffnen", FSprache));
  const QString frictionHint = lines({"Leertaste oder Eingabetaste: ein- oder ausblenden", "Esc: schließen"}, FSprache);
  OnLatePages([this, frictionHint] {
    for (TLabel* picture : FrictionInfoPictures()) picture->setToolTip(frictionHint);
  });
}
