// Vacuum hose diameter: the minimum inner diameter of a hose of a given length
// carrying a given suction capacity at a given flow velocity; and the kind of
// vacuum generator that goes with a flow velocity.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vacuum/CalcTypes.h"

namespace fenwold {

// Kinds of vacuum generator, by their item index in the (hidden) generator
// list: entry 1 is blank, then pump, blower, ejector.
enum class VakErzeuger : std::int32_t { none = 0, pumpe = 1, geblaese = 2, ejektor = 3 };

// The generator whose velocity band holds v (m/s): ejector 20 to 35, blower
// above 35 to 50, pump above 50 to 70, anything else none.
VakErzeuger GeneratorForVelocity(double v);

// The typical flow velocity text of a generator given by its German name
// ("Ejektor" "30", "Gebläse" "40", "Pumpe" "60"); empty for any other text,
// which leaves the velocity field alone.
std::string GeneratorVelocityText(std::string_view germanName);

struct SchlInputs {
  std::string Ed_SchlInputLng;     // hose length
  std::string CB_SchlInputLng;     // "m", "mm", "ft", "in"
  std::string Ed_SchlInputVerm;    // suction capacity
  std::string CB_SchlInputVerm;    // "l/min", "m³/h", "CFM"
  std::string Ed_SchlInputGeschw;  // flow velocity in m/s
  std::string CB_SchlResultDurch;  // "mm" or "in" for the result
};

// status.code: 1 flow velocity, 2 hose length, 3 suction capacity.
struct SchlResults {
  CalcStatus status;
  ResultField Ed_SchlResult;  // in the unit of CB_SchlResultDurch
  // The generator entry to select (without running its change handler);
  // empty: leave the selection as it is (stopped, or velocity not positive).
  std::optional<VakErzeuger> CB_VakErzeuger;
};

SchlResults CalcSchl(const SchlInputs& page, std::int32_t decimals);

}  // namespace fenwold
