// Compressed-air hose: the minimum inner diameter of the supply hose of a
// compressed-air driven vacuum generator, so that the pressure drop along the
// hose stays within system pressure minus required pressure.
#pragma once

#include <string>

#include "vacuum/PageTables.h"

namespace fenwold {

// Air flow "l/min", "m³/h", "CFM"; the pressure required at the generator
// and the system pressure of the compressor (gauge) "bar", "mbar", "inHg",
// "inH2O"; hose length "m", "ft". The diameter in the unit of its box, "mm"
// or "in", always with 2 decimals: the number of decimals is not used.
using DrSchlTexts = calc::Texts<calc::DrSchlIn, calc::DrSchlOut>;
using DrSchlOutcome = calc::Outcome<calc::DrSchlIn, calc::DrSchlOut>;

DrSchlOutcome CalcDrSchl(const DrSchlTexts& page, std::int32_t decimals);

}  // namespace fenwold
