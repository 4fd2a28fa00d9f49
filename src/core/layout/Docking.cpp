#include "layout/Docking.h"

namespace fenwold {

DockPlace PlaceForm2(const DockGeometry& g, int lastPos)
{
  const int leftLimit = g.W2 + 2 * g.B;
  const int rightLimit = g.S - (g.W1 + g.W2 + 2 * g.B);
  int side = lastPos;
  if (g.L1 - g.X0 < leftLimit) {
    side = 1;  // no room on the left
  } else if (g.L1 > rightLimit) {
    side = 2;  // no room on the right
  }
  DockPlace place;
  place.side = side;
  place.top = g.T1;
  place.left = KeepInside(side == 1 ? g.L1 + g.B + g.W1 : g.L1 - g.W2 - g.B, g.W2, g.X0, g.S);
  return place;
}

int KeepInside(int position, int extent, int low, int high)
{
  if (position + extent > high) position = high - extent;
  return position < low ? low : position;
}

bool IsForm2Docked(const DockGeometry& g, int& lastPos)
{
  const bool level = g.T1 - kDockSnap <= g.T2 && g.T2 <= g.T1 + kDockSnap;
  bool docked = false;
  const int right = g.L1 + g.W1 + g.B;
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

}  // namespace fenwold
