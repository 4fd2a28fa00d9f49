#include "vacuum/PageWorkingUnits.h"

#include "numbers/NumberRules.h"
#include "vacuum/UnitConversions.h"

namespace fenwold::page {

bool AnyBlank(std::initializer_list<std::string_view> texts)
{
  for (std::string_view text : texts)
    if (Trim(text).empty()) return true;
  return false;
}

void MarkInvalid(std::string& code, std::size_t position)
{
  if (position >= 1 && position <= code.size()) code[position - 1] = '1';
}

bool IsValid(std::string_view code) { return code.find('1') == std::string_view::npos; }

double InWorkingUnit(double value, std::string_view unit, std::span<const ToWorkingUnit> table)
{
  for (const ToWorkingUnit& entry : table)
    if (entry.unit == unit) return entry.convert(value);
  return value;
}

namespace {

const ToWorkingUnit kMassToKg[] = {
  {"g", ConvGToKg},
  {"lbs", ConvLbsToKg},
};

const ToWorkingUnit kAccelToMS2[] = {
  {"ft/s²", ConvFtS2ToMS2},
};

const ToWorkingUnit kPressureToBar[] = {
  {"mbar", ConvMbarToBar},
  {"inHg", ConvInHgToBar},
  {"inH2O", ConvInH2OToBar},
};

}  // namespace

std::span<const ToWorkingUnit> MassToKg() { return kMassToKg; }
std::span<const ToWorkingUnit> AccelToMS2() { return kAccelToMS2; }
std::span<const ToWorkingUnit> PressureToBar() { return kPressureToBar; }

}  // namespace fenwold::page
