// Where the area window docks beside the main window, and whether it still
// sits there. Pure geometry on the outer frames of both windows in screen
// pixels; the windows only read their frames and move the area window.
#pragma once

#include "layout/ScreenArea.h"

namespace fenwold {

// Outer frames: L1, T1, W1, H1 of the main window, L2, T2, W2, H2 of the area
// window; X0 and S the left and right edges, Y0 and SB the top and bottom
// edges of the usable screen area the main window stands on (a screen at 0
// has its width as S); B the sizing frame width (the gap). results is the
// part of the main window that the area window feeds and should leave in
// sight (empty: none).
struct DockGeometry {
  int L1 = 0;
  int T1 = 0;
  int W1 = 0;
  int L2 = 0;
  int T2 = 0;
  int W2 = 0;
  int S = 0;
  int B = 0;
  int X0 = 0;
  int H1 = 0;
  int H2 = 0;
  int Y0 = 0;
  int SB = 0;
  ScreenRect results{};
};

// Distance within which the area window counts as docked.
inline constexpr int kDockSnap = 50;

// Sides: 1 right of the main window, 2 left of it.
struct DockPlace {
  int side = 1;
  int left = 0;
  int top = 0;
};

// The place of the area window: beside the main window on the side with room,
// or on lastPos when both sides have room, at the main window's top (moved
// down or up no further than to keep it on the screen). Where neither side
// has room, the place on the screen that covers least of the results, then
// least of the main window, then lies nearest the place beside it on lastPos.
DockPlace PlaceForm2(const DockGeometry& g, int lastPos);

// Whether the area window lies within the snap distance of one of its two
// places. lastPos is set to the side found (left wins when both hold) and
// left unchanged when neither does.
bool IsForm2Docked(const DockGeometry& g, int& lastPos);

// The main window moved from L1, T1 of g to newLeft, newTop, however far in
// one report (a window manager may report a whole drag at its end): whether
// the area window was docked beside it where it stood, and if so its place
// beside the new position. lastPos as IsForm2Docked and PlaceForm2 leave it.
struct DockMove {
  bool docked = false;
  DockPlace place;
};
DockMove FollowMainWindow(const DockGeometry& g, int newLeft, int newTop, int& lastPos);

}  // namespace fenwold
