#include "vacuum/CalcHelpers.h"

#include <cmath>

#include "numbers/NumberRules.h"
#include "vacuum/PageWorkingUnits.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {

bool IsBlankText(const std::string& text)
{
  return Trim(text).empty();
}

double VacuumToBar(double value, std::string_view unit)
{
  return page::InWorkingUnit(value, unit, page::PressureToBar());
}

bool IsVacuumInRange(double bar)
{
  return bar >= 0.1 && bar <= 0.981;
}

ResultField MakeResult(double value, std::int32_t decimals)
{
  // Inputs near the end of the double range can overflow a formula; "INF" or
  // "NAN" is no result to size a gripper with.
  if (!std::isfinite(value)) return NoResult();
  return {ResultText(decimals, value), NumberToText(value)};
}

}  // namespace fenwold
