#include "vacuum/CalcDurch.h"

#include <cmath>
#include <numbers>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"
#include "vacuum/PageWorkingUnits.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {
namespace {

// Cup diameter in mm for a load term and the divisor under the root. The
// factor 0.3162 (about 1 / sqrt(10)) turns bar into N/cm², 10 turns cm into mm.
double CupDiameter(double load, double divisor)
{
  const double rootTimesFactor = std::sqrt(load / divisor) * 0.3162;
  return rootTimesFactor * 10;
}

double CupArea(double diameter)
{
  return (diameter / 2) * (diameter / 2) * std::numbers::pi;
}

}  // namespace

DurchResults CalcDurch(const DurchInputs& page, std::int32_t decimals)
{
  DurchResults out;
  if (AnyBlank({page.Ed_DurchInputMasse, page.Ed_DurchInputSich, page.Ed_DurchInputAnz, page.Ed_DurchInputReib,
                page.Ed_DurchInputDruck, page.Ed_DurchInputBesch})) {
    out.status.stopped = true;
    return out;
  }
  const double m = page::InWorkingUnit(TextToFloat(page.Ed_DurchInputMasse), page.CB_DurchInputMasse, page::MassToKg());
  const std::int32_t n = TextToInt(page.Ed_DurchInputAnz);
  const double p = VacuumToBar(std::fabs(TextToFloat(page.Ed_DurchInputDruck)), page.CB_DurchInputDruck);
  const double s = TextToFloat(page.Ed_DurchInputSich);
  const double mu = TextToFloat(page.Ed_DurchInputReib);
  const double a =
      page::InWorkingUnit(TextToFloat(page.Ed_DurchInputBesch), page.CB_DurchInputBesch, page::AccelToMS2());

  std::string& code = out.status.code = "000000";
  if (!IsVacuumInRange(p)) code[0] = '1';
  if (n <= 0) code[1] = '1';
  if (m <= 0) code[2] = '1';
  if (s <= 0) code[3] = '1';
  if (mu < 0.01 || mu > 2) code[4] = '1';
  if (a <= 0) code[5] = '1';
  if (code != "000000") {
    out.Ed_DurchResHorzD = out.Ed_DurchResHorzFl = out.Ed_DurchResVertD = out.Ed_DurchResVertFl = NoResult();
    return out;
  }

  // The acceleration counts through the friction, gravity (9.81 m/s²) in full.
  const double g = a / mu + 9.81;
  const double load = g * (m * s * 4);
  double horzD = CupDiameter(load, std::numbers::pi * p * n);
  double horzFl = CupArea(horzD);
  double vertD = CupDiameter(load, std::numbers::pi * p * n * mu);
  double vertFl = CupArea(vertD);
  if (page.CB_DurchResHorzD == "in") {
    horzD = ConvMmToIn(horzD);
    horzFl = ConvMm2ToIn2(horzFl);
    vertD = ConvMmToIn(vertD);
    vertFl = ConvMm2ToIn2(vertFl);
  }
  out.Ed_DurchResHorzD = MakeResult(horzD, decimals);
  out.Ed_DurchResHorzFl = MakeResult(horzFl, decimals);
  out.Ed_DurchResVertD = MakeResult(vertD, decimals);
  out.Ed_DurchResVertFl = MakeResult(vertFl, decimals);
  return out;
}

}  // namespace fenwold
