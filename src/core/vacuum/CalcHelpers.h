// Small pieces every calculation page shares: the vacuum brought to bar, its
// accepted range, and a result field from a value.
#pragma once

#include <cstdint>
#include <string_view>

#include "vacuum/CalcTypes.h"

namespace fenwold {

// A vacuum value in the unit of its box ("bar", "mbar", "inHg", "inH2O")
// brought to bar; any other unit text leaves it as it is.
double VacuumToBar(double value, std::string_view unit);

// The vacuum range the calculations accept, in bar (positive): 0.1 to 0.981.
bool IsVacuumInRange(double bar);

// A result field showing value with the given decimals, the unrounded value
// as its tooltip.
ResultField MakeResult(double value, std::int32_t decimals);

}  // namespace fenwold
