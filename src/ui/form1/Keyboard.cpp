// The whole window by keyboard. The header links, the tool labels, the logo,
// the footer, the favourites star and the friction pictures take the focus in
// reading order and act on Space and Enter as on a click; Ctrl+Tab and its
// siblings switch the tool as a click on the other tool's label does; Esc
// closes what lies on top. Each key is named in the hint of its control.
#include "form1/Keyboard.h"

#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <utility>

#include "Controls.h"
#include "form1/CalculatorTexts.h"
#include "form1/HeaderBand.h"
#include "texts/LanguageUnit.h"

namespace {

// A hint of several lines, each a row of the language table.
QString lines(std::initializer_list<const char*> germanKeys, int language)
{
  QStringList texts;
  for (const char* key : germanKeys) texts << calctext::Text(key, language);
  return texts.join(QLatin1Char('\n'));
}

}  // namespace

void WindowKeys::connectPages()
{
  for (const auto& [before, picture] : m_host.PagePictures()) {
    picture->setKeyboardClickable();
    QWidget::setTabOrder(before, picture);
  }
  putHeaderLast();
}

void WindowKeys::putHeaderLast()
{
  // Tab goes from the page to the footer, on to the header from the top left
  // and back to the page.
  QWidget& window = m_host.Window();
  const HeaderBand& frame = m_host.Frame();
  QWidget* previous = window.previousInFocusChain();
  while (previous != &window && previous->focusPolicy() == Qt::NoFocus) previous = previous->previousInFocusChain();
  for (TLabel* label : {frame.Lab_wwwfenwold, frame.Lab_Optionen, frame.Lab_Info, frame.Img_Logo,
                        frame.Lab_EinheitenRechner, frame.Lab_Vakuumrechner}) {
    label->setKeyboardClickable();
    QWidget::setTabOrder(previous, label);
    previous = label;
  }
}

WindowKeys::WindowKeys(KeysHost& host) : QObject(&host.Window()), m_host(host)
{
  putHeaderLast();
  auto* toolKeys = new QShortcut(&m_host.Window());
  toolKeys->setObjectName(QStringLiteral("Key_SwitchTool"));
  toolKeys->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
                     QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
  connect(toolKeys, &QShortcut::activated, this, [this] { switchTool(); });
  auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), &m_host.Window());
  escapeKey->setObjectName(QStringLiteral("Key_Escape"));
  connect(escapeKey, &QShortcut::activated, this, [this] { escape(); });
}

void WindowKeys::switchTool()
{
  // On the options and info pages the tool labels are hidden and take no
  // click; neither do they take these keys.
  const HeaderBand& frame = m_host.Frame();
  if (frame.Lab_EinheitenRechner->isHidden()) return;
  emit(m_host.ConverterShown() ? frame.Lab_Vakuumrechner : frame.Lab_EinheitenRechner)->clicked();
  focusPage();
}

void WindowKeys::focusPage()
{
  // The page's controls follow the tool labels in the Tab order.
  const HeaderBand& frame = m_host.Frame();
  const QWidget* page = frame.PageControl1->currentWidget();
  for (QWidget* w = frame.Lab_Vakuumrechner->nextInFocusChain(); w != frame.Lab_Vakuumrechner;
       w = w->nextInFocusChain()) {
    if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void WindowKeys::escape()
{
  QWidget* friction = m_host.FrictionWindow();
  if (m_host.InfoPageOpen()) {
    m_host.CloseInfoPage();
  } else if (m_host.Frame().PageControl1->currentWidget() == m_host.Frame().TS_Options) {
    m_host.CancelOptions();
  } else if (friction && friction->isVisible()) {
    friction->hide();
  }
}

void WindowKeys::retranslate()
{
  const int language = m_host.Language();
  const HeaderBand& frame = m_host.Frame();
  const QString toolHint = lines({"Leertaste oder Eingabetaste: auswählen",
                                  "Strg+Tab, Strg+Umschalt+Tab, Strg+Bild ab/auf: zwischen den Rechnern wechseln"},
                                 language);
  frame.Lab_EinheitenRechner->setToolTip(toolHint);
  frame.Lab_Vakuumrechner->setToolTip(toolHint);
  frame.Lab_Optionen->setToolTip(
      lines({"Leertaste oder Eingabetaste: öffnen", "Esc: schließen, ohne zu übernehmen"}, language));
  frame.Lab_Info->setToolTip(lines({"Leertaste oder Eingabetaste: öffnen", "Esc: schließen"}, language));
  for (TLabel* link : {frame.Img_Logo, frame.Lab_wwwfenwold})
    link->setToolTip(calctext::Text("Leertaste oder Eingabetaste: Webseite öffnen", language));
  const QString frictionHint = lines({"Leertaste oder Eingabetaste: ein- oder ausblenden", "Esc: schließen"}, language);
  m_host.OnLatePages([this, frictionHint] {
    for (TLabel* picture : m_host.FrictionPictures()) picture->setToolTip(frictionHint);
  });
}
