/*
 * Turns the inputs of the cup-count page into two whole numbers of cups. CalcAnz brings mass, cup
 * size, vacuum and acceleration to kg, mm, bar and m/s², checks every input, then hands the raw
 * number for each direction of force to CupCountField, which rounds it up. A blank text stops the
 * calculation before anything is read.
 */
#include "vacuum/CalcAnz.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"
#include "vacuum/PageWorkingUnits.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {

namespace {

// The cup size is entered as a diameter or an area; the formula wants the
// diameter in mm.
const page::ToWorkingUnit kSizeToMm[] = {
    {"in", ConvInToMm},
    {"mm²", DiameterFromArea},
    {"in²", [](double area) { return ConvInToMm(DiameterFromArea(area)); }},
};

// This page accepts less vacuum than the others.
constexpr double kMinVacuumBar = 0.1;
constexpr double kMaxVacuumBar = 0.901;

}  // namespace

ResultField CupCountField(double x)
{
  const double whole = std::trunc(x);
  // Only a positive remainder adds a cup: 3.36 gives 4, while 3.0 stays 3.
  const double count = x - whole > 0 ? whole + 1 : whole;
  // NaN fails both comparisons, so the negated test catches it along with counts for which the
  // cast below would be undefined.
  if (!(count >= std::numeric_limits<std::int32_t>::min() && count <= std::numeric_limits<std::int32_t>::max()))
    return NoResult();
  const std::string text = std::to_string(static_cast<std::int32_t>(count));
  return {text, text};
}

AnzOutcome CalcAnz(const AnzTexts& page, std::int32_t /*decimals*/)
{
  using enum calc::AnzIn;
  if (page.AnyBlank()) return AnzOutcome::Stopped();
  AnzOutcome out;
  const double m = page::InWorkingUnit(TextToFloat(page.text[Mass]), page.unit[Mass], page::MassToKg());
  const double c = page::InWorkingUnit(TextToFloat(page.text[Size]), page.unit[Size], kSizeToMm);
  const double p = VacuumToBar(std::fabs(TextToFloat(page.text[Vacuum])), page.unit[Vacuum]);
  const double S = TextToFloat(page.text[Safety]);
  const double mu = TextToFloat(page.text[Friction]);
  const double a =
      page::InWorkingUnit(TextToFloat(page.text[Acceleration]), page.unit[Acceleration], page::AccelToMS2());

  out.valid[Vacuum] = p >= kMinVacuumBar && p <= kMaxVacuumBar;
  out.valid[Size] = c > 0;
  out.valid[Mass] = m > 0;
  out.valid[Safety] = S > 0;
  out.valid[Friction] = mu >= 0.01 && mu <= 2;
  out.valid[Acceleration] = a > 0;
  if (!out.AllValid()) return out;

  // The inverse of the cup-diameter formula: 3.162 undoes its 0.3162 × 10.
  constexpr double pi = std::numbers::pi;
  const double G = a / mu + 9.81;
  const double q = c / 3.162;
  // With 10 kg, safety 2, 5 m/s², friction 0.5, 0.6 bar and 50 mm cups, G is 19.81 and this gives
  // about 3.36, so 4 cups; the extra division by friction below gives about 6.7, so 7.
  const double horizontal = (G * (m * S * 4) / (pi * p)) / (q * q);
  const double vertical = (G * (m * S * 4) / (mu * pi * p)) / (q * q);
  out.results[calc::AnzOut::Horizontal] = CupCountField(horizontal);
  out.results[calc::AnzOut::Vertical] = CupCountField(vertical);
  return out;
}

}  // namespace fenwold
