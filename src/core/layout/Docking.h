// Where the area window docks beside the main window, and whether it still
// sits there. Pure geometry on the outer frames of both windows in screen
// pixels; the windows only read their frames and move the area window.
#pragma once

namespace fenwold {

// Outer frames: L1, T1, W1 of the main window, L2, T2, W2 of the area window;
// X0 and S the left and right edges of the screen area the main window stands
// on (a screen at 0 has its width as S); B the sizing frame width (the gap).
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
};

// Distance within which the area window counts as docked.
inline constexpr int kDockSnap = 50;

// Sides: 1 right of the main window, 2 left of it.
struct DockPlace {
  int side = 1;
  int left = 0;
  int top = 0;
};

// The place of the area window: the side with room, or lastPos when both
// sides have room; same top as the main window. Where neither side has room
// the window is moved back onto the screen, over the main window if need be.
DockPlace PlaceForm2(const DockGeometry& g, int lastPos);

// The start of a window of the given extent moved just far enough to lie
// between low and high; a window larger than that space starts at low.
int KeepInside(int position, int extent, int low, int high);

// Whether the area window lies within the snap distance of one of its two
// places. lastPos is set to the side found (left wins when both hold) and
// left unchanged when neither does.
bool IsForm2Docked(const DockGeometry& g, int& lastPos);

}  // namespace fenwold
