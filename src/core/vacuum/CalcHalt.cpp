/*
 * Computes three holding forces from the same mass, safety factor, friction and acceleration.
 * CalcHalt converts and checks the inputs, works out all three cases in newtons, and lets
 * ForceField convert and format each one for its own unit box. A single invalid input holds back
 * all three forces, even the first, which does not use friction.
 */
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

HaltOutcome CalcHalt(const HaltTexts& page, std::int32_t decimals)
{
  using enum calc::HaltIn;
  if (page.AnyBlank()) return HaltOutcome::Stopped();
  HaltOutcome out;
  const double m = page::InWorkingUnit(TextToFloat(page.text[Mass]), page.unit[Mass], page::MassToKg());
  const double S = TextToFloat(page.text[Safety]);
  const double mu = TextToFloat(page.text[Friction]);
  const double a =
      page::InWorkingUnit(TextToFloat(page.text[Acceleration]), page.unit[Acceleration], page::AccelToMS2());

  out.valid[Mass] = m > 0;
  out.valid[Safety] = S > 0;
  out.valid[Friction] = mu >= 0.01 && mu <= 2;
  out.valid[Acceleration] = a > 0;
  if (!out.AllValid()) return out;

  // Evaluated left to right as written: the last digits depend on it.
  const double loadCase1 = (kGravity + a) * m * S;
  // For 10 kg, safety 2, 5 m/s² and friction 0.5, the three cases give 296.2 N, 396.2 N and 592.4
  // N: friction divides only the acceleration here, but the whole load in the next line.
  const double loadCase2 = (a / mu + kGravity) * m * S;
  const double loadCase3 = (m / mu) * (kGravity + a) * S;

  using enum calc::HaltOut;
  // Caps the display only: 4 decimals become 2, 1 stays 1, and the tooltip keeps the unrounded
  // force.
  const std::int32_t forceDecimals = std::min(decimals, kMaxForceDecimals);
  out.results[Case1] = ForceField(loadCase1, page.resultUnit[Case1], forceDecimals);
  out.results[Case2] = ForceField(loadCase2, page.resultUnit[Case2], forceDecimals);
  out.results[Case3] = ForceField(loadCase3, page.resultUnit[Case3], forceDecimals);
  return out;
}

}  // namespace fenwold
