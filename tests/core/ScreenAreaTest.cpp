// Frames kept on the usable area of the screen that holds them.
#include <gtest/gtest.h>

#include "layout/ScreenArea.h"

namespace {

using fenwold::ScreenRect;

// Two screens side by side: 1920 x 1080 with a 40-pixel task bar at the
// bottom, and 1280 x 1024 to its right, starting 56 pixels lower.
const std::vector<ScreenRect> kScreens = {{0, 0, 1920, 1040}, {1920, 56, 1280, 1024}};

TEST(ScreenAreaTest, FrameIsKeptOnTheScreenThatHoldsIt)
{
  const struct {
    const char* what;
    ScreenRect frame;
    ScreenRect kept;
  } cases[] = {
      {"inside: unmoved", {200, 200, 600, 420}, {200, 200, 600, 420}},
      {"below the task bar's edge", {200, 700, 600, 420}, {200, 620, 600, 420}},
      {"mostly on the second screen", {1800, 40, 600, 420}, {1920, 56, 600, 420}},
      {"past the right edge of both", {3000, 900, 600, 420}, {2600, 660, 600, 420}},
      {"off every screen, nearest the first", {-900, -700, 600, 420}, {0, 0, 600, 420}},
      {"larger than its screen: at the top left", {100, 100, 2000, 1200}, {0, 0, 2000, 1200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fenwold::KeptOnScreens(c.frame, kScreens), c.kept);
  }
  // At scale 2 a 1920 x 1080 screen offers 960 x 540 to the windows.
  EXPECT_EQ(fenwold::KeptOnScreens({200, 200, 600, 420}, {{0, 0, 960, 540}}), (ScreenRect{200, 120, 600, 420}));
  // Without a screen the frame stays where it is.
  EXPECT_EQ(fenwold::KeptOnScreens({-5, -5, 10, 10}, {}), (ScreenRect{-5, -5, 10, 10}));
}

TEST(ScreenAreaTest, SharedAreaCountsCommonPixelsOnly)
{
  EXPECT_EQ(fenwold::SharedArea({0, 0, 10, 10}, {5, 5, 10, 10}), 25);
  EXPECT_EQ(fenwold::SharedArea({0, 0, 10, 10}, {10, 0, 10, 10}), 0);  // edges touch
  EXPECT_EQ(fenwold::SharedArea({0, 0, 10, 10}, {}), 0);
}

}  // namespace
