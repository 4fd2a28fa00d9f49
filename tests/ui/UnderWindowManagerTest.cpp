// The windows under a real window manager on an X display, where the frame
// of a window comes after the window is shown and the window manager reports
// a drag of a window when it ends. ctest runs this suite through
// tests/ui/under-window-manager.sh (Xvfb and openbox); elsewhere it is skipped.
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QWindow>
#include <optional>

#include "Controls.h"
#include "FlaechenBerUnit.h"
#include "FormFixture.h"
#include "ReibwertUnit.h"
#include "form1/CalculatorTexts.h"

namespace {

class UnderWindowManager : public FormTest {
 protected:
  void SetUp() override
  {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      GTEST_SKIP() << "needs an X display with a window manager";
    FormTest::SetUp();
  }

  // Shows the windows and waits until the window manager has framed the
  // main window.
  void startFramed()
  {
    start();
    waitForFrame(Form1);
  }

  static void waitForFrame(QWidget* window)
  {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int i = 0; i < 300 && window->windowHandle()->frameMargins().isNull(); ++i) QTest::qWait(10);
    ASSERT_FALSE(window->windowHandle()->frameMargins().isNull());
  }

  // Moves a window's frame and waits until the window manager has done it.
  static void moveFrame(QWidget* window, const QPoint& to)
  {
    window->windowHandle()->setFramePosition(to);
    for (int i = 0; i < 100 && frameOnScreen(window) != to; ++i) QTest::qWait(10);
    ASSERT_EQ(frameOnScreen(window), to);
  }

  // Where the X server has the client area, and the frame around it.
  static QPoint clientOnScreen(const QWidget* window) { return window->mapToGlobal(QPoint(0, 0)); }
  static QPoint frameOnScreen(const QWidget* window)
  {
    const QMargins frame = window->windowHandle()->frameMargins();
    return clientOnScreen(window) - QPoint(frame.left(), frame.top());
  }
  static QRect frameRect(const QWidget* window)
  {
    return QRect(frameOnScreen(window), window->size().grownBy(window->windowHandle()->frameMargins()));
  }
};

// Closed and started again, the window stands exactly where it stood: on a
// first start with its frame at (200, 200), and wherever the user put it.
TEST_F(UnderWindowManager, RestartLeavesTheWindowWhereItWas)
{
  const std::optional<QPoint> movedTo[] = {std::nullopt, QPoint(400, 300), QPoint(37, 612)};
  for (const std::optional<QPoint>& place : movedTo) {
    SCOPED_TRACE(place ? QStringLiteral("moved to %1,%2").arg(place->x()).arg(place->y()).toStdString()
                       : std::string("first start"));
    QFile::remove(settingsPath());
    startFramed();
    if (place) moveFrame(Form1, *place);
    EXPECT_EQ(frameOnScreen(Form1), place.value_or(QPoint(200, 200)));
    const QPoint client = clientOnScreen(Form1);
    for (int run = 2; run <= 4; ++run) {
      Form1->close();
      DestroyForms();
      startFramed();
      EXPECT_EQ(clientOnScreen(Form1), client) << "run " << run;
    }
    Form1->close();
    DestroyForms();
  }
}

// With the main window at the screen's bottom right, the friction window
// from each page and the area window open wholly on the screen, frame and
// title bar included, though the window manager frames them only once shown.
TEST_F(UnderWindowManager, SideWindowsOpenWhollyOnTheScreen)
{
  startFramed();
  const QRect screen = Form1->screen()->availableGeometry();
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  moveFrame(Form1, screen.bottomRight() - QPoint(frameRect(Form1).width(), frameRect(Form1).height()) + QPoint(1, 1));
  const struct {
    int calculation;
    TLabel* TForm1::*picture;
  } pages[] = {{2, &TForm1::Img_ReibInfoDurch},
               {3, &TForm1::Img_ReibInfoKraft},
               {6, &TForm1::Img_ReibInfoAnz},
               {7, &TForm1::Img_ReibInfoHalt}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.calculation);
    pickEntry(Form1->CB_BerArten, calctext::CalcTypeName(page.calculation, Form1->FSprache));
    QTest::mouseClick(Form1->*page.picture, Qt::LeftButton, {}, QPoint(4, 4));
    waitForFrame(Form3);
    EXPECT_TRUE(screen.contains(frameRect(Form3))) << frameRect(Form3).bottom() << " " << screen.bottom();
    Form3->hide();
    QTest::qWait(50);
  }
  QTest::mouseClick(Form1->Btn_FlaecheBer, Qt::LeftButton);
  waitForFrame(Form2);
  EXPECT_TRUE(screen.contains(frameRect(Form2)));
}

// The user drags the main window by its title bar; openbox reports the move
// when the drag ends. The docked area window follows it all the same.
TEST_F(UnderWindowManager, DockedAreaWindowFollowsADragOfTheMainWindow)
{
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  ASSERT_FALSE(xdotool.isEmpty()) << "xdotool is needed (scripts/install-deps.sh --with-display)";
  startFramed();
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  pickEntry(Form1->CB_BerArten, calctext::CalcTypeName(3, Form1->FSprache));
  moveFrame(Form1, QPoint(100, 100));
  QTest::mouseClick(Form1->Btn_FlaecheBer, Qt::LeftButton);
  waitForFrame(Form2);
  const QPoint beside = frameOnScreen(Form2) - frameOnScreen(Form1);
  ASSERT_EQ(beside.y(), 0);

  // Press on the title bar, move in steps, release.
  const QPoint grip = frameOnScreen(Form1) + QPoint(200, Form1->windowHandle()->frameMargins().top() / 2);
  const QPoint by(300, 200);
  QStringList drag{QStringLiteral("mousemove"), QString::number(grip.x()), QString::number(grip.y()),
                   QStringLiteral("mousedown"), QStringLiteral("1")};
  for (int step = 1; step <= 10; ++step)
    drag << QStringLiteral("sleep") << QStringLiteral("0.03") << QStringLiteral("mousemove")
         << QString::number(grip.x() + by.x() * step / 10) << QString::number(grip.y() + by.y() * step / 10);
  drag << QStringLiteral("mouseup") << QStringLiteral("1");
  ASSERT_EQ(QProcess::execute(xdotool, drag), 0);
  const QPoint dropped = QPoint(100, 100) + by;
  static_cast<void>(QTest::qWaitFor([&] { return frameOnScreen(Form1) == dropped; }, 2000));
  EXPECT_EQ(frameOnScreen(Form1), dropped);
  static_cast<void>(QTest::qWaitFor([&] { return frameOnScreen(Form2) == dropped + beside; }, 2000));
  EXPECT_EQ(frameOnScreen(Form2), dropped + beside);
}

}  // namespace
