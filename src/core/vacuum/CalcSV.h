// Suction capacity: the inverse of the evacuation time. Which capacity must a
// pump have to bring a volume V down to the vacuum p within the time t?
#pragma once

#include <cstdint>
#include <string>

#include "vacuum/CalcTypes.h"

namespace fenwold {

struct SVInputs {
  std::string Ed_SVInputEvak;  // evacuation time in seconds
  std::string Ed_SVInputVol;   // volume to evacuate
  std::string CB_SVInputVol;   // "cm³", "l", "m³", "gal"
  std::string Ed_SVInputVak;   // vacuum to reach (relative)
  std::string CB_SVInputVak;   // "bar", "mbar", "inHg", "inH2O"
  std::string CB_SVResUnit;    // unit of the result: "l/min", "m³/h", "CFM"
};

// status.code: 1 vacuum, 2 volume, 3 evacuation time.
struct SVResults {
  CalcStatus status;
  ResultField Ed_SVResult;  // in the unit of CB_SVResUnit
};

SVResults CalcSV(const SVInputs& page, std::int32_t decimals);

}  // namespace fenwold
