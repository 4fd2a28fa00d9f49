/*
 * Computes the force of one cup as area times vacuum, then scales it by friction for the vertical
 * case. Diameters and areas alike are first reduced to cm², so one formula serves every size unit.
 */
#include "vacuum/CalcKraft.h"

#include <cmath>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"
#include "vacuum/PageWorkingUnits.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {

KraftOutcome CalcKraft(const KraftTexts& page, std::int32_t decimals)
{
  using enum calc::KraftIn;
  if (page.AnyBlank()) return KraftOutcome::Stopped();
  KraftOutcome out;
  const double areaCm2 =
      ConvMm2ToCm2(page::InWorkingUnit(TextToFloat(page.text[Size]), page.unit[Size], page::CupAreaMm2()));
  const double p = VacuumToBar(std::fabs(TextToFloat(page.text[Vacuum])), page.unit[Vacuum]);
  const double mu = TextToFloat(page.text[Friction]);

  out.valid[Vacuum] = IsVacuumInRange(p);
  out.valid[Size] = areaCm2 > 0;
  // Friction ends at 1 here, so the vertical force never exceeds the horizontal one.
  out.valid[Friction] = mu >= 0.01 && mu <= 1;
  if (!out.AllValid()) return out;

  // Newtons first (1 bar acts as 10 N/cm²), converted for display afterwards.
  using enum calc::KraftOut;
  // For 20 cm² at 0.6 bar this is 120 N, and friction 0.5 leaves 60 N vertically.
  const double force = areaCm2 * std::fabs(p * 10);
  const double vertical = force * mu;
  out.results[Horizontal] =
      MakeResult(page::InWorkingUnit(force, page.resultUnit[Horizontal], page::ForceFromNewtons()), decimals);
  out.results[Vertical] =
      MakeResult(page::InWorkingUnit(vertical, page.resultUnit[Vertical], page::ForceFromNewtons()), decimals);
  return out;
}

}  // namespace fenwold
