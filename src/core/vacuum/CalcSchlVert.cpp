#include "vacuum/CalcSchlVert.h"

#include <cmath>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"
#include "vacuum/PageWorkingUnits.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {

namespace {

// The page works with this shortened pi; it cancels out but for the last
// digits.
constexpr double kPi = 3.14159265358979;

const page::ToWorkingUnit kDiameterToMm[] = {
    {"in", ConvInToMm},
};

// Same total cross-section on both sides: d = D / sqrt(n) one way,
// D * sqrt(n) the other, written as areas in the order the page evaluates.
double OtherDiameter(double D, std::int32_t count, SchlVertDirection direction)
{
  const double n = count;
  const double r = D / 2;
  if (direction == SchlVertDirection::MainToBranch) return 2 * std::sqrt(((r * r * kPi) / n) / kPi);
  return 2 * std::sqrt((n * (r * r * kPi)) / kPi);
}

}  // namespace

SchlVertOutcome CalcSchlVert(const SchlVertTexts& page, std::int32_t decimals)
{
  using enum calc::SchlVertIn;
  if (page.AnyBlank()) return SchlVertOutcome::Stopped();
  SchlVertOutcome out;
  const double D = page::InWorkingUnit(TextToFloat(page.text[Diameter]), page.unit[Diameter], kDiameterToMm);
  const std::int32_t n = TextToInt(page.text[Count]);

  out.valid[Diameter] = D > 0;
  out.valid[Count] = n > 0;
  if (!out.AllValid()) return out;

  double d = OtherDiameter(D, n, page.direction);
  const calc::SchlVertOut result = calc::SchlVertOut::Diameter;
  if (page.resultUnit[result] == "in") d = ConvMmToIn(d);
  out.results[result] = MakeResult(d, decimals);
  return out;
}

SchlVertLayout SchlVertLayoutFor(SchlVertDirection direction)
{
  if (direction == SchlVertDirection::MainToBranch)
    return {32, 88, "Innen-Ø Hauptschlauch:", "Innen-Ø Nebenschlauch / Stck."};
  return {64, 36, "Innen-Ø Nebenschlauch:", "Innen-Ø Hauptschlauch"};
}

}  // namespace fenwold
