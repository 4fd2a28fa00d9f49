// The window with the keyboard alone: Tab reaches the header, the footer and
// the pictures of the pages, Space and Enter act as a click, Ctrl+Tab and its
// siblings switch the tool, Esc closes what lies on top.
#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextBrowser>

#include "Controls.h"
#include "FlaechenBerUnit.h"
#include "FormFixture.h"
#include "Look.h"
#include "ReibwertUnit.h"
#include "form1/CalculatorTexts.h"
#include "texts/LanguageUnit.h"

namespace {

class Keyboard : public FormTest {
 protected:
  void SetUp() override
  {
    FormTest::SetUp();
    start();
    Form1->FSprache = 1;
    Form1->ApplyLanguage();
    // Web addresses go to this browser instead of the desktop's.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "setSource");
    activate(Form1);
  }

  void TearDown() override
  {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    FormTest::TearDown();
  }

  // The user brings a window to the front before typing into it.
  static void activate(QWidget* window)
  {
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }

  static QString focusName()
  {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
  }

  // The names Tab reaches from the focused widget until it comes back to it.
  static QStringList tabWalk()
  {
    const QString first = focusName();
    QStringList walk;
    for (int presses = 0; presses < 40; ++presses) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      walk << focusName();
      if (walk.last() == first) break;
    }
    return walk;
  }

  QTextBrowser m_browser;
};

TEST_F(Keyboard, KeysActAsTheClicksTheyStandFor)
{
  // The suction-force page holds a friction picture; the converter a pair
  // that is no favourite yet.
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  pickEntry(Form1->CB_BerArten, QStringLiteral("Saugkraft"));
  QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
  clickEntry(Form1->CB_Einheiten, QStringLiteral("Distanz"));
  clickEntry(Form1->CB_Start, QStringLiteral("Meilen [mile]"));
  clickEntry(Form1->CB_Ziel, QStringLiteral("Kilometer [km]"));
  Form1->Ed_Startwert->setFocus(Qt::MouseFocusReason);

  const struct {
    const char* focus;  // given the focus before the key; nullptr: the focus stays
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* page;  // the page shown afterwards
    bool frictionWindow = false;
    int favourites = 0;
    bool webSite = false;
  } steps[] = {
      {nullptr, Qt::Key_Tab, Qt::ControlModifier, "TS_Calculator"},
      {nullptr, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "TS_Einheit"},
      {nullptr, Qt::Key_PageDown, Qt::ControlModifier, "TS_Calculator"},
      {nullptr, Qt::Key_PageUp, Qt::ControlModifier, "TS_Einheit"},
      {"Lab_Vakuumrechner", Qt::Key_Space, {}, "TS_Calculator"},
      {"Lab_Vakuumrechner", Qt::Key_Return, {}, "TS_Calculator"},
      {"Img_ReibInfoKraft", Qt::Key_Enter, Qt::KeypadModifier, "TS_Calculator", true},
      {"Img_ReibInfoKraft", Qt::Key_Escape, {}, "TS_Calculator", false},
      {"Img_ReibInfoKraft", Qt::Key_Space, {}, "TS_Calculator", true},
      {"Form3", Qt::Key_Escape, {}, "TS_Calculator", false},
      {"Lab_EinheitenRechner", Qt::Key_Return, {}, "TS_Einheit"},
      {"Img_Favoriten", Qt::Key_Space, Qt::ShiftModifier, "TS_Einheit", false, 0},
      {"Img_Favoriten", Qt::Key_Space, {}, "TS_Einheit", false, 1},
      {"Lab_Optionen", Qt::Key_Space, {}, "TS_Options", false, 1},
      {nullptr, Qt::Key_Tab, Qt::ControlModifier, "TS_Options", false, 1},
      {nullptr, Qt::Key_Escape, {}, "TS_Einheit", false, 1},
      {"Lab_Info", Qt::Key_Return, {}, "TS_Disclaimer", false, 1},
      {nullptr, Qt::Key_PageDown, Qt::ControlModifier, "TS_Disclaimer", false, 1},
      {nullptr, Qt::Key_Escape, {}, "TS_Einheit", false, 1},
      {"Img_Logo", Qt::Key_Space, {}, "TS_Einheit", false, 1, true},
      {"Lab_wwwfenwold", Qt::Key_Return, {}, "TS_Einheit", false, 1, true},
  };
  int number = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(::testing::Message() << "step " << ++number);
    m_browser.setSource(QUrl());
    QWidget* window = step.focus && QLatin1String(step.focus) == QLatin1String("Form3") ? static_cast<QWidget*>(Form3)
                                                                                        : static_cast<QWidget*>(Form1);
    activate(window);
    if (step.focus && window == Form1) find<QWidget>(step.focus)->setFocus(Qt::TabFocusReason);
    QWidget* receiver = window == Form1 ? QApplication::focusWidget() : window;
    ASSERT_NE(receiver, nullptr);
    QTest::keyClick(receiver, step.key, step.modifiers);
    EXPECT_EQ(Form1->PageControl1->currentWidget()->objectName(), QLatin1String(step.page));
    EXPECT_EQ(Form3->isVisible(), step.frictionWindow);
    EXPECT_EQ(Form1->FFavoriten.size(), step.favourites);
    EXPECT_EQ(m_browser.source(), step.webSite ? QUrl(platform::MakerUrl()) : QUrl());
    // The bar marks the tool shown, as after a click.
    const QLabel* tool = Form1->FMode == 1 ? Form1->Lab_EinheitenRechner : Form1->Lab_Vakuumrechner;
    if (tool->isVisible()) {
      EXPECT_EQ(Form1->Shp_Headline->x(), tool->x());
      EXPECT_EQ(Form1->Shp_Headline->width(), tool->width());
    }
  }
  // Esc on the options page cancelled it; the info page was left as a press
  // on it leaves it.
  EXPECT_FALSE(Form1->FDisclaimerActive);
  EXPECT_EQ(Form1->WindowHeight(), 380);
  EXPECT_EQ(ui::TextColor(Form1->Lab_Optionen), QColor(138, 138, 138));
}

TEST_F(Keyboard, TabReachesHeaderAndFooterInReadingOrderWithAVisibleMark)
{
  const QImage unmarked = Form1->Lab_Info->grab().toImage();
  const QImage unmarkedBox = Form1->CB_Start->grab().toImage();
  Form1->Lab_wwwfenwold->setFocus(Qt::TabFocusReason);
  const QStringList header = {"Lab_Optionen", "Lab_Info", "Img_Logo", "Lab_EinheitenRechner", "Lab_Vakuumrechner"};
  const QStringList page = {"CB_Einheiten", "CB_Start", "Ed_Startwert", "Img_Favoriten", "CB_Ziel", "Ed_Zielwert"};
  EXPECT_EQ(tabWalk(), header + page + QStringList{"Lab_wwwfenwold"});
  Form1->CB_Start->setFocus(Qt::TabFocusReason);
  EXPECT_NE(Form1->CB_Start->grab().toImage(), unmarkedBox);

  // On the info page the tool labels are hidden and the page has no stops.
  Form1->Lab_Info->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Form1->Lab_Info, Qt::Key_Space);
  ASSERT_TRUE(Form1->FDisclaimerActive);
  EXPECT_EQ(tabWalk(), (QStringList{"Img_Logo", "Lab_wwwfenwold", "Lab_Optionen", "Lab_Info"}));
  EXPECT_NE(Form1->Lab_Info->grab().toImage(), unmarked);
}

// Each control the keyboard reaches names its keys in its hint, in every
// language.
TEST_F(Keyboard, HintsNameTheKeysInEveryLanguage)
{
  const struct {
    const char* space;
    const char* escape;
  } words[] = {{"Leertaste", "Esc"}, {"Space", "Esc"},    {"Espacio", "Esc"},
               {"Spazio", "Esc"},    {"Espace", "Échap"}, {"Spatie", "Esc"}};
  for (int language = 1; language <= fenwold::LanguageCount; ++language) {
    SCOPED_TRACE(language);
    Form1->FSprache = language;
    Form1->ApplyLanguage();
    QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
    const QString space = QString::fromUtf8(words[language - 1].space);
    const QString escape = QString::fromUtf8(words[language - 1].escape);
    for (const TLabel* label : Form1->findChildren<TLabel*>()) {
      if (label->focusPolicy() == Qt::NoFocus) continue;
      EXPECT_TRUE(label->toolTip().contains(space, Qt::CaseInsensitive)) << label->objectName().toStdString();
    }
    for (const char* name : {"Lab_Optionen", "Lab_Info", "Btn_Abbruch", "Img_ReibInfoHalt"})
      EXPECT_TRUE(find<QWidget>(name)->toolTip().contains(escape)) << name;
    EXPECT_TRUE(Form1->Lab_Vakuumrechner->toolTip().contains(QStringLiteral("+Tab")));
    QTest::mouseClick(Form1->Btn_Abbruch, Qt::LeftButton);
  }
}

// Tab into a group of choices, from before it or (Shift+Tab) from after it,
// lands on the checked one, not on the first.
TEST_F(Keyboard, TabEntersAGroupOfChoicesAtTheCheckedOne)
{
  // The nearest stop before or after the group in the Tab order.
  const auto neighbour = [](const QList<QRadioButton*>& group, bool after) {
    QWidget* w = after ? group.last() : group.first();
    do {
      w = after ? w->nextInFocusChain() : w->previousInFocusChain();
    } while (!(w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) ||
             group.contains(qobject_cast<QRadioButton*>(w)));
    return w;
  };
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  Form1->RB_CalcImperial->setChecked(true);
  const struct {
    bool options;  // on the options page
    QList<QRadioButton*> group;
    QRadioButton* checked;
  } groups[] = {
      {false, {Form1->RB_CalcMetric, Form1->RB_CalcImperial, Form1->RB_CalcMixed}, Form1->RB_CalcImperial},
      {true, {Form1->RB_DE, Form1->RB_GB, Form1->RB_ES, Form1->RB_FR, Form1->RB_IT, Form1->RB_NL}, Form1->RB_FR},
      {true, {Form1->RB_metrisch, Form1->RB_imperial, Form1->RB_mixed}, Form1->RB_imperial},
  };
  for (const auto& group : groups) {
    SCOPED_TRACE(group.checked->objectName().toStdString());
    if (group.options && Form1->PageControl1->currentWidget() != Form1->TS_Options)
      QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
    group.checked->setChecked(true);
    for (bool fromAfter : {false, true}) {
      QWidget* start = neighbour(group.group, fromAfter);
      start->setFocus(Qt::TabFocusReason);
      QTest::keyClick(start, fromAfter ? Qt::Key_Backtab : Qt::Key_Tab, fromAfter ? Qt::ShiftModifier : Qt::NoModifier);
      EXPECT_EQ(focusName(), group.checked->objectName()) << "from " << start->objectName().toStdString();
    }
  }
}

// What the keyboard opens takes the focus: the options page its first choice,
// the area window its first field with the text selected, so that typing
// replaces its "0"; Esc closes the area window as it closes the friction
// window.
TEST_F(Keyboard, OpenedPageAndAreaWindowTakeTheFocusAndEscClosesTheWindow)
{
  Form1->Lab_Optionen->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Form1->Lab_Optionen, Qt::Key_Space);
  ASSERT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Options);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(Form1->TS_Options->isAncestorOf(QApplication::focusWidget())) << focusName().toStdString();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  pickEntry(Form1->CB_BerArten, calctext::CalcTypeName(3, Form1->FSprache));
  Form1->Btn_FlaecheBer->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Form1->Btn_FlaecheBer, Qt::Key_Space);
  ASSERT_TRUE(Form2->isVisible());
  activate(Form2);
  EXPECT_EQ(QApplication::focusWidget(), Form2->Ed_InputLaenge);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
  EXPECT_EQ(Form2->Ed_InputLaenge->text(), QStringLiteral("100"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(Form2->isVisible());

  // A field the program gives the focus to selects its text, as Tab does.
  activate(Form1);
  Form1->Ed_KraftInputReib->setFocus();
  EXPECT_EQ(Form1->Ed_KraftInputReib->selectedText(), Form1->Ed_KraftInputReib->text());
}

// The focus mark of the header, the footer and the pictures is a solid ring
// round the control in the colour of selections: it covers nothing of the
// control's text or picture.
TEST_F(Keyboard, FocusMarkIsClearAndCoversNothingOfTheControl)
{
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  pickEntry(Form1->CB_BerArten, calctext::CalcTypeName(3, Form1->FSprache));
  for (TLabel* label : {Form1->Lab_Optionen, Form1->Lab_Info, Form1->Img_Logo, Form1->Lab_Vakuumrechner,
                        Form1->Lab_wwwfenwold, Form1->Img_ReibInfoKraft}) {
    SCOPED_TRACE(label->objectName().toStdString());
    Form1->Btn_FlaecheBer->setFocus(Qt::TabFocusReason);
    // The label and a margin of 3 pixels round it, as the window shows them.
    const QRect place(label->mapTo(Form1, QPoint(0, 0)), label->size());
    const QRect around = place.adjusted(-3, -3, 3, 3) & Form1->rect();
    const QImage before = Form1->grab(around).toImage();
    label->setFocus(Qt::TabFocusReason);
    const QImage after = Form1->grab(around).toImage();
    int marked = 0;
    int covered = 0;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x) {
        if (before.pixel(x, y) == after.pixel(x, y)) continue;
        const bool inside = place.contains(around.topLeft() + QPoint(x, y));
        (inside ? covered : marked) += 1;
        if (!inside) {
          EXPECT_EQ(QColor(after.pixel(x, y)), ui::kMakerBlue) << x << "," << y;
        }
      }
    EXPECT_EQ(covered, 0);
    // Two pixels wide on each side the window leaves room for.
    EXPECT_GE(marked, 2 * (label->width() + label->height()));
  }
}

}  // namespace
