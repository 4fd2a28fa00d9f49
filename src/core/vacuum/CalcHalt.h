// Theoretical holding force of a vacuum gripper in three load cases:
// I gripper horizontal, moved vertically; II gripper horizontal, moved
// horizontally (friction carries the inertia); III gripper vertical, moved
// vertically (friction carries everything).
#pragma once

#include <cstdint>
#include <string>

#include "vacuum/PageTables.h"

namespace fenwold {

// Mass "kg", "g", "lbs"; acceleration "m/s²", "ft/s²". Each force in the
// unit of its own box, "N" or "lbf", with `decimals` decimals but at most 2.
using HaltTexts = calc::Texts<calc::HaltIn, calc::HaltOut>;
using HaltOutcome = calc::Outcome<calc::HaltIn, calc::HaltOut>;

HaltOutcome CalcHalt(const HaltTexts& page, std::int32_t decimals);

}  // namespace fenwold
