// Windows kept on the screen: pure geometry on rectangles in screen pixels.
// The windows hand in their frames and the usable areas of the screens (the
// screens without their task bars) and move their frames where this says.
#pragma once

#include <cstdint>
#include <vector>

namespace fenwold {

// A rectangle in screen pixels; right and bottom lie just outside it.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const ScreenRect&) const = default;
};

// The number of pixels two rectangles share.
std::int64_t SharedArea(const ScreenRect& a, const ScreenRect& b);

// The start of a window of the given extent moved just far enough to lie
// between low and high; a window larger than that space starts at low.
int KeepInside(int position, int extent, int low, int high);

// The frame moved just far enough to lie wholly inside the area; a frame
// larger than the area keeps to its top and left edges.
ScreenRect KeptInside(const ScreenRect& frame, const ScreenRect& area);

// Of the screens' usable areas, the one that holds the frame: the one it
// shares most pixels with, or else the nearest. -1 when there is none.
int AreaHolding(const ScreenRect& frame, const std::vector<ScreenRect>& areas);

// The frame kept inside the usable area of the screen that holds it; unmoved
// when there is no screen.
ScreenRect KeptOnScreens(const ScreenRect& frame, const std::vector<ScreenRect>& areas);

}  // namespace fenwold
