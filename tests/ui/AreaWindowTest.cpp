// The area window acting with the suction-force page: opening, the hand-over
// of the checked area, the button's state and the result-width drag.
#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "CalcPageFixture.h"
#include "FlaechenBerUnit.h"

namespace {

// Every test here starts on the suction-force page, with the area window (Form2) not yet opened by
// the test. An area goes from Form2's result, through a checked take-over box, into
// Ed_KraftInputFl. The copy arrives while the event loop runs, so the tests wait for it and do not
// read the field straight after a click.
class AreaWindow : public CalcPageTest {
 protected:
  // The base class goes first: it starts the forms and sets the German captions, and the entry
  // "Saugkraft" is looked up by its German text.
  void SetUp() override
  {
    CalcPageTest::SetUp();
    pickEntry(Form1->CB_BerArten, QStringLiteral("Saugkraft"));
  }

  // A failed ASSERT in a helper leaves only the helper; the calling test goes on with its next
  // line.
  void openAreaWindow()
  {
    QTest::mouseClick(Form1->Btn_FlaecheBer, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());
  }

  // Runs the event loop until the condition holds or ms milliseconds have passed, and returns
  // whether it held. A plain sleep would keep the window's timers from firing.
  static bool waitFor(const std::function<bool()>& done, int ms) { return QTest::qWaitFor(done, ms); }
};

TEST_F(AreaWindow, CheckedOvalAreaReachesTheSuctionForceInput)
{
  // The page must expect an area before the window hands one over; with a diameter chosen the
  // field keeps its text.
  chooseEntry(Form1->CB_KraftInputFl, QStringLiteral("Fläche"));
  ASSERT_EQ(Form1->CB_KraftInputSize->currentText(), QStringLiteral("mm²"));
  openAreaWindow();
  EXPECT_EQ(Form2->Lab_RechteckRes_mm->text(), QStringLiteral("mm²"));
  EXPECT_EQ(Form2->Lab_InputLaengemm->text(), QStringLiteral("mm"));

  typeInto(Form2->Ed_InputLaenge, "100");
  typeInto(Form2->Ed_InputBreite, "50");
  EXPECT_EQ(Form2->Ed_RechteckRes_mm->text(), QStringLiteral("5000"));
  // The oval is an ellipse within the two sides: π · 100 · 50 / 4 = 3926,99081698724. The field
  // shows it rounded to four decimals, the tool tip with more digits.
  EXPECT_EQ(Form2->Ed_OvalRes_mm->text(), QStringLiteral("3926,9908"));
  EXPECT_EQ(Form2->Ed_OvalRes_mm->toolTip(), QStringLiteral("3926,99081698724"));

  // Checking one box by mouse unchecks the other.
  QTest::mouseClick(Form2->CB_Rechteck, Qt::LeftButton);
  QTest::mouseClick(Form2->CB_Oval, Qt::LeftButton);
  EXPECT_TRUE(Form2->CB_Oval->isChecked());
  EXPECT_FALSE(Form2->CB_Rechteck->isChecked());

  EXPECT_TRUE(waitFor([] { return Form1->Ed_KraftInputFl->text() == QStringLiteral("3926,9908"); }, 1000))
      << Form1->Ed_KraftInputFl->text().toStdString();
  // 3926,9908 mm² at 0,06 N/mm² (-0,6 bar): 235,619448 N; vertical with µ 0,5.
  EXPECT_EQ(Form1->Ed_KraftResHorz->text(), QStringLiteral("235,6194"));
  EXPECT_EQ(Form1->Ed_KraftResVert->text(), QStringLiteral("117,8097"));
}

// Checking one take-over box clears the other, however it is checked: then
// one area alone is handed over and it stays in the suction-force input.
TEST_F(AreaWindow, CheckingOneTakeOverBoxClearsTheOther)
{
  // Three ways to toggle the same box. The rule that one box clears the other has to hold for
  // each, so it cannot hang on mouse events alone.
  const struct {
    const char* way;
    void (*check)(QCheckBox*);
  } ways[] = {
      {"mouse", [](QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton); }},
      {"Space",
       [](QCheckBox* box) {
         box->setFocus(Qt::TabFocusReason);
         QTest::keyClick(box, Qt::Key_Space);
       }},
      {"accessibility client",
       [](QCheckBox* box) {
         QAccessibleInterface* access = QAccessible::queryAccessibleInterface(box);
         ASSERT_TRUE(access && access->actionInterface());
         access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
       }},
  };
  chooseEntry(Form1->CB_KraftInputFl, QStringLiteral("Fläche"));
  openAreaWindow();
  typeInto(Form2->Ed_InputLaenge, "100");
  typeInto(Form2->Ed_InputBreite, "50");
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    // The round before ends with the rectangle box checked, and a toggle would then uncheck it.
    // Both boxes are cleared so that each way starts from the same state.
    Form2->CB_Rechteck->setChecked(false);
    Form2->CB_Oval->setChecked(false);
    way.check(Form2->CB_Rechteck);
    way.check(Form2->CB_Oval);
    EXPECT_TRUE(Form2->CB_Oval->isChecked());
    EXPECT_FALSE(Form2->CB_Rechteck->isChecked());
    ASSERT_TRUE(waitFor([] { return Form1->Ed_KraftInputFl->text() == QStringLiteral("3926,9908"); }, 1000));
    // The event loop runs on after the oval area has arrived. A later hand-over of the rectangle's
    // 5000 would overwrite the field in this time and fail the next check.
    QTest::qWait(550);
    EXPECT_EQ(Form1->Ed_KraftInputFl->text(), QStringLiteral("3926,9908"));
    // The same rule in the other direction, from the oval back to the rectangle.
    way.check(Form2->CB_Rechteck);
    EXPECT_FALSE(Form2->CB_Oval->isChecked());
    EXPECT_TRUE(Form2->CB_Rechteck->isChecked());
  }
}

// The handed-over area is read from its first digit; the window's two
// dimensions take texts of any length, the page's fields 50 characters.
TEST_F(AreaWindow, HandedOverAreaShowsItsFirstDigitAndDimensionsHaveNoLimit)
{
  chooseEntry(Form1->CB_KraftInputFl, QStringLiteral("Fläche"));
  openAreaWindow();
  typeInto(Form2->Ed_InputLaenge, "50");
  typeInto(Form2->Ed_InputBreite, "50");
  QTest::mouseClick(Form2->CB_Oval, Qt::LeftButton);
  // A circle as the special case of the oval: π · 50 · 50 / 4 = 1963,4954.
  ASSERT_TRUE(waitFor([] { return Form1->Ed_KraftInputFl->text() == QStringLiteral("1963,4954"); }, 1000))
      << Form1->Ed_KraftInputFl->text().toStdString();
  // A line edit scrolls to keep its cursor in view, so a cursor left at the end could hide the
  // leading digits of a long number in a narrow field.
  EXPECT_EQ(Form1->Ed_KraftInputFl->cursorPosition(), 0);

  // Two characters and 58 fives make 60, ten more than a field limited to 50 would keep.
  const QString sixty = QStringLiteral("0,") + QString(58, QLatin1Char('5'));
  for (QLineEdit* field : {Form2->Ed_InputLaenge, Form2->Ed_InputBreite}) {
    typeInto(field, sixty);
    EXPECT_EQ(field->text(), sixty) << field->objectName().toStdString();
  }
}

TEST_F(AreaWindow, NothingIsCopiedWhileThePageExpectsADiameter)
{
  // The size choice stays at its first entry, the diameter. The typed 50 is a marker that a wrong
  // hand-over would replace by 3926,9908.
  typeInto(Form1->Ed_KraftInputFl, "50");
  openAreaWindow();
  typeInto(Form2->Ed_InputLaenge, "100");
  typeInto(Form2->Ed_InputBreite, "50");
  QTest::mouseClick(Form2->CB_Oval, Qt::LeftButton);
  // That nothing happens cannot be waited for as a condition, so the test gives the hand-over a
  // fixed time, longer than the 550 ms used above, and then looks at the field.
  QTest::qWait(700);
  EXPECT_EQ(Form1->Ed_KraftInputFl->text(), QStringLiteral("50"));
}

TEST_F(AreaWindow, InvalidInputsCopyNothing)
{
  chooseEntry(Form1->CB_KraftInputFl, QStringLiteral("Fläche"));
  typeInto(Form1->Ed_KraftInputFl, "12");
  openAreaWindow();
  // The box is checked before there is a valid area, so the hand-over is already asked for when
  // the invalid length comes.
  QTest::mouseClick(Form2->CB_Rechteck, Qt::LeftButton);
  typeInto(Form2->Ed_InputLaenge, "0,09");
  typeInto(Form2->Ed_InputBreite, "50");
  // Only the field at fault is coloured: 0,09 is refused as a length, while the width of 50 stays
  // white. One invalid side is enough to leave the result without a number.
  EXPECT_TRUE(orange(Form2->Ed_InputLaenge));
  EXPECT_TRUE(white(Form2->Ed_InputBreite));
  EXPECT_EQ(Form2->Ed_RechteckRes_mm->text(), QStringLiteral("---"));
  EXPECT_EQ(Form2->Ed_RechteckRes_mm->toolTip(), QString());
  QTest::qWait(700);
  EXPECT_EQ(Form1->Ed_KraftInputFl->text(), QStringLiteral("12"));

  // An emptied input leaves everything as it was.
  typeInto(Form2->Ed_InputLaenge, "");
  EXPECT_TRUE(orange(Form2->Ed_InputLaenge));
  EXPECT_EQ(Form2->Ed_RechteckRes_mm->text(), QStringLiteral("---"));
}

TEST_F(AreaWindow, ButtonIsDisabledWhileTheWindowIsOpen)
{
  openAreaWindow();
  EXPECT_TRUE(waitFor([] { return !Form1->Btn_FlaecheBer->isEnabled(); }, 1000));
  // The timer's Tag property marks the window as open: 1 while it is shown, 0 again once it has
  // closed and the timer has stopped.
  EXPECT_EQ(Form1->Timer_WertForm2->property("Tag").toInt(), 1);
  Form2->close();
  // The button comes back through the event loop, not within close(). Waiting for it first lets
  // the timer and its Tag settle before they are checked.
  EXPECT_TRUE(waitFor([] { return Form1->Btn_FlaecheBer->isEnabled(); }, 1000));
  EXPECT_FALSE(Form1->Timer_WertForm2->isActive());
  EXPECT_EQ(Form1->Timer_WertForm2->property("Tag").toInt(), 0);

  // Reopened, it keeps its inputs and takes the current decimals for the next input.
  typeInto(Form2->Ed_InputLaenge, "1");
  // Set on the main form only; opening the window must carry the value over to Form2.
  Form1->FAnzNachkomma = 2;
  openAreaWindow();
  EXPECT_EQ(Form2->FAnzNachkomma, 2);
  EXPECT_EQ(Form2->Ed_InputLaenge->text(), QStringLiteral("1"));
  EXPECT_EQ(Form2->size(), Form1->size());
}

// The window names the unit of the page's size box whoever changes the box:
// a hand-over copies the number unconverted, so a stale caption would make a
// user type millimetres into a field read as inches.
TEST_F(AreaWindow, UnitCaptionsFollowEveryChangeOfTheSizeUnit)
{
  // The steps build on each other and their order matters: "area" is chosen while the imperial
  // system still holds, so it expects in², and "metric" then starts from an area in in².
  const struct {
    const char* step;
    std::function<void()> act;
    const char* length;
    const char* area;
  } steps[] = {
      {"user picks in", [] { chooseEntry(Form1->CB_KraftInputSize, QStringLiteral("in")); }, "in", "in²"},
      {"user picks mm", [] { chooseEntry(Form1->CB_KraftInputSize, QStringLiteral("mm")); }, "mm", "mm²"},
      {"imperial", [] { QTest::mouseClick(Form1->RB_CalcImperial, Qt::LeftButton); }, "in", "in²"},
      {"area", [] { chooseEntry(Form1->CB_KraftInputFl, QStringLiteral("Fläche")); }, "in", "in²"},
      {"metric", [] { QTest::mouseClick(Form1->RB_CalcMetric, Qt::LeftButton); }, "mm", "mm²"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.act();
    const QString length = QString::fromUtf8(s.length), area = QString::fromUtf8(s.area);
    // The window has not been opened yet, so the captions must follow the box even while it is
    // hidden. It names both units at once, the length for its inputs and the area for its results,
    // whichever of the two the page's box shows.
    EXPECT_EQ(Form2->Lab_InputLaengemm->text(), length);
    EXPECT_EQ(Form2->Lab_InputBreitemm->text(), length);
    EXPECT_EQ(Form2->Lab_RechteckRes_mm->text(), area);
    EXPECT_EQ(Form2->Lab_OvalRes_mm->text(), area);
  }
  openAreaWindow();
  EXPECT_EQ(Form2->Lab_OvalRes_mm->text(), Form1->CB_KraftInputSize->currentText());
}

TEST_F(AreaWindow, ResultHandleWidensBothResultsWithinRange)
{
  openAreaWindow();
  ASSERT_EQ(Form2->Ed_RechteckRes_mm->width(), 100);
  // Read from the oval row but compared with both rows below, so the two handles must also stand
  // in one column.
  const int gripLeft = Form2->Img_OvalRes_mm->x();
  const int unitLeft = Form2->Lab_OvalRes_mm->x();
  TLabel* grip = Form2->Img_OvalRes_mm;
  const QPoint start(4, 10);
  QTest::mousePress(grip, Qt::LeftButton, {}, start);
  QTest::mouseMove(grip, start + QPoint(100, 0));
  // A move that would lead out of the range is dropped whole, not cut to the limit: the width
  // stays at 100, though the next move shows that 110 is allowed.
  EXPECT_EQ(Form2->Ed_RechteckRes_mm->width(), 100);
  QTest::mouseMove(grip, start + QPoint(10, 0));
  EXPECT_EQ(Form2->Ed_RechteckRes_mm->width(), 110);
  // Dragging the oval's handle moves both rows: fields, handles and unit captions shift by the
  // same 10 pixels and stay aligned.
  EXPECT_EQ(Form2->Ed_OvalRes_mm->width(), 110);
  EXPECT_EQ(Form2->Img_RechteckRes_mm->x(), gripLeft + 10);
  EXPECT_EQ(Form2->Img_OvalRes_mm->x(), gripLeft + 10);
  EXPECT_EQ(Form2->Lab_RechteckRes_mm->x(), unitLeft + 10);
  QTest::mouseRelease(grip, Qt::LeftButton, {}, start + QPoint(10, 0));
}

}  // namespace
