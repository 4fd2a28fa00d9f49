// Docking of the area window beside the main window, on a 1920-pixel screen
// with two 600-pixel windows and a 4-pixel frame.
#include <gtest/gtest.h>

#include "layout/Docking.h"

using fenwold::DockGeometry;
using fenwold::DockPlace;
using fenwold::IsForm2Docked;
using fenwold::PlaceForm2;

namespace {

DockGeometry Screen(int L1, int T1, int L2 = 0, int T2 = 0)
{
  return {.L1 = L1,
          .T1 = T1,
          .W1 = 600,
          .L2 = L2,
          .T2 = T2,
          .W2 = 600,
          .S = 1920,
          .B = 4,
          .H1 = 420,
          .H2 = 420,
          .SB = 1080};
}

struct PlaceCase {
  int L1;
  int lastPos;
  int side;
  int left;
};

TEST(DockingTest, PlacesOnTheSideWithRoomAtTheSameTop)
{
  const PlaceCase cases[] = {
      {100, 2, 1, 704},                                                           // no room on the left (limit 608)
      {607, 2, 1, 1211}, {608, 2, 2, 4},                                          // room on both sides from 608 to 712
      {650, 2, 2, 46},   {650, 1, 1, 1254}, {712, 1, 1, 1316}, {713, 1, 2, 109},  // no room on the right
      {1400, 1, 2, 796},
  };
  for (const PlaceCase& c : cases) {
    const DockPlace place = PlaceForm2(Screen(c.L1, 120), c.lastPos);
    EXPECT_EQ(place.side, c.side) << c.L1;
    EXPECT_EQ(place.left, c.left) << c.L1;
    EXPECT_EQ(place.top, 120) << c.L1;
  }
}

// Beside the main window, the area window keeps the main window's top as far
// as the screen lets it.
TEST(DockingTest, TopIsKeptOnTheScreen)
{
  const struct {
    int T1, H2, Y0, SB;
    int top;
  } cases[] = {{120, 420, 0, 1080, 120}, {700, 420, 0, 1080, 660}, {-30, 420, 0, 1080, 0}, {20, 420, 40, 1040, 40}};
  for (const auto& c : cases) {
    DockGeometry g = Screen(100, c.T1);
    g.H2 = c.H2;
    g.Y0 = c.Y0;
    g.SB = c.SB;
    EXPECT_EQ(PlaceForm2(g, 1).top, c.top) << c.T1;
  }
}

// Where neither side has room the area window stays on the screen, where it
// covers least of the results it feeds, then least of the main window, then
// nearest the place beside the main window; also on a screen that does not
// start at 0. The 960 x 540 screen is a 1920 x 1080 one at scale 2.
TEST(DockingTest, NeitherSideHasRoomCoversLeastOfTheResults)
{
  using fenwold::ScreenRect;
  const struct {
    const char* what;
    int X0, S, SB, L1, T1;
    ScreenRect results;
    int lastPos;
    int left, top;
  } cases[] = {
      {"below the main window", 0, 1280, 1080, 200, 10, {}, 1, 680, 660},
      {"screen narrower than both windows", 0, 800, 1080, 0, 10, {}, 1, 200, 660},
      {"second screen, no room left of 2000", 1920, 3200, 1080, 2000, 10, {}, 1, 2600, 10},
      {"wider than the screen: at its left edge", 0, 500, 1080, 0, 10, {}, 1, 0, 660},
      {"scale 2, main window at the bottom: above the results", 0, 960, 540, 0, 120, {10, 420, 580, 70}, 1, 360, 0},
      {"scale 2, main window at the top: least of the results", 0, 960, 540, 360, 0, {370, 300, 580, 70}, 1, 0, 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DockGeometry g = Screen(c.L1, c.T1);
    g.X0 = c.X0;
    g.S = c.S;
    g.SB = c.SB;
    g.results = c.results;
    const DockPlace place = PlaceForm2(g, c.lastPos);
    EXPECT_EQ(place.left, c.left);
    EXPECT_EQ(place.top, c.top);
    EXPECT_EQ(place.side, c.lastPos);
  }
}

// A move of the main window, however far in one report: a docked area window
// follows it; one the user moved away stays; one the user left within the
// snap distance of its place snaps to the place beside the new position.
TEST(DockingTest, DockedWindowFollowsEveryMoveHoweverFar)
{
  const struct {
    const char* what;
    int L1, T1;  // where the main window stood
    int L2, T2;  // where the area window stands
    int newLeft, newTop;
    int lastPos;
    bool docked;
    int left, top, side;
  } cases[] = {
      {"10 pixels down", 100, 100, 704, 100, 100, 110, 1, true, 704, 110, 1},
      {"a drag of 600 pixels reported at its end", 100, 100, 704, 100, 700, 300, 1, true, 1304, 300, 1},
      {"docked on the left, 10 pixels right", 1400, 100, 796, 100, 1410, 100, 2, true, 806, 100, 2},
      {"moved where the right has no room: to the left", 100, 100, 704, 100, 1400, 100, 1, true, 796, 100, 2},
      {"area window moved away by the user", 100, 100, 900, 400, 120, 100, 1, false, 0, 0, 1},
      {"area window near its place: snaps", 100, 100, 740, 130, 100, 140, 1, true, 704, 140, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int lastPos = c.lastPos;
    const fenwold::DockMove move =
        fenwold::FollowMainWindow(Screen(c.L1, c.T1, c.L2, c.T2), c.newLeft, c.newTop, lastPos);
    EXPECT_EQ(move.docked, c.docked);
    if (!c.docked) continue;
    EXPECT_EQ(move.place.left, c.left);
    EXPECT_EQ(move.place.top, c.top);
    EXPECT_EQ(lastPos, c.side);
  }
}

TEST(DockingTest, SnapDistanceIsFiftyPixelsBothEndsIncluded)
{
  struct Case {
    int L2;
    int T2;
    bool docked;
    int lastPos;
  };
  // Main window at 650,200: right place 1254, left place 46 (to 42 outwards).
  const Case cases[] = {
      {1254, 250, true, 1}, {1254, 251, false, 9}, {1254, 150, true, 1}, {1254, 149, false, 9},
      {1204, 200, true, 1}, {1203, 200, false, 9}, {1304, 200, true, 1}, {1305, 200, false, 9},
      {96, 200, true, 2},   {97, 200, false, 9},   {-8, 200, true, 2},   {-9, 200, false, 9},
  };
  for (const Case& c : cases) {
    int lastPos = 9;
    EXPECT_EQ(IsForm2Docked(Screen(650, 200, c.L2, c.T2), lastPos), c.docked) << c.L2 << "," << c.T2;
    EXPECT_EQ(lastPos, c.lastPos) << c.L2 << "," << c.T2;
  }
}

TEST(DockingTest, LeftPlaceWinsWhenBothHold)
{
  // Narrow area window: both places lie within 50 pixels of each other.
  DockGeometry g{.L1 = 500, .T1 = 0, .W1 = 20, .L2 = 500, .T2 = 0, .W2 = 20, .S = 1920, .B = 4};
  int lastPos = 1;
  EXPECT_TRUE(IsForm2Docked(g, lastPos));
  EXPECT_EQ(lastPos, 2);
}

}  // namespace
