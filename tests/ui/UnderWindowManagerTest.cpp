// The windows under a real window manager on an X display, where the frame
// of a window comes after the window is shown and the window manager reports
// a drag of a window when it ends. ctest runs this suite through
// tests/ui/under-window-manager.sh (Xvfb and openbox); elsewhere it is skipped.
#include <QGuiApplication>
#include <QWindow>
#include <optional>

#include "FormFixture.h"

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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    for (int i = 0; i < 300 && Form1->windowHandle()->frameMargins().isNull(); ++i) QTest::qWait(10);
    ASSERT_FALSE(Form1->windowHandle()->frameMargins().isNull());
  }

  // Where the X server has the client area, and the frame around it.
  static QPoint clientOnScreen(const QWidget* window) { return window->mapToGlobal(QPoint(0, 0)); }
  static QPoint frameOnScreen(const QWidget* window)
  {
    const QMargins frame = window->windowHandle()->frameMargins();
    return clientOnScreen(window) - QPoint(frame.left(), frame.top());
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
    if (place) {
      Form1->windowHandle()->setFramePosition(*place);
      for (int i = 0; i < 100 && frameOnScreen(Form1) != *place; ++i) QTest::qWait(10);
    }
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

}  // namespace
