/*
 * Works out where the area window goes from plain coordinates and tells whether it still sits
 * beside the main window. lastPos carries the side from call to call: the docking test writes it,
 * the placement uses it when both sides or neither have room, and following a move stores the side
 * taken. The test has to see the old frames, before the new position is put in.
 */
#include "layout/Docking.h"

#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace fenwold {

DockPlace PlaceForm2(const DockGeometry& g, int lastPos)
{
  // The second B keeps a frame width free at the screen edge. With X0 0, W2 300 and B 8 the left
  // side has room from L1 316 on, which puts the window at 8.
  const bool roomLeft = g.L1 - g.X0 >= g.W2 + 2 * g.B;
  const bool roomRight = g.L1 <= g.S - (g.W1 + g.W2 + 2 * g.B);
  const int rightPlace = g.L1 + g.B + g.W1;
  const int leftPlace = g.L1 - g.W2 - g.B;
  const auto keepX = [&g](int left) { return KeepInside(left, g.W2, g.X0, g.S); };
  const auto keepY = [&g](int top) { return KeepInside(top, g.H2, g.Y0, g.SB); };
  const int top = keepY(g.T1);
  if (roomLeft || roomRight) {
    const int side = !roomLeft ? 1 : !roomRight ? 2 : lastPos;
    return {side, side == 1 ? rightPlace : leftPlace, top};
  }

  // No room beside it: the window goes over the main window, where it hides
  // least of what it feeds.
  const ScreenRect main{g.L1, g.T1, g.W1, g.H1};
  const ScreenRect& results = g.results;
  const int preferredLeft = keepX(lastPos == 2 ? leftPlace : rightPlace);
  const int lefts[] = {preferredLeft,
                       keepX(g.X0),
                       keepX(g.S - g.W2),
                       keepX(rightPlace),
                       keepX(leftPlace),
                       keepX(results.right() + g.B),
                       keepX(results.left - g.W2 - g.B)};
  const int tops[] = {top, keepY(g.Y0), keepY(g.SB - g.H2), keepY(results.bottom() + g.B),
                      keepY(results.top - g.H2 - g.B)};
  DockPlace best{lastPos, preferredLeft, top};
  // A negative first cost marks that no candidate was taken yet. Costs compare from left to right,
  // so distance counts only when both covered areas are equal, and on a full tie the earlier
  // candidate stays.
  std::tuple<std::int64_t, std::int64_t, std::int64_t> bestCost{-1, 0, 0};
  for (int left : lefts)
    for (int candidateTop : tops) {
      const ScreenRect area{left, candidateTop, g.W2, g.H2};
      const std::tuple<std::int64_t, std::int64_t, std::int64_t> cost{
          SharedArea(area, results), SharedArea(area, main),
          std::abs(std::int64_t{left} - preferredLeft) + std::abs(std::int64_t{candidateTop} - top)};
      if (std::get<0>(bestCost) < 0 || cost < bestCost) {
        bestCost = cost;
        best.left = left;
        best.top = candidateTop;
      }
    }
  return best;
}

bool IsForm2Docked(const DockGeometry& g, int& lastPos)
{
  const bool level = g.T1 - kDockSnap <= g.T2 && g.T2 <= g.T1 + kDockSnap;
  bool docked = false;
  const int right = g.L1 + g.W1 + g.B;
  // With L1 100, W1 800 and B 8 the place is 908, so L2 from 858 to 958 counts as docked.
  if (level && right - kDockSnap <= g.L2 && g.L2 <= right + kDockSnap) {
    lastPos = 1;
    docked = true;
  }
  // The left place reaches one frame width further out than the right one.
  if (level && g.L1 - g.W2 - 2 * g.B - kDockSnap <= g.L2 && g.L2 <= g.L1 - g.W2 - g.B + kDockSnap) {
    lastPos = 2;
    docked = true;
  }
  return docked;
}

DockMove FollowMainWindow(const DockGeometry& g, int newLeft, int newTop, int& lastPos)
{
  DockMove move;
  move.docked = IsForm2Docked(g, lastPos);
  if (!move.docked) return move;
  DockGeometry moved = g;
  // The results move with the main window.
  moved.results.left += newLeft - g.L1;
  moved.results.top += newTop - g.T1;
  moved.L1 = newLeft;
  moved.T1 = newTop;
  move.place = PlaceForm2(moved, lastPos);
  // Kept so that the next move with room on both sides stays on the side just used.
  lastPos = move.place.side;
  return move;
}

}  // namespace fenwold
