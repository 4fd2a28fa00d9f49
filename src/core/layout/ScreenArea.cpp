/*
 * Fits a frame to one of several areas by moving it, never resizing it. KeptOnScreens picks the
 * area through AreaHolding, which ranks by SharedArea and falls back on Gap, then KeptInside
 * shifts each axis separately with KeepInside. No state is kept between calls.
 */
#include "layout/ScreenArea.h"

#include <algorithm>
#include <limits>

namespace fenwold {
namespace {

// How far apart two ranges lie; 0 when they meet or overlap.
std::int64_t Gap(int low1, int high1, int low2, int high2)
{
  if (high1 < low2) return std::int64_t{low2} - high1;
  if (high2 < low1) return std::int64_t{low1} - high2;
  return 0;
}

}  // namespace

std::int64_t SharedArea(const ScreenRect& a, const ScreenRect& b)
{
  const std::int64_t w = std::int64_t{std::min(a.right(), b.right())} - std::max(a.left, b.left);
  const std::int64_t h = std::int64_t{std::min(a.bottom(), b.bottom())} - std::max(a.top, b.top);
  // Both sides are tested because two negative ones would multiply to a positive area.
  return w > 0 && h > 0 ? w * h : 0;
}

int KeepInside(int position, int extent, int low, int high)
{
  if (position + extent > high) position = high - extent;
  // Checked last so that low wins: position 50, extent 300 in 0 to 200 becomes -100, then 0.
  return position < low ? low : position;
}

ScreenRect KeptInside(const ScreenRect& frame, const ScreenRect& area)
{
  ScreenRect kept = frame;
  kept.left = KeepInside(frame.left, frame.width, area.left, area.right());
  kept.top = KeepInside(frame.top, frame.height, area.top, area.bottom());
  return kept;
}

int AreaHolding(const ScreenRect& frame, const std::vector<ScreenRect>& areas)
{
  int best = -1;
  std::int64_t bestShared = 0;
  std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
  for (int i = 0; i < int(areas.size()); ++i) {
    const ScreenRect& area = areas[std::size_t(i)];
    const std::int64_t shared = SharedArea(frame, area);
    const std::int64_t distance = Gap(frame.left, frame.right(), area.left, area.right()) +
                                  Gap(frame.top, frame.bottom(), area.top, area.bottom());
    // Distance counts only until some area overlaps. Ties keep the earlier index, and the first
    // area always beats the starting maximum, so only an empty list gives -1.
    if (shared > bestShared || (bestShared == 0 && shared == 0 && distance < bestDistance)) {
      best = i;
      bestShared = shared;
      bestDistance = distance;
    }
  }
  return best;
}

ScreenRect KeptOnScreens(const ScreenRect& frame, const std::vector<ScreenRect>& areas)
{
  const int holding = AreaHolding(frame, areas);
  return holding < 0 ? frame : KeptInside(frame, areas[std::size_t(holding)]);
}

}  // namespace fenwold
