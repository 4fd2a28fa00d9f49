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

#include "CalcUnit.h"
#include "Controls.h"
#include "ReibwertUnit.h"
#include "form1/CalculatorTexts.h"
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
  // The pictures on the pages that the keyboard reaches, each after the
  // control that comes before it in reading order.
  const std::pair<QWidget*, TLabel*> pictures[] = {
      {m_form.Ed_Startwert, m_form.Img_Favoriten},          {m_form.Ed_DurchInputReib, m_form.Img_ReibInfoDurch},
      {m_form.Ed_KraftInputReib, m_form.Img_ReibInfoKraft}, {m_form.Ed_AnzInputReib, m_form.Img_ReibInfoAnz},
      {m_form.Ed_HaltInputReib, m_form.Img_ReibInfoHalt},
  };
  for (const auto& [before, picture] : pictures) {
    picture->setKeyboardClickable();
    QWidget::setTabOrder(before, picture);
  }
  putHeaderLast();
}

void WindowKeys::putHeaderLast()
{
  // Tab goes from the page to the footer, on to the header from the top left
  // and back to the page.
  QWidget* previous = m_form.previousInFocusChain();
  while (previous != &m_form && previous->focusPolicy() == Qt::NoFocus) previous = previous->previousInFocusChain();
  for (TLabel* label : {m_form.Lab_wwwfenwold, m_form.Lab_Optionen, m_form.Lab_Info, m_form.Img_Logo,
                        m_form.Lab_EinheitenRechner, m_form.Lab_Vakuumrechner}) {
    label->setKeyboardClickable();
    QWidget::setTabOrder(previous, label);
    previous = label;
  }
}

WindowKeys::WindowKeys(TForm1& form) : QObject(&form), m_form(form)
{
  putHeaderLast();
  auto* toolKeys = new QShortcut(&m_form);
  toolKeys->setObjectName(QStringLiteral("Key_SwitchTool"));
  toolKeys->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
                     QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
  connect(toolKeys, &QShortcut::activated, this, [this] { switchTool(); });
  auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), &m_form);
  escapeKey->setObjectName(QStringLiteral("Key_Escape"));
  connect(escapeKey, &QShortcut::activated, this, [this] { escape(); });
}

void WindowKeys::switchTool()
{
  // On the options and info pages the tool labels are hidden and take no
  // click; neither do they take these keys.
  if (m_form.Lab_EinheitenRechner->isHidden()) return;
  emit(m_form.FMode == 1 ? m_form.Lab_Vakuumrechner : m_form.Lab_EinheitenRechner)->clicked();
  focusPage();
}

void WindowKeys::focusPage()
{
  // The page's controls follow the tool labels in the Tab order.
  const QWidget* page = m_form.PageControl1->currentWidget();
  for (QWidget* w = m_form.Lab_Vakuumrechner->nextInFocusChain(); w != m_form.Lab_Vakuumrechner;
       w = w->nextInFocusChain()) {
    if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void WindowKeys::escape()
{
  if (m_form.FDisclaimerActive) {
    m_form.CloseInfoPage();
  } else if (m_form.PageControl1->currentWidget() == m_form.TS_Options) {
    m_form.Btn_Abbruch->click();
  } else if (Form3 && Form3->isVisible()) {
    Form3->hide();
  }
}

void WindowKeys::retranslate()
{
  const QString toolHint = lines({"Leertaste oder Eingabetaste: auswählen",
                                  "Strg+Tab, Strg+Umschalt+Tab, Strg+Bild ab/auf: zwischen den Rechnern wechseln"},
                                 m_form.FSprache);
  m_form.Lab_EinheitenRechner->setToolTip(toolHint);
  m_form.Lab_Vakuumrechner->setToolTip(toolHint);
  m_form.Lab_Optionen->setToolTip(
      lines({"Leertaste oder Eingabetaste: öffnen", "Esc: schließen, ohne zu übernehmen"}, m_form.FSprache));
  m_form.Lab_Info->setToolTip(lines({"Leertaste oder Eingabetaste: öffnen", "Esc: schließen"}, m_form.FSprache));
  for (TLabel* link : {m_form.Img_Logo, m_form.Lab_wwwfenwold})
    link->setToolTip(calctext::Text("Leertaste oder Eingabetaste: Webseite öffnen", m_form.FSprache));
  const QString frictionHint =
      lines({"Leertaste oder Eingabetaste: ein- oder ausblenden", "Esc: schließen"}, m_form.FSprache);
  m_form.OnLatePages([this, frictionHint] {
    for (TLabel* picture : m_form.FrictionInfoPictures()) picture->setToolTip(frictionHint);
  });
}
