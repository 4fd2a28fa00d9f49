// The area window opens beside the main window and follows it while docked.
#include <QPushButton>

#include "CalcPageFixture.h"
#include "FlaechenBerUnit.h"

namespace {

class DockingWindow : public CalcPageTest {
protected:
  void SetUp() override
  {
    CalcPageTest::SetUp();
    pickEntry(Form1->CB_BerArten, QStringLiteral("Saugkraft"));
  }

  // Moves the main window and lets the platform report the move.
  static void moveMainWindow(int left, int top)
  {
    Form1->move(left, top);
    QTest::qWait(20);
  }

  static int gap() { return Form1->FFormBorderSize; }
};

TEST_F(DockingWindow, OpensBesideTheMainWindowAndFollowsIt)
{
  moveMainWindow(100, 100);
  QTest::mouseClick(Form1->Btn_FlaecheBer, Qt::LeftButton);
  ASSERT_TRUE(Form2->isVisible());
  const QRect main = Form1->frameGeometry();
  EXPECT_EQ(Form2->frameGeometry().topLeft(), QPoint(main.right() + 1 + gap(), main.top()));
  EXPECT_EQ(Form1->FLastPos, 1);

  moveMainWindow(100, 110);
  EXPECT_TRUE(Form1->FForm2Docked);
  EXPECT_EQ(Form2->frameGeometry().top(), Form1->frameGeometry().top());
  EXPECT_EQ(Form2->frameGeometry().left(), Form1->frameGeometry().right() + 1 + gap());

  // A jump beyond the snap distance leaves it behind, undocked.
  const QPoint before = Form2->frameGeometry().topLeft();
  moveMainWindow(20, 110);
  EXPECT_FALSE(Form1->FForm2Docked);
  EXPECT_EQ(Form2->frameGeometry().topLeft(), before);
}

TEST_F(DockingWindow, OpensOnTheLeftWithoutRoomOnTheRight)
{
  const int screen = platform::PrimaryScreenSize().width();
  if (screen < 3 * Form1->frameGeometry().width()) GTEST_SKIP() << "screen too narrow for both sides";
  moveMainWindow(screen - Form1->frameGeometry().width() - 20, 50);
  QTest::mouseClick(Form1->Btn_FlaecheBer, Qt::LeftButton);
  EXPECT_EQ(Form2->frameGeometry().right() + 1 + gap(), Form1->frameGeometry().left());
  EXPECT_EQ(Form1->FLastPos, 2);
}

TEST_F(DockingWindow, HiddenAreaWindowIsNeverDocked)
{
  moveMainWindow(100, 100);
  EXPECT_FALSE(Form1->IsForm2Docked());
  moveMainWindow(110, 100);
  EXPECT_FALSE(Form1->FForm2Docked);
}

}  // namespace
