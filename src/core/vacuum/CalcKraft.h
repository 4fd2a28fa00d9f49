// Suction force: the theoretical force of a cup of a given diameter or area
// at a given vacuum, across the sucked surface (horizontal application) and
// along it, held by friction only (vertical application).
#pragma once

#include <cstdint>
#include <string>

#include "vacuum/PageTables.h"

namespace fenwold {

// Cup size as a diameter "mm", "in" or an area "mm²", "in²"; vacuum "bar",
// "mbar", "inHg", "inH2O". Each force in the unit of its own box, "N" or
// "lbf".
using KraftTexts = calc::Texts<calc::KraftIn, calc::KraftOut>;
using KraftOutcome = calc::Outcome<calc::KraftIn, calc::KraftOut>;

KraftOutcome CalcKraft(const KraftTexts& page, std::int32_t decimals);

}  // namespace fenwold
