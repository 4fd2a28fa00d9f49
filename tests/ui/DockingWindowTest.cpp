// The area window opens beside the main window and follows it while docked.
#include <QPushButton>

#include "CalcPageFixture.h"
#include "FlaechenBerUnit.h"
#include "ReibwertUnit.h"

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

// The area window opens on the right of the main window and follows it,
// however the move is reported: step by step or only at the end of a drag.
// Moved away by the user it stays; left near its place it snaps back to it.
TEST_F(DockingWindow, OpensBesideTheMainWindowAndFollowsIt)
{
  moveMainWindow(100, 100);
  QTest::mouseClick(Form1->Btn_FlaecheBer, Qt::LeftButton);
  ASSERT_TRUE(Form2->isVisible());
  const auto besideRight = [] {
    const QRect main = Form1->frameGeometry();
    return QPoint(main.right() + 1 + gap(), main.top());
  };
  EXPECT_EQ(Form2->frameGeometry().topLeft(), besideRight());
  EXPECT_EQ(Form1->FLastPos, 1);

  const struct {
    const char* what;
    QPoint areaWindowTo;  // where the user puts the area window first; (-1, -1): nowhere
    QPoint mainTo;
    bool follows;
  } moves[] = {
      {"10 pixels down", {-1, -1}, {100, 110}, true},
      {"a drag of 300 pixels reported at its end", {-1, -1}, {400, 160}, true},
      {"area window moved away by the user", {1500, 700}, {420, 160}, false},
      {"area window put back near its place", {1035, 190}, {400, 160}, true},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.what);
    if (move.areaWindowTo.x() >= 0) {
      Form2->move(move.areaWindowTo);
      QTest::qWait(20);
    }
    const QPoint before = Form2->frameGeometry().topLeft();
    moveMainWindow(move.mainTo.x(), move.mainTo.y());
    EXPECT_EQ(Form1->FForm2Docked, move.follows);
    EXPECT_EQ(Form2->frameGeometry().topLeft(), move.follows ? besideRight() : before);
  }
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

// Wherever the main window stands on its screen, both side windows open
// wholly on that screen: beside the main window where there is room, over it
// where there is none.
TEST_F(DockingWindow, SideWindowsOpenOnTheScreen)
{
  const QRect screen = platform::AvailableScreenArea(Form1);
  const int width = Form1->frameGeometry().width();
  const QPoint mainPlaces[] = {
      {screen.left() + 200, screen.top() + 40},
      {screen.right() - width - 20, screen.top() + 40},
      {screen.right() - width + 1, screen.bottom() - Form1->frameGeometry().height() + 1},
      {screen.left() + (screen.width() - width) / 2, screen.top() + 40},
  };
  for (const QPoint& at : mainPlaces) {
    SCOPED_TRACE(QString("main at %1,%2 on %3x%4")
                     .arg(at.x())
                     .arg(at.y())
                     .arg(screen.width())
                     .arg(screen.height())
                     .toStdString());
    moveMainWindow(at.x(), at.y());
    QTest::mouseClick(Form1->Btn_FlaecheBer, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_TRUE(screen.contains(Form2->frameGeometry())) << Form2->frameGeometry().x();
    Form2->close();
    QTest::qWait(600);  // the timer notices the closing and enables the button again

    QTest::mouseClick(Form1->Img_ReibInfoKraft, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(Form3->isVisible());
    EXPECT_TRUE(screen.contains(Form3->frameGeometry())) << Form3->frameGeometry().x();
    Form3->hide();
  }
}

TEST_F(DockingWindow, HiddenAreaWindowIsNeverDocked)
{
  moveMainWindow(100, 100);
  EXPECT_FALSE(Form1->IsForm2Docked());
  moveMainWindow(110, 100);
  EXPECT_FALSE(Form1->FForm2Docked);
}

}  // namespace
