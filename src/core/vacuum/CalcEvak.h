// Evacuation time: how long a generator of suction capacity Q needs to bring
// a volume V down to the vacuum p.
#pragma once

#include <cstdint>
#include <string>

#include "vacuum/CalcTypes.h"

namespace fenwold {

// The texts of the evacuation-time page: each input field and its unit box.
struct EvakInputs {
  std::string Ed_EvakInputVerm;   // suction capacity
  std::string CB_EvakInputVerm;   // "l/min", "m³/h", "CFM"
  std::string Ed_EvakInputVol;    // volume to evacuate
  std::string CB_EvakInputVol;    // "cm³", "l", "m³", "gal"
  std::string Ed_EvakInputVak;    // vacuum to reach (relative, entered negative)
  std::string CB_EvakInputDruck;  // "bar", "mbar", "inHg", "inH2O"
};

// status.code: 1 vacuum, 2 suction capacity, 3 volume.
struct EvakResults {
  CalcStatus status;
  ResultField Ed_EvakResult;  // seconds
};

EvakResults CalcEvak(const EvakInputs& page, std::int32_t decimals);

}  // namespace fenwold
