/*
 * Converts numbers, and number texts from fields, between the calculator's units. Most conversions
 * run through one shared step that checks a threshold, multiplies by a factor and optionally
 * rounds. The text functions search a table of unit pairs for their kind, then parse, convert and
 * format the field. Each direction has its own factor, so going there and back need not restore
 * the start value: 100 l/min gives 3.5 CFM, which returns as 99.995 l/min.
 */
#include "vacuum/UnitConversions.h"

#include <cmath>
#include <numbers>

#include "numbers/NumberRules.h"

namespace fenwold {
namespace {

// Rounding to 4 decimals happens inside the conversion, before a text function formats the number
// with the field's own decimals.
enum class Rounding { none, r4 };

// Thresholds at or below which a value passes unconverted.
constexpr double kPositiveOnly = 0.0;
// The limit itself is excluded: -0.6 bar becomes -600 mbar, while -1 bar comes back as -1.
constexpr double kBarLimit = -1.0;
constexpr double kMbarLimit = -1000.0;
constexpr double kInHgLimit = -30.0;
constexpr double kInH2OLimit = -400.0;

// Shared by the factor conversions and the two circle formulas, so that "R4" means the same
// rounding for both.
double Finish(double product, Rounding rounding)
{
  return rounding == Rounding::r4 ? RoundDecimals(4, product) : product;
}

// The defaults suit the plain kinds: no rounding, and only values above 0 converted. Pressure has
// to pass its own threshold because its values may be negative.
double Scale(double x, double factor, Rounding rounding = Rounding::none, double threshold = kPositiveOnly)
{
  // The negated test also catches NaN, for which every comparison is false. Values returned here
  // skip the rounding too.
  if (!(x > threshold)) return x;
  return Finish(x * factor, rounding);
}

// Takes the threshold before the factor, the reverse of Scale. Both are doubles, so the compiler
// accepts swapped arguments without complaint.
double ScalePressure(double x, double threshold, double factor)
{
  return Scale(x, factor, Rounding::none, threshold);
}

// One unit change a kind knows: the pair of unit texts and its conversion.
struct UnitPair {
  std::string_view from;
  std::string_view to;
  // A plain function pointer keeps the tables constexpr. The header declares the conversions, so
  // the tables can name them ahead of their definitions below.
  double (*convert)(double);
};

// The table size is a template parameter so that one body serves the tables of 2, 6 and 12 pairs.
template <std::size_t N>
std::string ConvertText(const std::array<UnitPair, N>& pairs, std::string_view oldUnit, std::string_view newUnit,
                        std::string_view value, std::int32_t decimals)
{
  // Pairs are directional: "kg" to "g" and "g" to "kg" are separate rows, and the first match ends
  // the search.
  for (const UnitPair& pair : pairs)
    if (pair.from == oldUnit && pair.to == newUnit) return ResultText(decimals, pair.convert(TextToFloat(value)));
  // No table pairs a unit with itself, so choosing the same unit again ends here and the text is
  // neither parsed nor reformatted.
  return std::string(value);
}

// Three units need 3 x 2 = 6 directed rows. The declared size must match the row count: a larger
// one leaves a zeroed row whose empty unit texts match two empty arguments and whose function
// pointer is null.
constexpr std::array<UnitPair, 6> kMassPairs{{
    {"kg", "g", ConvKgToG},
    {"kg", "lbs", ConvKgToLbs},
    {"g", "kg", ConvGToKg},
    {"g", "lbs", ConvGToLbs},
    {"lbs", "kg", ConvLbsToKg},
    {"lbs", "g", ConvLbsToG},
}};

// Each of the four units has a direct row to the other three, 4 x 3 = 12, so no change goes
// through an intermediate unit and picks up a second factor.
constexpr std::array<UnitPair, 12> kPressurePairs{{
    {"bar", "mbar", ConvBarToMbar},
    {"bar", "inHg", ConvBarToInHg},
    {"bar", "inH2O", ConvBarToInH2O},
    {"mbar", "bar", ConvMbarToBar},
    {"mbar", "inHg", ConvMbarToInHg},
    {"mbar", "inH2O", ConvMbarToInH2O},
    {"inHg", "bar", ConvInHgToBar},
    {"inHg", "mbar", ConvInHgToMbar},
    {"inHg", "inH2O", ConvInHgToInH2O},
    {"inH2O", "bar", ConvInH2OToBar},
    {"inH2O", "mbar", ConvInH2OToMbar},
    {"inH2O", "inHg", ConvInH2OToInHg},
}};

constexpr std::array<UnitPair, 2> kAccelPairs{{
    {"m/s²", "ft/s²", ConvMS2ToFtS2},
    {"ft/s²", "m/s²", ConvFtS2ToMS2},
}};

// The m³/s conversions and the precise m³/h -> CFM factor are not offered to
// a unit box.
constexpr std::array<UnitPair, 6> kFlowPairs{{
    {"l/min", "m³/h", ConvLminToM3h},
    {"l/min", "CFM", ConvLminToCFM},
    {"m³/h", "l/min", ConvM3hToLmin},
    {"m³/h", "CFM", ConvM3hToCFM},
    {"CFM", "m³/h", ConvCFMToM3h},
    {"CFM", "l/min", ConvCFMToLmin},
}};

constexpr std::array<UnitPair, 12> kVolumePairs{{
    {"cm³", "l", ConvCm3ToL},
    {"cm³", "m³", ConvCm3ToM3},
    {"cm³", "gal", ConvCm3ToGal},
    {"l", "cm³", ConvLToCm3},
    {"l", "m³", ConvLToM3},
    {"l", "gal", ConvLToGal},
    {"m³", "cm³", ConvM3ToCm3},
    {"m³", "l", ConvM3ToL},
    {"m³", "gal", ConvM3ToGal},
    {"gal", "cm³", ConvGalToCm3},
    {"gal", "l", ConvGalToL},
    {"gal", "m³", ConvGalToM3},
}};

// ConvMm2ToCm2 has no row here, so a change to cm² would leave the text as it is.
constexpr std::array<UnitPair, 2> kAreaPairs{{
    {"mm²", "in²", ConvMm2ToIn2},
    {"in²", "mm²", ConvIn2ToMm2},
}};

// One table covers the units of all three length lists: the small sizes, the vacuum hose and the
// air hose.
constexpr std::array<UnitPair, 12> kLengthPairs{{
    {"m", "mm", ConvMToMm},
    {"m", "ft", ConvMToFt},
    {"m", "in", ConvMToIn},
    {"mm", "m", ConvMmToM},
    {"mm", "ft", ConvMmToFt},
    {"mm", "in", ConvMmToIn},
    {"ft", "m", ConvFtToM},
    {"ft", "mm", ConvFtToMm},
    {"ft", "in", ConvFtToIn},
    {"in", "m", ConvInToM},
    {"in", "mm", ConvInToMm},
    {"in", "ft", ConvInToFt},
}};

}  // namespace

// The factor table of the unit boxes, one conversion per line.
// clang-format off
double ConvKgToG(double x) { return Scale(x, 1000, Rounding::r4); }
double ConvKgToLbs(double x) { return Scale(x, 2.204622); }
// Rounding limits small masses: 12.34 g is 0.01234 kg and comes back as 0.0123.
double ConvGToKg(double x) { return Scale(x, 0.001, Rounding::r4); }
double ConvGToLbs(double x) { return Scale(x, 0.0022046); }
double ConvLbsToKg(double x) { return Scale(x, 0.453592); }
double ConvLbsToG(double x) { return Scale(x, 453.59237); }

double ConvBarToMbar(double x) { return ScalePressure(x, kBarLimit, 1000); }
double ConvBarToInHg(double x) { return ScalePressure(x, kBarLimit, 29.5299875071203); }
double ConvBarToInH2O(double x) { return ScalePressure(x, kBarLimit, 401.463092093); }
// Divides instead of using Scale: 0.001 has no exact binary form, so multiplying by it could
// differ from this quotient in the last digit.
double ConvMbarToBar(double x) { return x > kMbarLimit ? x / 1000 : x; }
double ConvMbarToInHg(double x) { return ScalePressure(x, kMbarLimit, 0.0295299875); }
double ConvMbarToInH2O(double x) { return ScalePressure(x, kMbarLimit, 0.40146309); }
double ConvInHgToBar(double x) { return ScalePressure(x, kInHgLimit, 0.03386388158); }
double ConvInHgToMbar(double x) { return ScalePressure(x, kInHgLimit, 33.86388158); }
double ConvInHgToInH2O(double x) { return ScalePressure(x, kInHgLimit, 13.595098609); }
double ConvInH2OToBar(double x) { return ScalePressure(x, kInH2OLimit, 0.002490889); }
double ConvInH2OToMbar(double x) { return ScalePressure(x, kInH2OLimit, 2.490889); }
double ConvInH2OToInHg(double x) { return ScalePressure(x, kInH2OLimit, 0.07355921); }

// This factor and the next are not exact reciprocals: 100 m/s² gives 328.08 ft/s², which goes back
// as 99.998784.
double ConvMS2ToFtS2(double x) { return Scale(x, 3.2808); }
double ConvFtS2ToMS2(double x) { return Scale(x, 0.3048); }

// The factor lies just under 0.06, and the rounding absorbs the difference: 100 l/min gives
// 5.9999999999999, then 6.
double ConvLminToM3h(double x) { return Scale(x, 0.059999999999999, Rounding::r4); }
double ConvLminToCFM(double x) { return Scale(x, 0.035); }
double ConvM3hToLmin(double x) { return Scale(x, 16.666666666666669, Rounding::r4); }
double ConvM3hToCFM(double x) { return Scale(x, 0.583362); }
double ConvM3hToCFMPrecise(double x) { return Scale(x, 0.58336250145); }
double ConvCFMToM3h(double x) { return Scale(x, 1.7142); }
double ConvCFMToLmin(double x) { return Scale(x, 28.57); }
double ConvLminToM3s(double x) { return Scale(x, 0.00001666666664); }
double ConvM3hToM3s(double x) { return Scale(x, 0.00027777777777); }
double ConvCFMToM3s(double x) { return Scale(x, 0.0004716); }

double ConvCm3ToL(double x) { return Scale(x, 0.001, Rounding::r4); }
// With 4 decimals the smallest step is 0.0001 m³, or 100 cm³: 1240 cm³ gives 0.0012 and 40 cm³
// gives 0.
double ConvCm3ToM3(double x) { return Scale(x, 0.000001, Rounding::r4); }
double ConvCm3ToGal(double x) { return Scale(x, 0.0002641); }
double ConvLToCm3(double x) { return Scale(x, 1000, Rounding::r4); }
double ConvLToM3(double x) { return Scale(x, 0.001, Rounding::r4); }
double ConvLToGal(double x) { return Scale(x, 0.264172052); }
double ConvM3ToCm3(double x) { return Scale(x, 1000000, Rounding::r4); }
double ConvM3ToL(double x) { return Scale(x, 1000, Rounding::r4); }
double ConvM3ToGal(double x) { return Scale(x, 264.1721); }
double ConvGalToCm3(double x) { return Scale(x, 3785.411784); }
// Not rounded, so 2 gal gives 7.570823568 l and only the field's decimals shorten it.
double ConvGalToL(double x) { return Scale(x, 3.785411784); }
double ConvGalToM3(double x) { return Scale(x, 0.0037854); }

double ConvMToMm(double x) { return Scale(x, 1000); }
double ConvMToFt(double x) { return Scale(x, 3.2808); }
double ConvMToIn(double x) { return Scale(x, 39.37007874); }
double ConvMmToM(double x) { return Scale(x, 0.001); }
double ConvMmToFt(double x) { return Scale(x, 0.00328); }
double ConvMmToIn(double x) { return Scale(x, 0.0393701); }
double ConvFtToM(double x) { return Scale(x, 0.3048); }
double ConvFtToMm(double x) { return Scale(x, 304.8); }
double ConvFtToIn(double x) { return Scale(x, 12); }
double ConvInToM(double x) { return Scale(x, 0.0254); }
double ConvInToMm(double x) { return Scale(x, 25.4); }
double ConvInToFt(double x) { return Scale(x, 0.083333333); }

double ConvMm2ToIn2(double x) { return Scale(x, 0.00155); }
double ConvIn2ToMm2(double x) { return Scale(x, 645.16129); }
double ConvMm2ToCm2(double x) { return Scale(x, 0.01, Rounding::r4); }

double AreaFromDiameter(double x)
{
  // The circle formulas bypass Scale and so repeat its guard: zero, negative values and NaN come
  // back unchanged.
  if (!(x > kPositiveOnly)) return x;
  return Finish((x / 2) * (x / 2) * std::numbers::pi, Rounding::r4);
}

double DiameterFromArea(double x)
{
  // The guard also keeps negative areas away from the square root, which would turn them into NaN.
  if (!(x > kPositiveOnly)) return x;
  // Solves the circle area for the radius and doubles it: 100 gives 2 x 5.6419, rounded to
  // 11.2838.
  return Finish(2 * std::sqrt(x / std::numbers::pi), Rounding::r4);
}

double ConvNToLbf(double x) { return Scale(x, 0.2248089431); }
// clang-format on

std::string ConvertMassText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                            std::int32_t decimals)
{
  return ConvertText(kMassPairs, oldUnit, newUnit, value, decimals);
}

std::string ConvertPressureText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                                std::int32_t decimals)
{
  return ConvertText(kPressurePairs, oldUnit, newUnit, value, decimals);
}

std::string ConvertAccelText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                             std::int32_t decimals)
{
  return ConvertText(kAccelPairs, oldUnit, newUnit, value, decimals);
}

std::string ConvertFlowText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                            std::int32_t decimals)
{
  // "m³/h" to "CFM" uses the shorter factor 0.583362 here, because the table names ConvM3hToCFM
  // and not the precise variant.
  return ConvertText(kFlowPairs, oldUnit, newUnit, value, decimals);
}

std::string ConvertVolumeText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                              std::int32_t decimals)
{
  return ConvertText(kVolumePairs, oldUnit, newUnit, value, decimals);
}

// Has to keep the same signature as ConvertLengthText, because ChangeDurchResultUnit picks one of
// the two through a single function pointer type.
std::string ConvertAreaText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                            std::int32_t decimals)
{
  return ConvertText(kAreaPairs, oldUnit, newUnit, value, decimals);
}

std::string ConvertLengthText(std::string_view oldUnit, std::string_view newUnit, std::string_view value,
                              std::int32_t decimals)
{
  // Only changes the unit of a length. Turning a diameter into an area is left to
  // AreaFromDiameter, as no row here crosses kinds.
  return ConvertText(kLengthPairs, oldUnit, newUnit, value, decimals);
}

}  // namespace fenwold
