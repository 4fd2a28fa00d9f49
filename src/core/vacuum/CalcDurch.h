// Suction cup diameter: which cup (diameter and area) holds a workpiece of a
// given mass, for a number of cups, vacuum, friction, acceleration and safety
// factor; once with the force acting across the cup (horizontal) and once
// along it (vertical, held by friction only).
#pragma once

#include <cstdint>
#include <string>

#include "vacuum/CalcTypes.h"

namespace fenwold {

struct DurchInputs {
  std::string Ed_DurchInputMasse;  // mass of the workpiece
  std::string CB_DurchInputMasse;  // "kg", "g", "lbs"
  std::string Ed_DurchInputSich;   // safety factor
  std::string Ed_DurchInputAnz;    // number of cups, a whole number
  std::string Ed_DurchInputReib;   // friction coefficient
  std::string Ed_DurchInputDruck;  // vacuum (relative)
  std::string CB_DurchInputDruck;  // "bar", "mbar", "inHg", "inH2O"
  std::string Ed_DurchInputBesch;  // acceleration
  std::string CB_DurchInputBesch;  // "m/s²", "ft/s²"
  std::string CB_DurchResHorzD;    // "mm" or "in": decides the units of all four results
};

// status.code: 1 vacuum, 2 number of cups, 3 mass, 4 safety factor,
// 5 friction coefficient, 6 acceleration.
struct DurchResults {
  CalcStatus status;
  ResultField Ed_DurchResHorzD;   // mm or in
  ResultField Ed_DurchResHorzFl;  // mm² or in²
  ResultField Ed_DurchResVertD;   // mm or in
  ResultField Ed_DurchResVertFl;  // mm² or in²
};

DurchResults CalcDurch(const DurchInputs& page, std::int32_t decimals);

}  // namespace fenwold
