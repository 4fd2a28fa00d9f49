#include "vacuum/CalcEvak.h"

#include <cmath>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"
#include "vacuum/PageWorkingUnits.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {

EvakResults CalcEvak(const EvakInputs& page, std::int32_t decimals)
{
  EvakResults out;
  if (AnyBlank({page.Ed_EvakInputVerm, page.Ed_EvakInputVol, page.Ed_EvakInputVak})) {
    out.status.stopped = true;
    return out;
  }
  const double q = page::InWorkingUnit(TextToFloat(page.Ed_EvakInputVerm), page.CB_EvakInputVerm, page::FlowToLmin());
  const double v = page::InWorkingUnit(TextToFloat(page.Ed_EvakInputVol), page.CB_EvakInputVol, page::VolumeToLitres());
  // Entered negative or positive alike; never negative here, so the pressure
  // thresholds of the conversions do not come into play.
  const double p = VacuumToBar(std::fabs(TextToFloat(page.Ed_EvakInputVak)), page.CB_EvakInputDruck);

  std::string& code = out.status.code = "000";
  if (!IsVacuumInRange(p)) code[0] = '1';
  if (q <= 0) code[1] = '1';
  if (v <= 0) code[2] = '1';
  if (code != "000") {
    out.Ed_EvakResult = NoResult();
    return out;
  }

  // Absolute end pressure in mbar against 1013 mbar of atmosphere; 1.3 is a
  // fixed allowance. V in litres, Q / 60 in litres per second.
  const double endPressure = 1013 - std::fabs(1000 * p);
  const double t = (std::fabs(std::log(1013 / endPressure)) * 1.3 * v) / (q / 60);
  out.Ed_EvakResult = MakeResult(t, decimals);
  return out;
}

}  // namespace fenwold
