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

DrSchlResults CalcDrSchl(const DrSchlInputs& in)
{
  DrSchlResults result;
  if (AnyBlank({in.Ed_DrSchlInputVerm, in.Ed_DrSchlInputDruckErz, in.Ed_DrSchlInputDruckKomp, in.Ed_DrSchlInputLng})) {
    result.status.stopped = true;
    return result;
  }
  std::string& code = result.status.code = "0000";

  const double Q = page::InWorkingUnit(TextToFloat(in.Ed_DrSchlInputVerm), in.CB_DrSchlInputVerm, kFlowToM3s);
  // Gauge pressures, positive; their boxes offer the same units as a vacuum.
  const double pE = VacuumToBar(TextToFloat(in.Ed_DrSchlInputDruckErz), in.CB_DrSchlInputBar1);
  const double pK = VacuumToBar(TextToFloat(in.Ed_DrSchlInputDruckKomp), in.CB_DrSchlInputBar2);
  const double L = page::InWorkingUnit(TextToFloat(in.Ed_DrSchlInputLng), in.CB_DrSchlInputLng, kLengthToM);

  if (Q <= 0) code[0] = '1';
  if (pE <= 0) code[1] = '1';
  if (pK <= 0) code[2] = '1';
  // The system pressure must exceed the required one; only worth telling when
  // the three inputs are fine on their own.
  const double pressureDrop = pK - pE;
  if (code == "0000" && pressureDrop <= 0) code[1] = code[2] = '1';
  if (L <= 0) code[3] = '1';
  if (code != "0000") {
    result.Ed_DrSchlResDurchm = NoResult();
    return result;
  }

  const double metres = MinimumDiameterM(Q, L, pressureDrop, pK);
  const double D = in.CB_DrSchlResDurchm == "in" ? ConvMToIn(metres) : metres * 1000;
  result.Ed_DrSchlResDurchm = MakeResult(D, kDiameterDecimals);
  return result;
}

}  // namespace fenwold
