/*
 * Checks the unit conversions of the vacuum pages on two levels. The plain functions take and
 * return a double, and tables pin their factors, their rounding and the thresholds below which a
 * value passes through unconverted. The text functions choose a conversion by a pair of unit
 * names, read the number, convert it and write it back with the requested decimals; these tests
 * run once per decimal separator. The unit names they accept are tied to the entries of the unit
 * boxes, whose order is checked as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "SeparatorFixture.h"
#include "numbers/NumberRules.h"
#include "vacuum/PageDescriptions.h"
#include "vacuum/UnitConversions.h"

using namespace fenwold;

namespace {

// The conversions share one signature, so a plain function pointer can hold any of them; the name
// is repeated as text because a pointer can't tell a failure message which function it is.
struct ConversionCase {
  const char* name;
  double (*convert)(double);
  double input;
  double expected;
};

// One row per conversion: a positive value shows its factor (and, for the
// functions that round, the rounding to 4 decimals).
const ConversionCase kFactorCases[] = {
    {"ConvKgToG", ConvKgToG, 1.23456789, 1234.5679},
    {"ConvKgToLbs", ConvKgToLbs, 1, 2.204622},
    {"ConvGToKg", ConvGToKg, 1234.56, 1.2346},
    {"ConvGToLbs", ConvGToLbs, 1, 0.0022046},
    {"ConvLbsToKg", ConvLbsToKg, 1, 0.453592},
    {"ConvLbsToG", ConvLbsToG, 1, 453.59237},
    {"ConvBarToMbar", ConvBarToMbar, 1, 1000},
    {"ConvBarToInHg", ConvBarToInHg, 1, 29.5299875071203},
    {"ConvBarToInH2O", ConvBarToInH2O, 1, 401.463092093},
    {"ConvMbarToBar", ConvMbarToBar, 9, 9.0 / 1000},  // a division: 9 * 0.001 differs in the last bit
    {"ConvMbarToInHg", ConvMbarToInHg, 1, 0.0295299875},
    {"ConvMbarToInH2O", ConvMbarToInH2O, 1, 0.40146309},
    {"ConvInHgToBar", ConvInHgToBar, 1, 0.03386388158},
    {"ConvInHgToMbar", ConvInHgToMbar, 1, 33.86388158},
    {"ConvInHgToInH2O", ConvInHgToInH2O, 1, 13.595098609},
    {"ConvInH2OToBar", ConvInH2OToBar, 1, 0.002490889},
    {"ConvInH2OToMbar", ConvInH2OToMbar, 1, 2.490889},
    {"ConvInH2OToInHg", ConvInH2OToInHg, 1, 0.07355921},
    {"ConvMS2ToFtS2", ConvMS2ToFtS2, 1, 3.2808},
    {"ConvFtS2ToMS2", ConvFtS2ToMS2, 1, 0.3048},
    {"ConvLminToM3h", ConvLminToM3h, 100, 6},  // 5.9999999999999 rounds to 6
    {"ConvLminToCFM", ConvLminToCFM, 1, 0.035},
    {"ConvM3hToLmin", ConvM3hToLmin, 1, 16.6667},
    {"ConvM3hToCFM", ConvM3hToCFM, 1, 0.583362},
    {"ConvM3hToCFMPrecise", ConvM3hToCFMPrecise, 1, 0.58336250145},
    {"ConvCFMToM3h", ConvCFMToM3h, 1, 1.7142},
    {"ConvCFMToLmin", ConvCFMToLmin, 1, 28.57},
    {"ConvLminToM3s", ConvLminToM3s, 1, 0.00001666666664},
    {"ConvM3hToM3s", ConvM3hToM3s, 1, 0.00027777777777},
    {"ConvCFMToM3s", ConvCFMToM3s, 1, 0.0004716},
    {"ConvCm3ToL", ConvCm3ToL, 1234.56, 1.2346},
    {"ConvCm3ToM3", ConvCm3ToM3, 1234567, 1.2346},
    {"ConvCm3ToGal", ConvCm3ToGal, 1, 0.0002641},
    {"ConvLToCm3", ConvLToCm3, 1.23456789, 1234.5679},
    {"ConvLToM3", ConvLToM3, 1234.56, 1.2346},
    {"ConvLToGal", ConvLToGal, 1, 0.264172052},
    {"ConvM3ToCm3", ConvM3ToCm3, 1.23456789, 1234567.89},
    {"ConvM3ToL", ConvM3ToL, 1.23456789, 1234.5679},
    {"ConvM3ToGal", ConvM3ToGal, 1, 264.1721},
    {"ConvGalToCm3", ConvGalToCm3, 1, 3785.411784},
    {"ConvGalToL", ConvGalToL, 1, 3.785411784},
    {"ConvGalToM3", ConvGalToM3, 1, 0.0037854},
    {"ConvMToMm", ConvMToMm, 1, 1000},
    {"ConvMToFt", ConvMToFt, 1, 3.2808},
    {"ConvMToIn", ConvMToIn, 1, 39.37007874},
    {"ConvMmToM", ConvMmToM, 1, 0.001},
    {"ConvMmToFt", ConvMmToFt, 1, 0.00328},
    {"ConvMmToIn", ConvMmToIn, 1, 0.0393701},
    {"ConvFtToM", ConvFtToM, 1, 0.3048},
    {"ConvFtToMm", ConvFtToMm, 1, 304.8},
    {"ConvFtToIn", ConvFtToIn, 1, 12},
    {"ConvInToM", ConvInToM, 1, 0.0254},
    {"ConvInToMm", ConvInToMm, 1, 25.4},
    {"ConvInToFt", ConvInToFt, 1, 0.083333333},
    {"ConvMm2ToIn2", ConvMm2ToIn2, 1, 0.00155},
    {"ConvIn2ToMm2", ConvIn2ToMm2, 1, 645.16129},
    {"ConvMm2ToCm2", ConvMm2ToCm2, 1963.4954, 19.635},
    {"AreaFromDiameter", AreaFromDiameter, 10, 78.5398},
    {"AreaFromDiameter", AreaFromDiameter, 50, 1963.4954},
    {"DiameterFromArea", DiameterFromArea, 78.5398, 10},
    {"ConvNToLbf", ConvNToLbf, 1, 0.2248089431},
};

TEST(VacuumConversions, EachFunctionHasItsFactorAndRounding)
{
  // EXPECT_EQ compares doubles exactly, without a tolerance. A conversion rewritten in a
  // mathematically equal form, such as a multiplication in place of a division, can therefore fail
  // here by its last bit.
  for (const ConversionCase& c : kFactorCases)
    EXPECT_EQ(c.convert(c.input), c.expected) << c.name << "(" << c.input << ")";
}

// The entries of a unit box of each quantity. The settings file keeps a
// box's choice by its position, so the order is part of the file format.
TEST(VacuumConversions, UnitBoxEntriesOfEachQuantity)
{
  using calc::Quantity;
  // Each list is compared as a whole, so a missing, added or swapped entry fails. SmallLength and
  // CupSize are separate quantities although their entries are the same.
  const struct {
    Quantity quantity;
    std::vector<std::string_view> units;
  } cases[] = {
      {Quantity::None, {}},
      {Quantity::Mass, {"kg", "g", "lbs"}},
      {Quantity::Pressure, {"bar", "mbar", "inHg", "inH2O"}},
      {Quantity::Accel, {"m/s²", "ft/s²"}},
      {Quantity::Flow, {"l/min", "m³/h", "CFM"}},
      {Quantity::Volume, {"cm³", "l", "m³", "gal"}},
      {Quantity::Area, {"mm²", "in²"}},
      {Quantity::SmallLength, {"mm", "in"}},
      {Quantity::VacuumHoseLength, {"m", "mm", "ft", "in"}},
      {Quantity::AirHoseLength, {"m", "ft"}},
      {Quantity::Force, {"N", "lbf"}},
      {Quantity::CupSize, {"mm", "in"}},
  };
  for (const auto& c : cases) {
    const auto units = calc::UnitsOf(c.quantity);
    EXPECT_EQ(std::vector<std::string_view>(units.begin(), units.end()), c.units) << static_cast<int>(c.quantity);
  }
}

// At or below the threshold a value passes unchanged; just above it converts.
TEST(VacuumConversions, ThresholdsAreStrictAndBelongToTheSourceUnit)
{
  // The limit depends on the unit converted from: -1 bar, -1000 mbar, -30 inHg and -400 inH2O all
  // come back unchanged, while -0.6 bar becomes -600 and -999 mbar becomes -0.999. The other
  // quantities pass negative values through, which also keeps DiameterFromArea from taking the
  // root of a negative number.
  const ConversionCase cases[] = {
      {"ConvBarToMbar", ConvBarToMbar, -1, -1},
      {"ConvBarToInHg", ConvBarToInHg, -1.5, -1.5},
      {"ConvBarToMbar", ConvBarToMbar, -0.6, -600},
      {"ConvMbarToBar", ConvMbarToBar, -1000, -1000},
      {"ConvMbarToBar", ConvMbarToBar, -999, -0.999},
      {"ConvMbarToInH2O", ConvMbarToInH2O, -1000, -1000},
      {"ConvInHgToBar", ConvInHgToBar, -30, -30},
      {"ConvInHgToMbar", ConvInHgToMbar, -31, -31},
      {"ConvInH2OToBar", ConvInH2OToBar, -400, -400},
      {"ConvInH2OToInHg", ConvInH2OToInHg, -401, -401},
      {"ConvKgToLbs", ConvKgToLbs, -5, -5},
      {"ConvGToKg", ConvGToKg, 0, 0},
      {"ConvLminToM3h", ConvLminToM3h, -100, -100},
      {"ConvGalToL", ConvGalToL, -2, -2},
      {"ConvMmToIn", ConvMmToIn, -3, -3},
      {"ConvFtS2ToMS2", ConvFtS2ToMS2, -9.81, -9.81},
      {"ConvIn2ToMm2", ConvIn2ToMm2, -1, -1},
      {"AreaFromDiameter", AreaFromDiameter, -10, -10},
      {"DiameterFromArea", DiameterFromArea, -78, -78},  // no root of a negative area
      {"ConvNToLbf", ConvNToLbf, -1, -1},
  };
  for (const ConversionCase& c : cases) EXPECT_EQ(c.convert(c.input), c.expected) << c.name << "(" << c.input << ")";
}

// A small gram value rounds away to 0 kg.
TEST(VacuumConversions, RoundingToFourDecimalsCanReachZero)
{
  // 0.04 g is 0.00004 kg, less than half of the last decimal kept, 0.0001. One cubic centimetre,
  // 0.000001 m³, vanishes the same way.
  EXPECT_EQ(ConvGToKg(0.04), 0.0);
  EXPECT_EQ(ConvCm3ToM3(1), 0.0);
}

// One row for a text conversion: source unit, target unit, the text in the field and the number of
// decimals to write.
struct TextCase {
  std::string (*convert)(std::string_view, std::string_view, std::string_view, std::int32_t);
  const char* from;
  const char* to;
  const char* value;
  std::int32_t decimals;
  const char* expected;  // written with "," as decimal separator
};

// Needs a suite name of its own, because GoogleTest doesn't allow plain TEST cases and fixture
// cases to share one.
class VacuumUnitChange : public fenwold::test_support::BothSeparators {};

INSTANTIATE_TEST_SUITE_P(Separators, VacuumUnitChange, ::testing::Values(",", "."));

TEST_P(VacuumUnitChange, ConvertsTheNumberAndRoundsTwice)
{
  // The conversion may round to 4 decimals before the text is rounded to the requested ones.
  // Trailing zeros are dropped, so 645,16 mm² times 0.00155 is 0.999998 and shows as 1. The
  // factors of a pair needn't be exact inverses: 100 l/min gives 3,5 CFM, but 3,5 CFM gives 99,995
  // l/min.
  const TextCase cases[] = {
      {ConvertPressureText, "bar", "mbar", "-0,6", 4, "-600"},
      {ConvertPressureText, "bar", "mbar", "-1", 4, "-1"},
      {ConvertPressureText, "mbar", "bar", "-1000", 4, "-1000"},
      {ConvertPressureText, "inH2O", "bar", "-400", 4, "-400"},
      {ConvertPressureText, "inH2O", "bar", "-399", 4, "-0,9939"},
      {ConvertPressureText, "inHg", "inH2O", "-17.7", 4, "-240,6332"},
      {ConvertMassText, "kg", "lbs", "5", 4, "11,0231"},
      {ConvertMassText, "lbs", "g", "-3", 4, "-3"},
      {ConvertFlowText, "m³/h", "l/min", "1", 2, "16,67"},  // 16.666666666666669 -> 16.6667 -> 16.67
      {ConvertFlowText, "l/min", "CFM", "100", 4, "3,5"},
      {ConvertFlowText, "CFM", "l/min", "3,5", 4, "99,995"},
      {ConvertVolumeText, "cm³", "gal", "1000", 4, "0,2641"},
      {ConvertVolumeText, "l", "m³", "-10", 4, "-10"},
      {ConvertAccelText, "m/s²", "ft/s²", "9,81", 4, "32,1846"},
      {ConvertAreaText, "mm²", "in²", "645,16", 4, "1"},
      {ConvertLengthText, "ft", "in", "2", 4, "24"},
      {ConvertLengthText, "mm", "in", "10", 4, "0,3937"},
      {ConvertLengthText, "m", "ft", "-1", 4, "-1"},
      {ConvertLengthText, "mm", "m", "5", 9, "0,005"},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(c.convert(c.from, c.to, local(c.value), c.decimals), local(c.expected))
        << c.from << " -> " << c.to << " " << c.value;
}

// A value typed with the other separator converts the same.
TEST_P(VacuumUnitChange, ReadsEitherSeparator)
{
  // The inputs skip local() on purpose: in each run one of the two is written with the separator
  // that isn't in use. The expected -600 has no decimals and fits both runs.
  EXPECT_EQ(ConvertPressureText("bar", "mbar", "-0.6", 4), "-600");
  EXPECT_EQ(ConvertPressureText("bar", "mbar", "-0,6", 4), "-600");
}

TEST_P(VacuumUnitChange, TextWithoutANumberCountsAsZero)
{
  // Two separators make "1,2,3" no number at all; it isn't read as 1,2 or 1.
  for (const char* value : {"---", "", "abc", "1,2,3"})
    EXPECT_EQ(ConvertFlowText("l/min", "m³/h", value, 4), "0") << value;
}

// A result field converts its number, but keeps a text that is no result.
TEST_P(VacuumUnitChange, ResultWithoutANumberKeepsItsText)
{
  using fenwold::calc::ConvertResultText;
  using fenwold::calc::Quantity;
  // Here ConvertResultText differs from ConvertFlowText, which turns the same "---" into "0" and
  // would make a missing result look like a real one.
  for (const char* value : {"---", ""})
    EXPECT_EQ(ConvertResultText(Quantity::Flow, "l/min", "m³/h", value, 4), value) << value;
  EXPECT_EQ(ConvertResultText(Quantity::Flow, "m³/h", "l/min", "1", 4), local("16,6667"));
}

// Equal units, a unit of another kind, a pair the kind does not offer or a
// typed text: the text stays exactly as it was.
TEST_P(VacuumUnitChange, PairWithoutConversionKeepsTheText)
{
  // The rows would show a needless pass through the number: " -0,60 " would lose its blanks and
  // its last zero, "5,123456" would be cut to two decimals, and "abc" would become "0". Unit names
  // must match exactly, so "Liter" and "m/s2" find no conversion.
  const TextCase cases[] = {
      {ConvertPressureText, "bar", "bar", " -0,60 ", 4, " -0,60 "},
      {ConvertMassText, "kg", "l", "5,123456", 2, "5,123456"},
      {ConvertFlowText, "m³/s", "l/min", "abc", 4, "abc"},
      {ConvertAreaText, "mm²", "mm", "12,5", 4, "12,5"},
      {ConvertLengthText, "mm²", "in²", "12,5", 4, "12,5"},
      {ConvertVolumeText, "Liter", "cm³", "1", 4, "1"},
      {ConvertAccelText, "m/s2", "ft/s²", "1", 4, "1"},
  };
  // The value is passed as written, without local(), since a text that is kept must not depend on
  // the separator in use.
  for (const TextCase& c : cases)
    EXPECT_EQ(c.convert(c.from, c.to, c.value, c.decimals), c.expected) << c.from << " -> " << c.to;
}

TEST_P(VacuumUnitChange, DiameterAndAreaOfTheSameCup)
{
  // ResultText takes the decimals first, unlike the text conversions. A diameter of 10 gives 100 ×
  // π / 4 = 78.5398.
  EXPECT_EQ(ResultText(4, AreaFromDiameter(TextToFloat("10"))), local("78,5398"));
  // The rounded area leads to a root just below 10, about 9.999999; rounding to 4 decimals brings
  // back the diameter that the line above started from.
  EXPECT_EQ(ResultText(4, DiameterFromArea(TextToFloat(local("78,5398")))), "10");
}

}  // namespace
