/*
 * Sizes a suction cup for a load shared by a given number of cups. CalcDurch converts and checks
 * the inputs, forms one load term, and gets both diameters from CupDiameter with different
 * divisors; CupArea derives each area from its diameter. All of this runs in millimetres, and
 * inches come in only at the end.
 */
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

DurchOutcome CalcDurch(const DurchTexts& page, std::int32_t decimals)
{
  using enum calc::DurchIn;
  if (page.AnyBlank()) return DurchOutcome::Stopped();
  DurchOutcome out;
  const double m = page::InWorkingUnit(TextToFloat(page.text[Mass]), page.unit[Mass], page::MassToKg());
  const std::int32_t n = TextToInt(page.text[Cups]);
  // The sign is dropped, so -0.6 and 0.6 mean the same vacuum.
  const double p = VacuumToBar(std::fabs(TextToFloat(page.text[Vacuum])), page.unit[Vacuum]);
  const double s = TextToFloat(page.text[Safety]);
  const double mu = TextToFloat(page.text[Friction]);
  const double a =
      page::InWorkingUnit(TextToFloat(page.text[Acceleration]), page.unit[Acceleration], page::AccelToMS2());

  out.valid[Vacuum] = IsVacuumInRange(p);
  out.valid[Cups] = n > 0;
  out.valid[Mass] = m > 0;
  out.valid[Safety] = s > 0;
  out.valid[Friction] = mu >= 0.01 && mu <= 2;
  out.valid[Acceleration] = a > 0;
  // Past this point vacuum, cup count and friction are above zero, so the divisors below cannot be
  // zero.
  if (!out.AllValid()) return out;

  // The acceleration counts through the friction, gravity (9.81 m/s²) in full.
  const double g = a / mu + 9.81;
  const double load = g * (m * s * 4);
  // With 10 kg, safety 2, 5 m/s², friction 0.5, 0.6 bar and 4 cups, the load term is 1584.8 and
  // the diameter about 45.8 mm; friction in the vertical divisor raises that to about 64.8 mm.
  double horzD = CupDiameter(load, std::numbers::pi * p * n);
  double horzFl = CupArea(horzD);
  double vertD = CupDiameter(load, std::numbers::pi * p * n * mu);
  double vertFl = CupArea(vertD);
  using enum calc::DurchOut;
  // The areas must already exist in mm² here, because they are converted on their own and not
  // recomputed from the inch diameters.
  if (page.resultUnit[HorizontalDiameter] == "in") {
    horzD = ConvMmToIn(horzD);
    horzFl = ConvMm2ToIn2(horzFl);
    vertD = ConvMmToIn(vertD);
    vertFl = ConvMm2ToIn2(vertFl);
  }
  out.results[HorizontalDiameter] = MakeResult(horzD, decimals);
  out.results[HorizontalArea] = MakeResult(horzFl, decimals);
  out.results[VerticalDiameter] = MakeResult(vertD, decimals);
  out.results[VerticalArea] = MakeResult(vertFl, decimals);
  return out;
}

}  // namespace fenwold
