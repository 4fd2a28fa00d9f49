// Suction force: the theoretical force of a cup of a given diameter or area
// at a given vacuum, across the sucked surface (horizontal application) and
// along it, held by friction only (vertical application).
#pragma once

#include <cstdint>
#include <string>

#include "vacuum/CalcTypes.h"

namespace fenwold {

struct KraftInputs {
  std::string Ed_KraftInputFl;     // cup size: diameter or area
  std::string CB_KraftInputSize;   // "mm", "in" (diameter) or "mm²", "in²" (area)
  std::string Ed_KraftInputReib;   // friction coefficient
  std::string Ed_KraftInputDruck;  // vacuum (relative)
  std::string CB_KraftInputDruck;  // "bar", "mbar", "inHg", "inH2O"
  std::string CB_KraftRes1;        // "N" or "lbf" for the horizontal force
  std::string CB_KraftRes2;        // "N" or "lbf" for the vertical force
};

// status.code: 1 vacuum, 2 cup size, 3 friction coefficient.
struct KraftResults {
  CalcStatus status;
  ResultField Ed_KraftResHorz;  // in the unit of CB_KraftRes1
  ResultField Ed_KraftResVert;  // in the unit of CB_KraftRes2
};

KraftResults CalcKraft(const KraftInputs& page, std::int32_t decimals);

}  // namespace fenwold
