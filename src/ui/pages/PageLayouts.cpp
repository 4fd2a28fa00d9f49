// Where each calculation page puts its rows. Most pages stand their input box
// on the left and a result box as high on the right (pagerows::InputBoxRect,
// ResultBoxRect); the others need the room their captions and pictures take.
#include "pages/CalcPage.h"

namespace pages {
namespace {

using pagerows::Grid;
using pagerows::kBoxTop;
using pagerows::kInputGrid;
using pagerows::kResultGrid;

PageLayout Standard(int inputLines, Grid resultGrid = kResultGrid)
{
  const QRect input = pagerows::InputBoxRect(inputLines);
  return {input, kInputGrid, pagerows::ResultBoxRect(input.height()), resultGrid};
}

// clang-format off
// Results in rows of label, field and unit under two headings (lines 0 and
// 3); the unit stays clear of the field at its widest (89).
constexpr Grid kDurchResultGrid{.labelX = 2, .labelW = 68, .fieldX = 71, .fieldW = 88, .unitX = 163, .unitW = 55, .top = 24, .pitch = 27};
// Under the heading "Die Saugkraft beträgt:", each force with its label above it.
constexpr Grid kKraftResultGrid{.labelX = 4, .labelW = 212, .fieldX = 8, .fieldW = 78, .unitX = 90, .unitW = 56, .top = 44, .pitch = 48, .stacked = true};
// The result captions are long in some languages: narrower input columns, a
// wider result box; the counts below their captions, a grip and "Stck." beside.
constexpr Grid kAnzInputGrid{.labelX = 4, .labelW = 216, .fieldX = 224, .fieldW = 52, .unitX = 282, .unitW = 70};
constexpr Grid kAnzResultGrid{.labelX = 10, .labelW = 210, .fieldX = 10, .fieldW = 60, .unitX = 87, .unitW = 80, .top = 48, .pitch = 50, .stacked = true};
// The three load cases need the width: a narrower input box. Each case is a
// caption, below it the sketch and the "Haltekraft:" row (33 below the caption).
constexpr Grid kHaltInputGrid{.labelX = 6, .labelW = 144, .fieldX = 154, .fieldW = 56, .unitX = 214, .unitW = 62};
constexpr Grid kHaltResultGrid{.labelX = 58, .labelW = 108, .fieldX = 168, .fieldW = 56, .unitX = 241, .unitW = 54, .top = 20 + 33, .pitch = 70};
// The two direction buttons come first, the rows below them; the result
// below the circles.
constexpr Grid kSchlVertInputGrid{.top = 80};
constexpr Grid kSchlVertResultGrid{.labelX = 10, .labelW = 204, .fieldX = 10, .fieldW = 70, .unitX = 97, .unitW = 62, .top = 114, .pitch = 50, .stacked = true};
// Long captions: both boxes take the page's full width, the result box below
// the inputs, on the same columns.
constexpr Grid kDrSchlGrid{.labelX = 8, .labelW = 330, .fieldX = 346, .fieldW = 80, .unitX = 443, .unitW = 76};

const PageLayout kLayouts[calc::kPageCount] = {
    Standard(3),
    [] { PageLayout l = Standard(6, kDurchResultGrid); l.resultLine = {1, 2, 4, 5}; return l; }(),
    [] { PageLayout l = Standard(4, kKraftResultGrid); l.recalc = RecalcRule::UnlessReadingSettingsOrSwitchingSize; return l; }(),
    Standard(3),
    Standard(3),
    {{4, kBoxTop, 356, 198}, kAnzInputGrid, {364, kBoxTop, 226, 198}, kAnzResultGrid, {0, 1, 2, 3}, RecalcRule::UnlessReadingSettingsOrSwitchingSize},
    {{4, kBoxTop, 282, 236}, kHaltInputGrid, {290, kBoxTop, 300, 236}, kHaltResultGrid, {0, 1, 2, 3}, RecalcRule::Always},
    {{4, kBoxTop, 362, 170}, kSchlVertInputGrid, pagerows::ResultBoxRect(170), kSchlVertResultGrid},
    {{4, kBoxTop, 586, 142}, kDrSchlGrid, {4, kBoxTop + 148, 586, 62}, kDrSchlGrid},
};
// clang-format on

}  // namespace

const PageLayout& LayoutOf(calc::PageId id)
{
  return kLayouts[static_cast<std::size_t>(id) - 1];
}

}  // namespace pages
