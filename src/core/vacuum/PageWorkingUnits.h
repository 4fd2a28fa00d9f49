// Bringing an input number of the number-of-cups, holding-force,
// hose-distribution and compressed-air-hose pages into its working unit, by
// a table of the unit box's entries.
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

// Mass to kg and acceleration to m/s², as the cups and holding-force pages
// need them.
std::span<const ToWorkingUnit> MassToKg();
std::span<const ToWorkingUnit> AccelToMS2();

}  // namespace fenwold::page
