// Small pieces shared by the number-of-cups, holding-force, hose-distribution
// and compressed-air-hose pages: the blank test that stops a calculation, the
// validity code, and bringing an input number into its working unit.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace fenwold::page {

// True when any of the texts is empty after trimming: the page then stays as
// it is.
bool AnyBlank(std::initializer_list<std::string_view> texts);

// Marks the input at 1-based position `position` of a validity code invalid.
void MarkInvalid(std::string& code, std::size_t position);

bool IsValid(std::string_view code);

// One entry of a unit box and the function that takes its number into the
// page's working unit. A unit the table does not name is the working unit
// itself (or a typed text without conversion): its number stays as it is.
struct ToWorkingUnit {
  std::string_view unit;
  double (*convert)(double);
};

double InWorkingUnit(double value, std::string_view unit, std::span<const ToWorkingUnit> table);

// The tables the pages share.
std::span<const ToWorkingUnit> MassToKg();
std::span<const ToWorkingUnit> AccelToMS2();
std::span<const ToWorkingUnit> PressureToBar();

}  // namespace fenwold::page
