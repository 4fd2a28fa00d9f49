// The widths of the resizable value fields: the nine drag groups, the widths a
// drag can give each, and what becomes of a width the settings file restores.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "settings/SettingsRecord.h"

namespace fenwold {

// A drag group: the fields that one grip (or a set of grips) widens together.
namespace drag_group {
enum Index : std::size_t {
  Converter,  // Ed_Startwert and Ed_Zielwert
  Evak,
  Kraft,
  SV,
  Schl,
  SchlVert,
  Anz,
  Halt,
  DrSchl,
  Count
};
}  // namespace drag_group

// The widths a drag gives a group's fields, both ends included.
inline constexpr std::array<WidthRange, drag_group::Count> kDragRanges{{
    {41, 134},
    {41, 159},
    {41, 79},
    {41, 124},
    {41, 99},
    {41, 99},
    {31, 89},
    {31, 79},
    {41, 99},
}};

// The drag group of each field of the settings file's widths line; Count for
// the cup diameter's result fields, which no drag widens.
inline constexpr std::array<drag_group::Index, width_field::Count> kWidthFieldGroup{
    drag_group::Converter, drag_group::Count, drag_group::Evak,     drag_group::Kraft,
    drag_group::SV,        drag_group::Schl,  drag_group::SchlVert,
};

// A width the file holds for a field: none outside the file's range for it
// (kWidthRanges), else the width brought into its group's drag range (a
// hand-edited file may hold a width no drag can reach).
constexpr std::optional<std::int32_t> RestoredWidth(width_field::Index field, std::int32_t width)
{
  const WidthRange file = kWidthRanges[field];
  if (width < file.min || width > file.max) return std::nullopt;
  const drag_group::Index group = kWidthFieldGroup[field];
  if (group == drag_group::Count) return width;
  return std::clamp(width, kDragRanges[group].min, kDragRanges[group].max);
}

namespace detail {
// A drag range that reached beyond the file's range would give widths the
// next start throws away.
constexpr bool DragRangesWithinFileRanges()
{
  for (std::size_t field = 0; field < width_field::Count; ++field) {
    const drag_group::Index group = kWidthFieldGroup[field];
    if (group == drag_group::Count) continue;
    if (kDragRanges[group].min < kWidthRanges[field].min || kDragRanges[group].max > kWidthRanges[field].max)
      return false;
  }
  return true;
}
}  // namespace detail
static_assert(detail::DragRangesWithinFileRanges());

}  // namespace fenwold
