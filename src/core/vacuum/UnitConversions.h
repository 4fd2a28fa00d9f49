// Units of the vacuum calculator and the conversions between them.
//
// Every conversion takes a value and returns it in the target unit. It only
// converts values above its threshold; anything at or below it comes back
// unchanged. The threshold is 0 for every kind except pressure, where it
// belongs to the source unit: bar -1, mbar -1000, inHg -30, inH2O -400.
// Some conversions round their product to 4 decimals (marked "R4").
// The factors are the calculator's own and are kept exactly as written, even
// where they differ from the physical ratio (CFM -> l/min is 28.57).
//
// Unit texts are UTF-8 and compared exactly ("m³/h" holds U+00B3).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace fenwold {

// The units each kind of unit box offers, in list order; the first is the
// metric default.
inline constexpr std::array<std::string_view, 3> kMassUnits{"kg", "g", "lbs"};
inline constexpr std::array<std::string_view, 4> kPressureUnits{"bar", "mbar", "inHg", "inH2O"};
inline constexpr std::array<std::string_view, 2> kAccelUnits{"m/s²", "ft/s²"};
inline constexpr std::array<std::string_view, 3> kFlowUnits{"l/min", "m³/h", "CFM"};
inline constexpr std::array<std::string_view, 4> kVolumeUnits{"cm³", "l", "m³", "gal"};
inline constexpr std::array<std::string_view, 2> kAreaUnits{"mm²", "in²"};
inline constexpr std::array<std::string_view, 2> kSmallLengthUnits{"mm", "in"};
inline constexpr std::array<std::string_view, 4> kVacuumHoseLengthUnits{"m", "mm", "ft", "in"};
inline constexpr std::array<std::string_view, 2> kAirHoseLengthUnits{"m", "ft"};
inline constexpr std::array<std::string_view, 2> kForceUnits{"N", "lbf"};

// Entries of the diameter-or-area switch boxes.
inline constexpr std::string_view kDiameterChoice = "Ø";
inline constexpr std::string_view kAreaChoice = "Fläche";

// Mass.
double ConvKgToG(double x);    // x 1000, R4
double ConvKgToLbs(double x);  // x 2.204622
double ConvGToKg(double x);    // x 0.001, R4
double ConvGToLbs(double x);   // x 0.0022046
double ConvLbsToKg(double x);  // x 0.453592
double ConvLbsToG(double x);   // x 453.59237

// Pressure (relative vacuum or gauge pressure); none rounded.
double ConvBarToMbar(double x);
double ConvBarToInHg(double x);
double ConvBarToInH2O(double x);
double ConvMbarToBar(double x);  // divides by 1000
double ConvMbarToInHg(double x);
double ConvMbarToInH2O(double x);
double ConvInHgToBar(double x);
double ConvInHgToMbar(double x);
double ConvInHgToInH2O(double x);
double ConvInH2OToBar(double x);
double ConvInH2OToMbar(double x);
double ConvInH2OToInHg(double x);

// Acceleration; not rounded.
double ConvMS2ToFtS2(double x);
double ConvFtS2ToMS2(double x);

// Flow.
double ConvLminToM3h(double x);        // x 0.059999999999999, R4
double ConvLminToCFM(double x);        // x 0.035
double ConvM3hToLmin(double x);        // x 16.666666666666669, R4
double ConvM3hToCFM(double x);         // x 0.583362
double ConvM3hToCFMPrecise(double x);  // x 0.58336250145, only for the unit-system switch
double ConvCFMToM3h(double x);         // x 1.7142
double ConvCFMToLmin(double x);        // x 28.57
double ConvLminToM3s(double x);        // only for the compressed-air hose
double ConvM3hToM3s(double x);         // only for the compressed-air hose
double ConvCFMToM3s(double x);         // only for the compressed-air hose

// Volume.
double ConvCm3ToL(double x);   // R4
double ConvCm3ToM3(double x);  // R4
double ConvCm3ToGal(double x);
double ConvLToCm3(double x);  // R4
double ConvLToM3(double x);   // R4
double ConvLToGal(double x);
double ConvM3ToCm3(double x);  // R4
double ConvM3ToL(double x);    // R4
double ConvM3ToGal(double x);
double ConvGalToCm3(double x);
double ConvGalToL(double x);
double ConvGalToM3(double x);

// Length; none rounded.
double ConvMToMm(double x);
double ConvMToFt(double x);
double ConvMToIn(double x);
double ConvMmToM(double x);
double ConvMmToFt(double x);
double ConvMmToIn(double x);
double ConvFtToM(double x);
double ConvFtToMm(double x);
double ConvFtToIn(double x);
double ConvInToM(double x);
double ConvInToMm(double x);
double ConvInToFt(double x);

// Area and circles.
double ConvMm2ToIn2(double x);      // x 0.00155
double ConvIn2ToMm2(double x);      // x 645.16129
double ConvMm2ToCm2(double x);      // x 0.01, R4
double AreaFromDiameter(double x);  // circle area, in the square of x's unit, R4
double DiameterFromArea(double x);  // circle diameter, in the root of x's unit, R4

// Force: newtons to pounds-force, not rounded. Forces are always computed in
// newtons, so there is no way back.
double ConvNToLbf(double x);

// Unit changes of a field: the field's number converted from the old unit to
// the new one and written with `decimals` decimals. A pair of units the kind
// has no conversion for (equal units, a unit of another kind, a typed text)
// leaves the text exactly as it was. A text that is not a number counts as 0.
std::string ConvertMassText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                            std::int32_t decimals);
std::string ConvertPressureText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                                std::int32_t decimals);
std::string ConvertAccelText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                             std::int32_t decimals);
std::string ConvertFlowText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                            std::int32_t decimals);
std::string ConvertVolumeText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                              std::int32_t decimals);
std::string ConvertAreaText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                            std::int32_t decimals);
std::string ConvertLengthText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                              std::int32_t decimals);

}  // namespace fenwold
