/*
 * Looks up a unit text in a small table and applies the conversion stored beside it, so that a
 * page's number reaches the unit its formula uses or a result reaches the unit its box shows. The
 * tables have static storage, so the spans handed out by the accessors stay valid while the
 * program runs. A working unit has no row in its own table, which is why its number falls through
 * the lookup untouched.
 */
#include "vacuum/PageWorkingUnits.h"

#include "vacuum/UnitConversions.h"

namespace fenwold::page {

double InWorkingUnit(double value, std::string_view unit, std::span<const ToWorkingUnit> table)
{
  // The comparison is exact, so a row text that differs from the box's entry in case or a single
  // character silently means no conversion.
  for (const ToWorkingUnit& entry : table)
    if (entry.unit == unit) return entry.convert(value);
  return value;
}

namespace {

// clang-format off
const ToWorkingUnit kMassToKg[] = {{"g", ConvGToKg}, {"lbs", ConvLbsToKg}};
const ToWorkingUnit kAccelToMS2[] = {{"ft/s²", ConvFtS2ToMS2}};
const ToWorkingUnit kPressureToBar[] = {{"mbar", ConvMbarToBar}, {"inHg", ConvInHgToBar}, {"inH2O", ConvInH2OToBar}};
const ToWorkingUnit kFlowToLmin[] = {{"m³/h", ConvM3hToLmin}, {"CFM", ConvCFMToLmin}};
const ToWorkingUnit kFlowToM3h[] = {{"l/min", ConvLminToM3h}, {"CFM", ConvCFMToM3h}};
// Here the rows name the target unit, not the source: the number comes in as m³/h and the box's
// unit selects what it becomes.
const ToWorkingUnit kFlowFromM3h[] = {{"l/min", ConvM3hToLmin}, {"CFM", ConvM3hToCFM}};
const ToWorkingUnit kVolumeToLitres[] = {{"m³", ConvM3ToL}, {"cm³", ConvCm3ToL}, {"gal", ConvGalToL}};
const ToWorkingUnit kVolumeToCm3[] = {{"l", ConvLToCm3}, {"gal", ConvGalToCm3}, {"m³", ConvM3ToCm3}};
const ToWorkingUnit kLengthToMetres[] = {{"mm", ConvMmToM}, {"in", ConvInToM}, {"ft", ConvFtToM}};
// The cup size as an area in mm²: only the unit tells a diameter from an area.
const ToWorkingUnit kCupAreaMm2[] = {{"in²", ConvIn2ToMm2}, {"mm", AreaFromDiameter},
                                    {"in", [](double size) { return AreaFromDiameter(ConvInToMm(size)); }}};
// Also keyed by the target unit: 100 N under "lbf" gives 22.48089431.
const ToWorkingUnit kForceFromNewtons[] = {{"lbf", ConvNToLbf}};
// clang-format on

}  // namespace

// clang-format off
std::span<const ToWorkingUnit> MassToKg() { return kMassToKg; }
std::span<const ToWorkingUnit> AccelToMS2() { return kAccelToMS2; }
std::span<const ToWorkingUnit> PressureToBar() { return kPressureToBar; }
std::span<const ToWorkingUnit> FlowToLmin() { return kFlowToLmin; }
std::span<const ToWorkingUnit> FlowToM3h() { return kFlowToM3h; }
std::span<const ToWorkingUnit> FlowFromM3h() { return kFlowFromM3h; }
std::span<const ToWorkingUnit> VolumeToLitres() { return kVolumeToLitres; }
std::span<const ToWorkingUnit> VolumeToCm3() { return kVolumeToCm3; }
std::span<const ToWorkingUnit> LengthToMetres() { return kLengthToMetres; }
// An inch diameter goes to millimetres before the circle formula, whose result is in the square of
// its input's unit: 2 in gives 50.8 mm, then 2026.8299 mm².
std::span<const ToWorkingUnit> CupAreaMm2() { return kCupAreaMm2; }
std::span<const ToWorkingUnit> ForceFromNewtons() { return kForceFromNewtons; }
// clang-format on

}  // namespace fenwold::page
