// Suction capacity: the inverse of the evacuation time. Which capacity must a
// pump have to bring a volume V down to the vacuum p within the time t?
#pragma once

#include <cstdint>
#include <string>

#include "vacuum/PageTables.h"

namespace fenwold {

// Evacuation time in seconds; volume "cm³", "l", "m³", "gal"; vacuum "bar",
// "mbar", "inHg", "inH2O". The capacity in the unit of its box: "l/min",
// "m³/h", "CFM".
using SVTexts = calc::Texts<calc::SVIn, calc::SVOut>;
using SVOutcome = calc::Outcome<calc::SVIn, calc::SVOut>;

SVOutcome CalcSV(const SVTexts& page, std::int32_t decimals);

}  // namespace fenwold
