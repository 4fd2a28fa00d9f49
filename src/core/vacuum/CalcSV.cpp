#include "vacuum/CalcSV.h"

#include <cmath>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"
#include "vacuum/PageWorkingUnits.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {

SVResults CalcSV(const SVInputs& page, std::int32_t decimals)
{
  SVResults out;
  if (AnyBlank({page.Ed_SVInputEvak, page.Ed_SVInputVol, page.Ed_SVInputVak})) {
    out.status.stopped = true;
    return out;
  }
  const double v = page::InWorkingUnit(TextToFloat(page.Ed_SVInputVol), page.CB_SVInputVol, page::VolumeToCm3());
  const double p = VacuumToBar(std::fabs(TextToFloat(page.Ed_SVInputVak)), page.CB_SVInputVak);
  const double t = TextToFloat(page.Ed_SVInputEvak);

  std::string& code = out.status.code = "000";
  if (!IsVacuumInRange(p)) code[0] = '1';
  if (v <= 0) code[1] = '1';
  if (t <= 0) code[2] = '1';
  if (code != "000") {
    out.Ed_SVResult = NoResult();
    return out;
  }

  // m³/h: the volume in m³ over the time in hours, with the same end pressure
  // and allowance as the evacuation time.
  const double hours = t / 3600;
  const double endPressure = 1013 - std::fabs(1000 * p);
  const double cubicMetres = v / 1000000;
  const double q = std::log(1013 / endPressure) * (cubicMetres / hours) * 1.3;
  out.Ed_SVResult = MakeResult(page::InWorkingUnit(q, page.CB_SVResUnit, page::FlowFromM3h()), decimals);
  return out;
}

}  // namespace fenwold
