#include "vacuum/CalcHalt.h"

#include <algorithm>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"
#include "vacuum/PageWorkingUnits.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {

namespace {

constexpr double kGravity = 9.81;
constexpr std::int32_t kMaxForceDecimals = 2;

// Forces are computed in newtons and converted only for display.
ResultField ForceField(double newtons, const std::string& unit, std::int32_t decimals)
{
  return MakeResult(page::InWorkingUnit(newtons, unit, page::ForceFromNewtons()), decimals);
}

}  // namespace

HaltResults CalcHalt(const HaltInputs& in, std::int32_t decimals)
{
  HaltResults result;
  if (AnyBlank({in.Ed_HaltInputMasse, in.Ed_HaltInputBesch, in.Ed_HaltInputReib, in.Ed_HaltInputSich})) {
    result.status.stopped = true;
    return result;
  }
  std::string& code = result.status.code = "0000";

  const double m = page::InWorkingUnit(TextToFloat(in.Ed_HaltInputMasse), in.CB_HaltInputMasse, page::MassToKg());
  const double S = TextToFloat(in.Ed_HaltInputSich);
  const double mu = TextToFloat(in.Ed_HaltInputReib);
  const double a = page::InWorkingUnit(TextToFloat(in.Ed_HaltInputBesch), in.CB_HaltInputBesch, page::AccelToMS2());

  if (m <= 0) code[0] = '1';
  if (S <= 0) code[1] = '1';
  if (mu < 0.01 || mu > 2) code[2] = '1';
  if (a <= 0) code[3] = '1';
  if (code != "0000") {
    result.Ed_HaltRes1 = result.Ed_HaltRes2 = result.Ed_HaltRes3 = NoResult();
    return result;
  }

  // Evaluated left to right as written: the last digits depend on it.
  const double loadCase1 = (kGravity + a) * m * S;
  const double loadCase2 = (a / mu + kGravity) * m * S;
  const double loadCase3 = (m / mu) * (kGravity + a) * S;

  const std::int32_t forceDecimals = std::min(decimals, kMaxForceDecimals);
  result.Ed_HaltRes1 = ForceField(loadCase1, in.CB_HaltRes1, forceDecimals);
  result.Ed_HaltRes2 = ForceField(loadCase2, in.CB_HaltRes2, forceDecimals);
  result.Ed_HaltRes3 = ForceField(loadCase3, in.CB_HaltRes3, forceDecimals);
  return result;
}

}  // namespace fenwold
