#include "vacuum/PageWorkingUnits.h"

#include "vacuum/UnitConversions.h"

namespace fenwold::page {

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

}  // namespace

std::span<const ToWorkingUnit> MassToKg()
{
  return kMassToKg;
}
std::span<const ToWorkingUnit> AccelToMS2()
{
  return kAccelToMS2;
}

}  // namespace fenwold::page
