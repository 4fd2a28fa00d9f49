#include "vacuum/CalcEvak.h"

#include <cmath>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"
#include "vacuum/PageWorkingUnits.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {

EvakOutcome CalcEvak(const EvakTexts& page, std::int32_t decimals)
{
  using enum calc::EvakIn;
  if (page.AnyBlank()) return EvakOutcome::Stopped();
  EvakOutcome out;
  const double q = page::InWorkingUnit(TextToFloat(page.text[Flow]), page.unit[Flow], page::FlowToLmin());
  const double v = page::InWorkingUnit(TextToFloat(page.text[Volume]), page.unit[Volume], page::VolumeToLitres());
  // Entered negative or positive alike; never negative here, so the pressure
  // thresholds of the conversions do not come into play.
  const double p = VacuumToBar(std::fabs(TextToFloat(page.text[Vacuum])), page.unit[Vacuum]);

  out.valid[Vacuum] = IsVacuumInRange(p);
  out.valid[Flow] = q > 0;
  out.valid[Volume] = v > 0;
  if (!out.AllValid()) return out;

  // Absolute end pressure in mbar against 1013 mbar of atmosphere; 1.3 is a
  // fixed allowance. V in litres, Q / 60 in litres per second.
  const double endPressure = 1013 - std::fabs(1000 * p);
  const double t = (std::fabs(std::log(1013 / endPressure)) * 1.3 * v) / (q / 60);
  out.results[calc::EvakOut::Time] = MakeResult(t, decimals);
  return out;
}

}  // namespace fenwold
