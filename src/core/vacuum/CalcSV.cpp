#include "vacuum/CalcSV.h"

#include <cmath>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"
#include "vacuum/PageWorkingUnits.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {

SVOutcome CalcSV(const SVTexts& page, std::int32_t decimals)
{
  using enum calc::SVIn;
  if (page.AnyBlank()) return SVOutcome::Stopped();
  SVOutcome out;
  const double v = page::InWorkingUnit(TextToFloat(page.text[Volume]), page.unit[Volume], page::VolumeToCm3());
  const double p = VacuumToBar(std::fabs(TextToFloat(page.text[Vacuum])), page.unit[Vacuum]);
  const double t = TextToFloat(page.text[Time]);

  out.valid[Vacuum] = IsVacuumInRange(p);
  out.valid[Volume] = v > 0;
  out.valid[Time] = t > 0;
  if (!out.AllValid()) return out;

  // m³/h: the volume in m³ over the time in hours, with the same end pressure
  // and allowance as the evacuation time.
  const double hours = t / 3600;
  const double endPressure = 1013 - std::fabs(1000 * p);
  const double cubicMetres = v / 1000000;
  const double q = std::log(1013 / endPressure) * (cubicMetres / hours) * 1.3;
  using calc::SVOut::Capacity;
  out.results[Capacity] = MakeResult(page::InWorkingUnit(q, page.resultUnit[Capacity], page::FlowFromM3h()), decimals);
  return out;
}

}  // namespace fenwold
