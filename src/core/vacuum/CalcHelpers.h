// Small pieces every calculation page shares: the blank test that stops a
// calculation, the vacuum brought to bar, and a result field from a value.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "vacuum/CalcTypes.h"

namespace fenwold {

// True when any of the texts is empty after trimming blanks; the page then
// stays exactly as it is.
bool AnyBlank(std::initializer_list<std::string_view> texts);

// A vacuum value in the unit of its box ("bar", "mbar", "inHg", "inH2O")
// brought to bar; any other unit text leaves it as it is.
double VacuumToBar(double value, std::string_view unit);

// The vacuum range the calculations accept, in bar (positive): 0.1 to 0.981.
bool IsVacuumInRange(double bar);

// A result field showing value with the given decimals, the unrounded value
// as its tooltip.
ResultField MakeResult(double value, std::int32_t decimals);

}  // namespace fenwold
