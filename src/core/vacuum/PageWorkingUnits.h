// Bringing a page's input number into the unit its calculation works in, and
// a result from it into the unit its box shows, by a table of the unit box's
// entries: one idiom for all nine calculations.
#pragma once

#include <span>
#include <string_view>

namespace fenwold::page {

// One entry of a unit box and the function that takes its number into the
// page's working unit. A unit the table does not name is the working unit
// itself (or a typed text without conversion): its number stays as it is.
struct ToWorkingUnit {
  std::string_view unit;
  double (*convert)(double);
};

double InWorkingUnit(double value, std::string_view unit, std::span<const ToWorkingUnit> table);

// clang-format off
std::span<const ToWorkingUnit> MassToKg();          // kg
std::span<const ToWorkingUnit> AccelToMS2();        // m/s²
std::span<const ToWorkingUnit> PressureToBar();     // bar
std::span<const ToWorkingUnit> FlowToLmin();        // l/min (evacuation time)
std::span<const ToWorkingUnit> FlowToM3h();         // m³/h (vacuum hose)
std::span<const ToWorkingUnit> VolumeToLitres();    // l (evacuation time)
std::span<const ToWorkingUnit> VolumeToCm3();       // cm³ (suction capacity)
std::span<const ToWorkingUnit> LengthToMetres();    // m (vacuum hose)
std::span<const ToWorkingUnit> CupAreaMm2();        // mm², from a diameter or an area (suction force)
// Results: from the working unit to the box's unit.
std::span<const ToWorkingUnit> FlowFromM3h();       // suction capacity
std::span<const ToWorkingUnit> ForceFromNewtons();  // suction and holding forces
// clang-format on

}  // namespace fenwold::page
