// Vacuum hose diameter: the minimum inner diameter of a hose of a given length
// carrying a given suction capacity at a given flow velocity; and the kind of
// vacuum generator that goes with a flow velocity.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vacuum/PageTables.h"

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

// Hose length "m", "mm", "ft", "in"; suction capacity "l/min", "m³/h",
// "CFM"; flow velocity in m/s. The diameter in the unit of its box, "mm" or
// "in". The outcome's generator is the entry to select in the (hidden)
// generator list without running its change handler; none leaves the
// selection as it is (stopped, or velocity not positive).
using SchlTexts = calc::Texts<calc::SchlIn, calc::SchlOut>;
using SchlOutcome = calc::Outcome<calc::SchlIn, calc::SchlOut>;

SchlOutcome CalcSchl(const SchlTexts& page, std::int32_t decimals);

}  // namespace fenwold
