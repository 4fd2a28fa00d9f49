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
  return {.L1 = L1, .T1 = T1, .W1 = 600, .L2 = L2, .T2 = T2, .W2 = 600, .S = 1920, .B = 4};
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

// Where neither side has room the area window stays on the screen, also on a
// screen that does not start at 0.
TEST(DockingTest, NeitherSideHasRoomKeepsTheWindowOnTheScreen)
{
  const struct {
    int X0, S, L1, lastPos;
    int left;
  } cases[] = {
      {0, 1280, 200, 1, 680},                            // would open at 804 and pass the right edge
      {0, 1280, 200, 2, 680},      {0, 800, 0, 1, 200},  // a screen narrower than both windows
      {1920, 3200, 2000, 1, 2600},                       // second screen: no room left of 2000
      {1920, 3200, 2600, 1, 1996},                       // second screen: room on the left only
      {0, 500, 0, 1, 0},                                 // wider than the screen: starts at its left edge
  };
  for (const auto& c : cases) {
    DockGeometry g = Screen(c.L1, 10);
    g.X0 = c.X0;
    g.S = c.S;
    const DockPlace place = PlaceForm2(g, c.lastPos);
    EXPECT_EQ(place.left, c.left) << c.X0 << " " << c.S << " " << c.L1;
  }
}

// One move of the main window: the docking test on its new frame and the
// area window's present one, then the area window placed again if docked.
struct MoveOutcome {
  bool docked;
  int left;
  int top;
};

MoveOutcome MoveMainWindow(int L1, int T1, int L2, int T2, int& lastPos)
{
  const DockGeometry g = Screen(L1, T1, L2, T2);
  if (!IsForm2Docked(g, lastPos)) return {false, L2, T2};
  const DockPlace place = PlaceForm2(g, lastPos);
  lastPos = place.side;
  return {true, place.left, place.top};
}

TEST(DockingTest, DockedWindowFollowsSmallMovesAndStaysOnLargeJumps)
{
  int lastPos = 1;
  // Docked on the right of a main window at 100,100 (area window at 704,100).
  MoveOutcome down = MoveMainWindow(100, 110, 704, 100, lastPos);
  EXPECT_TRUE(down.docked);
  EXPECT_EQ(down.left, 704);
  EXPECT_EQ(down.top, 110);

  MoveOutcome jump = MoveMainWindow(20, 110, 704, 110, lastPos);
  EXPECT_FALSE(jump.docked);
  EXPECT_EQ(jump.left, 704);
  EXPECT_EQ(jump.top, 110);

  // Docked on the left of a main window at 1400 (area window at 796).
  lastPos = 2;
  MoveOutcome right = MoveMainWindow(1410, 100, 796, 100, lastPos);
  EXPECT_TRUE(right.docked);
  EXPECT_EQ(lastPos, 2);
  EXPECT_EQ(right.left, 806);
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
