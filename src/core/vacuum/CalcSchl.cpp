/*
 * Sizes a vacuum hose from its length, flow and air velocity, and links velocities with kinds of
 * vacuum generator in both directions. GeneratorVelocityText gives the preset velocity for a
 * generator name, GeneratorForVelocity finds the generator for a velocity, and CalcSchl reports
 * that generator along with the diameter.
 */
#include "vacuum/CalcSchl.h"

#include <cmath>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"
#include "vacuum/PageWorkingUnits.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {
namespace {

struct GeneratorVelocity {
  std::string_view germanName;
  std::string_view velocity;
};

constexpr GeneratorVelocity kGeneratorVelocities[] = {
    {"Ejektor", "30"},
    {"Gebläse", "40"},
    {"Pumpe", "60"},
};

}  // namespace

// The ranges join without overlap: 35 is still ejektor, anything just above it geblaese. Each
// preset of the table above falls into the range of its own generator, so keep the two in step.
VakErzeuger GeneratorForVelocity(double v)
{
  if (v >= 20 && v <= 35) return VakErzeuger::ejektor;
  if (v > 35 && v <= 50) return VakErzeuger::geblaese;
  if (v > 50 && v <= 70) return VakErzeuger::pumpe;
  return VakErzeuger::none;
}

std::string GeneratorVelocityText(std::string_view germanName)
{
  for (const GeneratorVelocity& g : kGeneratorVelocities)
    if (g.germanName == germanName) return std::string(g.velocity);
  return {};
}

SchlOutcome CalcSchl(const SchlTexts& page, std::int32_t decimals)
{
  using enum calc::SchlIn;
  if (page.AnyBlank()) return SchlOutcome::Stopped();
  SchlOutcome out;
  const double length = page::InWorkingUnit(TextToFloat(page.text[Length]), page.unit[Length], page::LengthToMetres());
  const double q = page::InWorkingUnit(TextToFloat(page.text[Flow]), page.unit[Flow], page::FlowToM3h());
  const double v = TextToFloat(page.text[Velocity]);

  out.valid[Velocity] = v > 0;
  out.valid[Length] = length > 0;
  out.valid[Flow] = q > 0;
  // Set before the early return, so the generator follows the velocity even while length or flow
  // is invalid.
  if (v > 0) out.generator = static_cast<std::int32_t>(GeneratorForVelocity(v));
  if (!out.AllValid()) return out;

  // Diameter for the flow in m³/s at the velocity, grown by 19 % for every
  // doubling of the hose length (1.19 to the base-2 logarithm of the metres).
  constexpr double kPi = 3.14159265358979;
  const double cubicMetresPerSecond = q / 3600;
  const double d0 = std::sqrt((cubicMetresPerSecond / v) * (4 / kPi));
  // A 1 m hose gives factor 1 and 4 m gives 1.19² = 1.4161; shorter than 1 m, the factor drops
  // below 1.
  const double lengthFactor = std::pow(1.19, std::log10(length) / std::log10(2.0));
  const double metres = d0 * lengthFactor;
  double diameter = metres * 1000;
  using calc::SchlOut::Diameter;
  if (page.resultUnit[Diameter] == "in") diameter = ConvMmToIn(diameter);
  out.results[Diameter] = MakeResult(diameter, decimals);
  return out;
}

}  // namespace fenwold
