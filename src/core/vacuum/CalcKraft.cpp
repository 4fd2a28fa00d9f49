#include "vacuum/CalcKraft.h"

#include <cmath>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"
#include "vacuum/PageWorkingUnits.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {

KraftResults CalcKraft(const KraftInputs& page, std::int32_t decimals)
{
  KraftResults out;
  if (AnyBlank({page.Ed_KraftInputFl, page.Ed_KraftInputReib, page.Ed_KraftInputDruck})) {
    out.status.stopped = true;
    return out;
  }
  const double areaCm2 =
      ConvMm2ToCm2(page::InWorkingUnit(TextToFloat(page.Ed_KraftInputFl), page.CB_KraftInputSize, page::CupAreaMm2()));
  const double p = VacuumToBar(std::fabs(TextToFloat(page.Ed_KraftInputDruck)), page.CB_KraftInputDruck);
  const double mu = TextToFloat(page.Ed_KraftInputReib);

  std::string& code = out.status.code = "000";
  if (!IsVacuumInRange(p)) code[0] = '1';
  if (areaCm2 <= 0) code[1] = '1';
  if (mu < 0.01 || mu > 1) code[2] = '1';
  if (code != "000") {
    out.Ed_KraftResHorz = out.Ed_KraftResVert = NoResult();
    return out;
  }

  // Newtons first (1 bar acts as 10 N/cm²), converted for display afterwards.
  const double force = areaCm2 * std::fabs(p * 10);
  const double vertical = force * mu;
  out.Ed_KraftResHorz = MakeResult(page::InWorkingUnit(force, page.CB_KraftRes1, page::ForceFromNewtons()), decimals);
  out.Ed_KraftResVert =
      MakeResult(page::InWorkingUnit(vertical, page.CB_KraftRes2, page::ForceFromNewtons()), decimals);
  return out;
}

}  // namespace fenwold
