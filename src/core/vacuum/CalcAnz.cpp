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
  const double count = x - whole > 0 ? whole + 1 : whole;
  if (!(count >= std::numeric_limits<std::int32_t>::min() && count <= std::numeric_limits<std::int32_t>::max()))
    return NoResult();
  const std::string text = std::to_string(static_cast<std::int32_t>(count));
  return {text, text};
}

AnzResults CalcAnz(const AnzInputs& in)
{
  AnzResults result;
  if (AnyBlank({in.Ed_AnzInputMasse, in.Ed_AnzInputSich, in.Ed_AnzInputSize, in.Ed_AnzInputReib, in.Ed_AnzInputDruck,
                in.Ed_AnzInputBesch})) {
    result.status.stopped = true;
    return result;
  }
  std::string& code = result.status.code = "000000";

  const double m = page::InWorkingUnit(TextToFloat(in.Ed_AnzInputMasse), in.CB_AnzInputMasse, page::MassToKg());
  const double c = page::InWorkingUnit(TextToFloat(in.Ed_AnzInputSize), in.CB_AnzInputSize, kSizeToMm);
  const double p = VacuumToBar(std::fabs(TextToFloat(in.Ed_AnzInputDruck)), in.CB_AnzInputDruck);
  const double S = TextToFloat(in.Ed_AnzInputSich);
  const double mu = TextToFloat(in.Ed_AnzInputReib);
  const double a = page::InWorkingUnit(TextToFloat(in.Ed_AnzInputBesch), in.CB_AnzInputBesch, page::AccelToMS2());

  if (p < kMinVacuumBar || p > kMaxVacuumBar) code[0] = '1';
  if (c <= 0) code[1] = '1';
  if (m <= 0) code[2] = '1';
  if (S <= 0) code[3] = '1';
  if (mu < 0.01 || mu > 2) code[4] = '1';
  if (a <= 0) code[5] = '1';
  if (code != "000000") {
    result.Ed_AnzResHorz = result.Ed_AnzResVert = NoResult();
    return result;
  }

  // The inverse of the cup-diameter formula: 3.162 undoes its 0.3162 × 10.
  constexpr double pi = std::numbers::pi;
  const double G = a / mu + 9.81;
  const double q = c / 3.162;
  const double horizontal = (G * (m * S * 4) / (pi * p)) / (q * q);
  const double vertical = (G * (m * S * 4) / (mu * pi * p)) / (q * q);
  result.Ed_AnzResHorz = CupCountField(horizontal);
  result.Ed_AnzResVert = CupCountField(vertical);
  return result;
}

}  // namespace fenwold
