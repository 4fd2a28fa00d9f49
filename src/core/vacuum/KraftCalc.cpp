#include "vacuum/KraftCalc.h"

#include <cmath>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {
namespace {

// The cup area in mm² from the size field; only the unit text tells whether
// the size is a diameter or an area. An unknown unit counts as mm².
double CupAreaMm2(double size, const std::string& unit)
{
  if (unit == "in²") return ConvIn2ToMm2(size);
  if (unit == "mm") return AreaFromDiameter(size);
  if (unit == "in") return AreaFromDiameter(ConvInToMm(size));
  return size;
}

double ForceIn(double newtons, const std::string& unit)
{
  return unit == "lbf" ? ConvNToLbf(newtons) : newtons;
}

}  // namespace

KraftResults CalcKraft(const KraftInputs& page, std::int32_t decimals)
{
  KraftResults out;
  if (AnyBlank({page.Ed_KraftInputFl, page.Ed_KraftInputReib, page.Ed_KraftInputDruck})) {
    out.status.stopped = true;
    return out;
  }
  const double areaCm2 = ConvMm2ToCm2(CupAreaMm2(TextToFloat(page.Ed_KraftInputFl), page.CB_KraftInputSize));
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
  out.Ed_KraftResHorz = MakeResult(ForceIn(force, page.CB_KraftRes1), decimals);
  out.Ed_KraftResVert = MakeResult(ForceIn(vertical, page.CB_KraftRes2), decimals);
  return out;
}

}  // namespace fenwold
