#include "vacuum/CalcDrSchl.h"

#include <cmath>
#include <cstdint>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"
#include "vacuum/PageWorkingUnits.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {

namespace {

const page::ToWorkingUnit kFlowToM3s[] = {
    {"l/min", ConvLminToM3s},
    {"m³/h", ConvM3hToM3s},
    {"CFM", ConvCFMToM3s},
};

const page::ToWorkingUnit kLengthToM[] = {
    {"ft", ConvFtToM},
};

constexpr std::int32_t kDiameterDecimals = 2;

// Empirical pipe-sizing formula; flow in m³/s, pressures in bar, length and
// diameter in m. Evaluated in this order: the last digits depend on it.
double MinimumDiameterM(double Q, double L, double pressureDrop, double systemPressure)
{
  const double numerator = std::pow(Q, 1.85) * 1600 * L;
  const double denominator = std::pow(10.0, 10) * pressureDrop * systemPressure;
  return std::pow(numerator / denominator, 0.2);
}

}  // namespace

DrSchlOutcome CalcDrSchl(const DrSchlTexts& page, std::int32_t /*decimals*/)
{
  using enum calc::DrSchlIn;
  if (page.AnyBlank()) return DrSchlOutcome::Stopped();
  DrSchlOutcome out;
  const double Q = page::InWorkingUnit(TextToFloat(page.text[Flow]), page.unit[Flow], kFlowToM3s);
  // Gauge pressures, positive; their boxes offer the same units as a vacuum.
  const double pE = VacuumToBar(TextToFloat(page.text[RequiredPressure]), page.unit[RequiredPressure]);
  const double pK = VacuumToBar(TextToFloat(page.text[SystemPressure]), page.unit[SystemPressure]);
  const double L = page::InWorkingUnit(TextToFloat(page.text[Length]), page.unit[Length], kLengthToM);

  out.valid[Flow] = Q > 0;
  out.valid[RequiredPressure] = pE > 0;
  out.valid[SystemPressure] = pK > 0;
  // The system pressure must exceed the required one; only worth telling when
  // the three inputs are fine on their own.
  const double pressureDrop = pK - pE;
  if (out.valid[Flow] && out.valid[RequiredPressure] && out.valid[SystemPressure] && pressureDrop <= 0)
    out.valid[RequiredPressure] = out.valid[SystemPressure] = false;
  out.valid[Length] = L > 0;
  if (!out.AllValid()) return out;

  const double metres = MinimumDiameterM(Q, L, pressureDrop, pK);
  using calc::DrSchlOut::Diameter;
  const double D = page.resultUnit[Diameter] == "in" ? ConvMToIn(metres) : metres * 1000;
  out.results[Diameter] = MakeResult(D, kDiameterDecimals);
  return out;
}

}  // namespace fenwold
