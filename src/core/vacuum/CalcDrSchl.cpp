#include "vacuum/CalcDrSchl.h"

#include <cmath>
#include <cstdint>

#include "numbers/NumberRules.h"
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

DrSchlResult CalcDrSchl(const DrSchlInput& in)
{
  DrSchlResult result;
  if (page::AnyBlank(
        {in.Ed_DrSchlInputVerm, in.Ed_DrSchlInputDruckErz, in.Ed_DrSchlInputDruckKomp, in.Ed_DrSchlInputLng})) {
    result.status.stopped = true;
    return result;
  }
  std::string& code = result.status.code = "0000";

  const double Q = page::InWorkingUnit(TextToFloat(in.Ed_DrSchlInputVerm), in.CB_DrSchlInputVerm, kFlowToM3s);
  const double pE =
    page::InWorkingUnit(TextToFloat(in.Ed_DrSchlInputDruckErz), in.CB_DrSchlInputBar1, page::PressureToBar());
  const double pK =
    page::InWorkingUnit(TextToFloat(in.Ed_DrSchlInputDruckKomp), in.CB_DrSchlInputBar2, page::PressureToBar());
  const double L = page::InWorkingUnit(TextToFloat(in.Ed_DrSchlInputLng), in.CB_DrSchlInputLng, kLengthToM);

  if (Q <= 0) page::MarkInvalid(code, 1);
  if (pE <= 0) page::MarkInvalid(code, 2);
  if (pK <= 0) page::MarkInvalid(code, 3);
  // The system pressure must exceed the required one; only worth telling when
  // the three inputs are fine on their own.
  const double pressureDrop = pK - pE;
  if (page::IsValid(code) && pressureDrop <= 0) {
    page::MarkInvalid(code, 2);
    page::MarkInvalid(code, 3);
  }
  if (L <= 0) page::MarkInvalid(code, 4);
  if (!page::IsValid(code)) {
    result.Ed_DrSchlResDurchm = NoResult();
    return result;
  }

  const double metres = MinimumDiameterM(Q, L, pressureDrop, pK);
  const double D = in.CB_DrSchlResDurchm == "in" ? ConvMToIn(metres) : metres * 1000;
  result.Ed_DrSchlResDurchm = {ResultText(kDiameterDecimals, D), NumberToText(D)};
  return result;
}

}  // namespace fenwold
