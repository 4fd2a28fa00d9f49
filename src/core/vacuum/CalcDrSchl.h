// Compressed-air hose: the minimum inner diameter of the supply hose of a
// compressed-air driven vacuum generator, so that the pressure drop along the
// hose stays within system pressure minus required pressure.
#pragma once

#include <string>

#include "vacuum/CalcTypes.h"

namespace fenwold {

struct DrSchlInputs {
  std::string Ed_DrSchlInputVerm;
  std::string CB_DrSchlInputVerm;       // "l/min", "m³/h", "CFM"
  std::string Ed_DrSchlInputDruckErz;   // pressure required at the generator (gauge)
  std::string CB_DrSchlInputBar1;       // "bar", "mbar", "inHg", "inH2O"
  std::string Ed_DrSchlInputDruckKomp;  // system pressure of the compressor (gauge)
  std::string CB_DrSchlInputBar2;
  std::string Ed_DrSchlInputLng;
  std::string CB_DrSchlInputLng;   // "m", "ft"
  std::string CB_DrSchlResDurchm;  // "mm", "in"
};

// status.code has four places: air flow, required pressure, system pressure,
// hose length. The result always shows 2 decimals, whatever number of
// decimals is chosen, so the page takes none.
struct DrSchlResults {
  CalcStatus status;
  ResultField Ed_DrSchlResDurchm;
};

DrSchlResults CalcDrSchl(const DrSchlInputs& inputs);

}  // namespace fenwold
