// Unit changes that touch more than one field: the diameter-or-area switch of
// a cup size, and the four linked result boxes of the cup-diameter page.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fenwold {

// Switching a cup size between diameter ("Ø") and area (any other choice,
// normally "Fläche"): the entries the size unit box gets, and the size field
// converted to the other quantity in the same unit system (10 mm -> 78.5398
// mm², in -> in²). The caller reselects the size box's previous entry index,
// stores its text as the remembered unit, and must not run the page's
// calculation for this change: the cup stays the same.
struct SizeSwitchResult {
  std::array<std::string_view, 2> sizeUnits;
  std::string fieldText;
};

SizeSwitchResult SwitchDiameterOrArea(std::string_view choice, std::string_view fieldText, std::int32_t decimals);

// A unit change of a cup size box: a length while the switch shows "Ø",
// an area for any other choice.
std::string ConvertCupSizeText(std::string_view choice, std::string_view oldUnit, std::string_view newUnit,
                               std::string_view value, std::int32_t decimals);

// The four results of the cup-diameter page, or their four unit boxes.
struct DurchResultBoxes {
  std::string HorzD;   // Ed_DurchResHorzD / CB_DurchResHorzD
  std::string VertD;   // Ed_DurchResVertD / CB_DurchResVertD
  std::string HorzFl;  // Ed_DurchResHorzFl / CB_DurchResHorzFl
  std::string VertFl;  // Ed_DurchResVertFl / CB_DurchResVertFl
};

enum class DurchResultBox { HorzD, VertD, HorzFl, VertFl };

struct DurchResultUnitChange {
  DurchResultBoxes units;  // what the four boxes show now, also the new remembered units
  DurchResultBoxes texts;  // the four result texts converted to them
};

// The user picked newUnit in one of the four result unit boxes: that box keeps
// it, the other three follow into the same unit system ("mm"/"mm²" when the
// changed box now shows "mm" or "mm²", else "in"/"in²"), and every result text
// is converted from its remembered unit. Tooltips stay as they are.
DurchResultUnitChange ChangeDurchResultUnit(DurchResultBox changed, std::string_view newUnit,
                                            const DurchResultBoxes& rememberedUnits, const DurchResultBoxes& texts,
                                            std::int32_t decimals);

}  // namespace fenwold
