// The pure parts of the calculator's unit-system handling: which system the
// unit boxes form, which entry a box takes as default, and what a switch to
// metric or imperial changes. The window reads its controls through the
// readers and applies the answers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vacuum/UnitSystemTable.h"

namespace fenwold {

// Gives the current text of a row's unit box, or of its field.
using RowTextReader = std::function<std::string(const calc::BoxRow& row)>;

// Metric when none of the 36 unit boxes shows an imperial unit, imperial
// when all do, mixed otherwise.
CalcUnitSystem UnitSystemOfBoxes(const RowTextReader& unitBoxText);

// The list index a box takes as the default of a system: 0 for metric, its
// group's index for imperial. None for mixed (nothing changes) and for the
// boxes that keep their unit.
std::optional<std::int32_t> DefaultUnitIndex(std::string_view unitBox, CalcUnitSystem system);

// One change of a switch: write newFieldText into field (when field is not
// empty), then select newUnit in unitBox and remember it as the box's unit.
// The row says where the box and its field stand.
struct UnitSwitchEdit {
  calc::BoxRow row;
  std::string unitBox;
  std::string newUnit;
  std::string field;
  std::string newFieldText;
};

// The new text of a step's field: its number converted and rounded to the
// step's decimals. A text that is no number reads as 0.
std::string SwitchedFieldText(const UnitSwitchStep& step, std::string_view oldText);

// Everything a switch to `target` changes, in the order to apply it. Nothing
// when `currentCode` already names the target or the target is mixed. After
// applying, the window sets the unit-system code to the target and reruns
// all nine calculations.
std::vector<UnitSwitchEdit> PlanUnitSystemSwitch(CalcUnitSystem target, CalcUnitSystem currentCode,
                                                 const RowTextReader& unitBoxText, const RowTextReader& fieldText);

}  // namespace fenwold
