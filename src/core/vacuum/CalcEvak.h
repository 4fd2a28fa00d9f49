// Evacuation time: how long a generator of suction capacity Q needs to bring
// a volume V down to the vacuum p.
#pragma once

#include <cstdint>

#include "vacuum/PageTables.h"

namespace fenwold {

// Suction capacity "l/min", "m³/h", "CFM"; volume "cm³", "l", "m³", "gal";
// vacuum (relative, entered negative) "bar", "mbar", "inHg", "inH2O".
// The result is in seconds.
using EvakTexts = calc::Texts<calc::EvakIn, calc::EvakOut>;
using EvakOutcome = calc::Outcome<calc::EvakIn, calc::EvakOut>;

EvakOutcome CalcEvak(const EvakTexts& page, std::int32_t decimals);

}  // namespace fenwold
