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

SchlVertResults CalcSchlVert(const SchlVertInputs& in, std::int32_t decimals)
{
  SchlVertResults result;
  if (AnyBlank({in.Ed_SchlVertInputDurch, in.Ed_SchlVertInputAnz})) {
    result.status.stopped = true;
    return result;
  }
  std::string& code = result.status.code = "00";

  const double D = page::InWorkingUnit(TextToFloat(in.Ed_SchlVertInputDurch), in.CB_SchlVertInputDurch, kDiameterToMm);
  const std::int32_t n = TextToInt(in.Ed_SchlVertInputAnz);

  if (D <= 0) code[0] = '1';
  if (n <= 0) code[1] = '1';
  if (code != "00") {
    result.Ed_SchlVertResDurch = NoResult();
    return result;
  }

  double d = OtherDiameter(D, n, in.direction);
  if (in.CB_SchlVertResDurch == "in") d = ConvMmToIn(d);
  result.Ed_SchlVertResDurch = MakeResult(d, decimals);
  return result;
}

SchlVertLayout SchlVertLayoutFor(SchlVertDirection direction)
{
  if (direction == SchlVertDirection::MainToBranch)
    return {32, 88, "Innen-Ø Hauptschlauch:", "Innen-Ø Nebenschlauch / Stck."};
  return {64, 36, "Innen-Ø Nebenschlauch:", "Innen-Ø Hauptschlauch"};
}

}  // namespace fenwold
