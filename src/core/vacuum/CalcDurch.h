// Suction cup diameter: which cup (diameter and area) holds a workpiece of a
// given mass, for a number of cups, vacuum, friction, acceleration and safety
// factor; once with the force acting across the cup (horizontal) and once
// along it (vertical, held by friction only).
#pragma once

#include <cstdint>
#include <string>

#include "vacuum/PageTables.h"

namespace fenwold {

// Mass "kg", "g", "lbs"; vacuum "bar", "mbar", "inHg", "inH2O"; acceleration
// "m/s²", "ft/s²"; the number of cups a whole number. The unit box of the
// horizontal diameter ("mm" or "in") decides the units of all four results
// (mm or in, mm² or in²).
using DurchTexts = calc::Texts<calc::DurchIn, calc::DurchOut>;
using DurchOutcome = calc::Outcome<calc::DurchIn, calc::DurchOut>;

DurchOutcome CalcDurch(const DurchTexts& page, std::int32_t decimals);

}  // namespace fenwold
