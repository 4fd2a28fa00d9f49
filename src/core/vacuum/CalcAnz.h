// Number of suction cups: how many cups of a given size hold a workpiece, for
// a horizontal and a vertical introduction of force. Counts are always
// rounded up.
#pragma once

#include <string>

#include "vacuum/PageTables.h"

namespace fenwold {

// Mass "kg", "g", "lbs"; cup size as a diameter "mm", "in" or an area "mm²",
// "in²"; vacuum "bar", "mbar", "inHg", "inH2O"; acceleration "m/s²", "ft/s²".
// A count shows as a whole number in text and tooltip alike; a count beyond
// the 32-bit range shows "---". Counts take no decimals: the number of
// decimals is not used.
using AnzTexts = calc::Texts<calc::AnzIn, calc::AnzOut>;
using AnzOutcome = calc::Outcome<calc::AnzIn, calc::AnzOut>;

AnzOutcome CalcAnz(const AnzTexts& page, std::int32_t decimals);

// A count of cups: the whole part of x plus one for any fractional excess.
// "---" when it does not fit a signed 32-bit integer (or x is no number).
ResultField CupCountField(double x);

}  // namespace fenwold
