// The area window acting with the suction-force page: opening, the hand-over
// of the checked area, the button's state and the result-width drag.
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "CalcPageFixture.h"
#include "FlaechenBerUnit.h"

namespace {

class AreaWindow : public CalcPageTest {
protected:
  void SetUp() override
  {
    CalcPageTest::SetUp();
    pickEntry(Form1->CB_BerArten, QStringLiteral("Saugkraft"));
  }

  void openAreaWindow()
  {
    QTest::mouseClick(Form1->Btn_FlaecheBer, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());
  }

  static bool waitFor(const std::function<bool()>& done, int ms) { return QTest::qWaitFor(done, ms); }
};

TEST_F(AreaWindow, CheckedOvalAreaReachesTheSuctionForceInput)
{
  chooseEntry(Form1->CB_KraftInputFl, QStringLiteral("Fläche"));
  ASSERT_EQ(Form1->CB_KraftInputSize->currentText(), QStringLiteral("mm²"));
  openAreaWindow();
  EXPECT_EQ(Form2->Lab_RechteckRes_mm->text(), QStringLiteral("mm²"));
  EXPECT_EQ(Form2->Lab_InputLaengemm->text(), QStringLiteral("mm"));

  typeInto(Form2->Ed_InputLaenge, "100");
  typeInto(Form2->Ed_InputBreite, "50");
  EXPECT_EQ(Form2->Ed_RechteckRes_mm->text(), QStringLiteral("5000"));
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

TEST_F(AreaWindow, NothingIsCopiedWhileThePageExpectsADiameter)
{
  typeInto(Form1->Ed_KraftInputFl, "50");
  openAreaWindow();
  typeInto(Form2->Ed_InputLaenge, "100");
  typeInto(Form2->Ed_InputBreite, "50");
  QTest::mouseClick(Form2->CB_Oval, Qt::LeftButton);
  QTest::qWait(700);
  EXPECT_EQ(Form1->Ed_KraftInputFl->text(), QStringLiteral("50"));
}

TEST_F(AreaWindow, InvalidInputsCopyNothing)
{
  chooseEntry(Form1->CB_KraftInputFl, QStringLiteral("Fläche"));
  typeInto(Form1->Ed_KraftInputFl, "12");
  openAreaWindow();
  QTest::mouseClick(Form2->CB_Rechteck, Qt::LeftButton);
  typeInto(Form2->Ed_InputLaenge, "0,09");
  typeInto(Form2->Ed_InputBreite, "50");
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
  EXPECT_EQ(Form1->Timer_WertForm2->property("Tag").toInt(), 1);
  Form2->close();
  EXPECT_TRUE(waitFor([] { return Form1->Btn_FlaecheBer->isEnabled(); }, 1000));
  EXPECT_FALSE(Form1->Timer_WertForm2->isActive());
  EXPECT_EQ(Form1->Timer_WertForm2->property("Tag").toInt(), 0);

  // Reopened, it keeps its inputs and takes the current decimals for the next input.
  typeInto(Form2->Ed_InputLaenge, "1");
  Form1->FAnzNachkomma = 2;
  openAreaWindow();
  EXPECT_EQ(Form2->FAnzNachkomma, 2);
  EXPECT_EQ(Form2->Ed_InputLaenge->text(), QStringLiteral("1"));
  EXPECT_EQ(Form2->size(), Form1->size());
}

TEST_F(AreaWindow, UnitCaptionsFollowTheSuctionForceSizeUnit)
{
  chooseEntry(Form1->CB_KraftInputSize, QStringLiteral("in"));
  EXPECT_EQ(Form2->Lab_InputLaengemm->text(), QStringLiteral("in"));
  EXPECT_EQ(Form2->Lab_InputBreitemm->text(), QStringLiteral("in"));
  EXPECT_EQ(Form2->Lab_RechteckRes_mm->text(), QStringLiteral("in²"));
  EXPECT_EQ(Form2->Lab_OvalRes_mm->text(), QStringLiteral("in²"));
}

TEST_F(AreaWindow, ResultHandleWidensBothResultsWithinRange)
{
  openAreaWindow();
  ASSERT_EQ(Form2->Ed_RechteckRes_mm->width(), 100);
  const int gripLeft = Form2->Img_OvalRes_mm->x();
  const int unitLeft = Form2->Lab_OvalRes_mm->x();
  TLabel* grip = Form2->Img_OvalRes_mm;
  const QPoint start(4, 10);
  QTest::mousePress(grip, Qt::LeftButton, {}, start);
  QTest::mouseMove(grip, start + QPoint(100, 0));
  EXPECT_EQ(Form2->Ed_RechteckRes_mm->width(), 100);
  QTest::mouseMove(grip, start + QPoint(10, 0));
  EXPECT_EQ(Form2->Ed_RechteckRes_mm->width(), 110);
  EXPECT_EQ(Form2->Ed_OvalRes_mm->width(), 110);
  EXPECT_EQ(Form2->Img_RechteckRes_mm->x(), gripLeft + 10);
  EXPECT_EQ(Form2->Img_OvalRes_mm->x(), gripLeft + 10);
  EXPECT_EQ(Form2->Lab_RechteckRes_mm->x(), unitLeft + 10);
  QTest::mouseRelease(grip, Qt::LeftButton, {}, start + QPoint(10, 0));
}

}  // namespace
