/*
 * Checks the conversion from typed text to shown text and tooltip in both directions, along with
 * temperatures, norm litres, the pressure field and the consistency of the unit factors. A test
 * builds a record with chosen(), runs it through forward() or reverse(), and compares the result
 * as a Shown pair. The decimal separator is shared state outside the fixture: the expected texts
 * assume a comma, so a test that changes it relies on TearDown to restore it for the next one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "converter/UnitCatalogue.h"
#include "converter/UnitConversion.h"
#include "converter/UnitSelection.h"
#include "numbers/NumberRules.h"

using namespace fenwold;

namespace {

constexpr int kGerman = 1;

// The record after choosing a category and two units by their German names.
AktCBEintraegeDType chosen(const char* category, const char* start, const char* target)
{
  // The category must come first, since choosing it clears the units. A misspelt name doesn't fail
  // here, it just leaves factors of 0.
  AktCBEintraegeDType selection;
  ChooseCategory(selection, category, kGerman);
  SelectStartUnit(selection, start, kGerman);
  SelectTargetUnit(selection, target, kGerman);
  return selection;
}

// Output text and tooltip of a conversion, "<keep>" for a member left alone.
struct Shown {
  // "<keep>" keeps an absent member apart from an empty string: the first leaves the field as it
  // is, the second empties it.
  std::string text;
  std::string tooltip;
  bool operator==(const Shown&) const = default;
};
// GoogleTest finds this through the argument's namespace and uses it to print both sides of a
// failed comparison.
std::ostream& operator<<(std::ostream& out, const Shown& s)
{
  return out << "'" << s.text << "' / '" << s.tooltip << "'";
}

Shown shown(const ConversionUpdate& u)
{
  return {u.outputText.value_or("<keep>"), u.outputTooltip.value_or("<keep>")};
}

// The default pressure "1" has the square root 1, so it has no effect on norm litres.
Shown forward(const AktCBEintraegeDType& s, const char* text, int decimals = 2, const char* pressure = "1")
{
  return shown(ConvertStartToTarget(text, s, pressure, decimals));
}

// Here the text is the one typed into the target field, and the result belongs to the start field.
Shown reverse(const AktCBEintraegeDType& s, const char* text, int decimals = 2, const char* pressure = "1")
{
  return shown(ConvertTargetToStart(text, s, pressure, decimals));
}

class Converter : public ::testing::Test {
 protected:
  void TearDown() override { SetSystemDecimalSeparator(","); }
};

TEST_F(Converter, MilesToKilometresRoundedWithTheFullValueInTheTooltip)
{
  const auto miles = chosen("Distanz", "Meilen [mile]", "Kilometer [km]");
  // 1 mile is 1,609344 km, rounded to 1,61. The tooltip is filled because rounding dropped digits;
  // in the next check nothing is dropped at six decimals and it stays empty.
  EXPECT_EQ(forward(miles, "1"), (Shown{"1,61", "1,609344"}));
  EXPECT_EQ(reverse(miles, "1,609344", 6), (Shown{"1", ""}));
  SetSystemDecimalSeparator(".");
  EXPECT_EQ(forward(miles, "1"), (Shown{"1.61", "1.609344"}));
}

TEST_F(Converter, EitherSeparatorIsAcceptedUnderEitherSystemSeparator)
{
  const auto metres = chosen("Distanz", "Meter [m]", "Zentimeter [cm]");
  for (const char* system : {",", "."}) {
    SetSystemDecimalSeparator(system);
    // The results are whole numbers on purpose: without a separator in the output, one expected
    // text serves both settings.
    const std::string expected = std::string("150");
    EXPECT_EQ(forward(metres, "1,5").text, expected) << system;
    EXPECT_EQ(forward(metres, "1.5").text, expected) << system;
    EXPECT_EQ(forward(metres, "7,").text, "700") << system;
    EXPECT_EQ(forward(metres, " .5 ").text, "50") << system;
  }
}

TEST_F(Converter, InputTextIsTrimmed)
{
  const auto metres = chosen("Distanz", "Meter [m]", "Zentimeter [cm]");
  EXPECT_EQ(ConvertStartToTarget("  2 ", metres, "1", 2).inputText, "2");
  EXPECT_EQ(ConvertTargetToStart("\t200", metres, "1", 2).inputText, "200");
}

TEST_F(Converter, TextsThatAreNoNumber)
{
  const auto metres = chosen("Distanz", "Meter [m]", "Zentimeter [cm]");
  // Text that could still grow into a number counts as nothing typed, while text that never can
  // gives "---". "1e5" is in the second group: exponents may appear in results but are not
  // accepted as input.
  const struct {
    const char* text;
    Shown forward;
    Shown reverse;
  } cases[] = {
      // Not a number: "---"; the reverse direction leaves the old tooltip.
      {"abc", {"---", ""}, {"---", "<keep>"}},
      {"1e5", {"---", ""}, {"---", "<keep>"}},
      // Nothing typed yet: the other field is emptied.
      {"", {"", ""}, {"", ""}},
      {"-", {"", ""}, {"", ""}},
      {"-,", {"", ""}, {"", ""}},
      // A separator without digits is no number yet either.
      {",", {"", ""}, {"", ""}},
      {"-.", {"", ""}, {"", ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(forward(metres, c.text), c.forward) << c.text;
    EXPECT_EQ(reverse(metres, c.text), c.reverse) << c.text;
  }
}

TEST_F(Converter, EachDirectionEmptiesItsOwnTooltip)
{
  const auto metres = chosen("Distanz", "Meter [m]", "Zentimeter [cm]");
  const ConversionUpdate f = ConvertStartToTarget("1", metres, "1", 2);
  // Absent means the tooltip of the typed field is left alone; the reverse direction instead
  // returns an empty text, which clears it.
  EXPECT_FALSE(f.inputTooltip.has_value());
  const ConversionUpdate r = ConvertTargetToStart("1", metres, "1", 2);
  EXPECT_EQ(r.inputTooltip, std::optional<std::string>(""));
}

TEST_F(Converter, AMissingUnitLeavesTheOtherFieldAlone)
{
  AktCBEintraegeDType onlyStart;
  ChooseCategory(onlyStart, "Distanz", kGerman);
  SelectStartUnit(onlyStart, "Meter [m]", kGerman);
  // Without a target unit the forward direction still empties the output tooltip, whereas the
  // reverse direction touches neither member.
  EXPECT_EQ(forward(onlyStart, "5"), (Shown{"<keep>", ""}));
  EXPECT_EQ(reverse(onlyStart, "5"), (Shown{"<keep>", "<keep>"}));
  EXPECT_EQ(forward(onlyStart, "abc").text, "---");  // the number check comes first
}

TEST_F(Converter, ProductsAreFormedWithA64BitSignificand)
{
  // In plain doubles the product ends in ...787.
  const auto decimetres = chosen("Distanz", "Dezimeter [dm]", "Inch [in]");
  // 0,05 dm is 5 mm, or 0,19685 inches. At two decimals that is 0,20, shown without the trailing
  // zero, and the tooltip carries 15 significant digits, which is where the wider product becomes
  // visible.
  EXPECT_EQ(forward(decimetres, "0,05"), (Shown{"0,2", "0,196850393700788"}));
}

TEST_F(Converter, FactorsOfEachDirectionNeedNotBeReciprocal)
{
  const auto bits = chosen("Bits n Bytes", "kilobyte [KB]", "bit [b]");
  EXPECT_EQ(forward(bits, "1"), (Shown{"8192", ""}));
  // The reverse factors amount to 0,00012207 per bit, a shortened 1/8192, and 8192 * 0,00012207 =
  // 0,99999744. Deriving one direction from the other would change this text.
  EXPECT_EQ(reverse(bits, "8192", 9), (Shown{"0,99999744", ""}));

  const auto flow = chosen("Volumenstrom", "Liter/Stunde [l/h]", "Liter/Sekunde [l/s]");
  EXPECT_EQ(forward(flow, "1", 9), (Shown{"0,00027778", ""}));
  // Same effect: 1/3600 is held as 0,00027778, and 0,00027778 * 3600 = 1,000008.
  EXPECT_EQ(reverse(flow, "0,00027778", 9), (Shown{"1,000008", ""}));
}

TEST_F(Converter, HugeValuesAreShownUnrounded)
{
  // |value * 10^decimals| beyond 2^63: RoundDecimals cannot round it.
  EXPECT_EQ(forward(chosen("Zeit", "Jahrtausende", "Nanosekunden [ns]"), "1000000000000"), (Shown{"3,15E31", ""}));
  // The typed text is a run of nines worth about 1E50. With 9,223372E18 bits to the exabyte the
  // result is near 9,223372E68, and since nothing was rounded away the tooltip is empty.
  EXPECT_EQ(
      forward(chosen("Bits n Bytes", "exabyte [EB]", "bit [b]"), "99999999999999999999999999999999999999999999999999"),
      (Shown{"9,223372E68", ""}));
  // The opposite extreme: the value vanishes at nine decimals, so the text is 0 and only the
  // tooltip shows it.
  EXPECT_EQ(forward(chosen("Zeit", "Nanosekunden [ns]", "Jahrtausende"), "1", 9), (Shown{"0", "3,17460317460454E-20"}));
}

TEST_F(Converter, Temperatures)
{
  // Temperatures need an offset as well as a factor, e.g. 100 * 9 / 5 + 32 = 212. The pair -40 and
  // -40 is where both scales meet, and equal units return the input unchanged.
  const struct {
    const char* from;
    const char* to;
    const char* typed;
    const char* shows;
  } cases[] = {
      {"Celsius [°C]", "Fahrenheit [°F]", "100", "212"}, {"Celsius [°C]", "Fahrenheit [°F]", "-40", "-40"},
      {"Kelvin [°K]", "Celsius [°C]", "0", "-273,15"},   {"Fahrenheit [°F]", "Kelvin [°K]", "32", "273,15"},
      {"Celsius [°C]", "Kelvin [°K]", "-273,15", "0"},   {"Kelvin [°K]", "Fahrenheit [°F]", "0", "-459,67"},
      {"Fahrenheit [°F]", "Celsius [°C]", "212", "100"}, {"Celsius [°C]", "Celsius [°C]", "36,6", "36,6"},
  };
  for (const auto& c : cases) {
    const auto selection = chosen("Temperatur", c.from, c.to);
    EXPECT_EQ(forward(selection, c.typed).text, c.shows) << c.from << " " << c.typed;
    // Typed into the target field, the roles swap.
    EXPECT_EQ(reverse(chosen("Temperatur", c.to, c.from), c.typed).text, c.shows) << c.from << " " << c.typed;
  }
}

TEST_F(Converter, ConvertTemperatureOnItsOwn)
{
  // Indexes are 1 for Celsius, 2 for Fahrenheit and 3 for Kelvin.
  EXPECT_EQ(ConvertTemperature(1, 2, 100.0), 212.0);
  EXPECT_EQ(ConvertTemperature(3, 1, 0.0), -273.15);
  EXPECT_EQ(ConvertTemperature(2, 2, 1.25), 1.25);
  // Index 0 is what TemperatureIndex returns for an unknown name; on either side it makes the
  // result 0.0.
  EXPECT_EQ(ConvertTemperature(0, 1, 5.0), 0.0);
  EXPECT_EQ(ConvertTemperature(1, 0, 5.0), 0.0);
  EXPECT_EQ(TemperatureIndex("Kelvin [°K]"), 3);
  // The whole name has to match, including the degree sign.
  EXPECT_EQ(TemperatureIndex("Kelvin [K]"), 0);
}

TEST_F(Converter, NormLitresTakeTheSquareRootOfThePressure)
{
  const auto toLitres = chosen("Volumen", "Normliter [Nl]", "Liter [l]");
  // 10 norm litres at pressure 4 give 10 / √4 = 5 litres; typed as litres in the target field, 10
  // gives 10 * √4 = 20 norm litres.
  EXPECT_EQ(forward(toLitres, "10", 2, "4"), (Shown{"5", ""}));
  EXPECT_EQ(reverse(toLitres, "10", 2, "4"), (Shown{"20", ""}));

  const auto toCubicMetres = chosen("Volumen", "Normliter [Nl]", "Kubik Meter [m³]");
  // Pressure 1 leaves just the unit factor, so this isolates the step from litres to cubic metres.
  EXPECT_EQ(forward(toCubicMetres, "1", 3, "1"), (Shown{"0,001", ""}));
  EXPECT_EQ(reverse(toCubicMetres, "1", 3, "1"), (Shown{"1000", ""}));

  // Litres to norm litres: the pressure now divides on the other side.
  const auto fromLitres = chosen("Volumen", "Liter [l]", "Normliter [Nl]");
  // 5 litres * √4 = 10 norm litres, and backwards 20 norm litres / √4 = 10 litres.
  EXPECT_EQ(forward(fromLitres, "5", 2, "4"), (Shown{"10", ""}));
  EXPECT_EQ(reverse(fromLitres, "20", 2, "4"), (Shown{"10", ""}));
}

TEST_F(Converter, NormLitresWithoutAPressureGiveZero)
{
  const auto toLitres = chosen("Volumen", "Normliter [Nl]", "Liter [l]");
  for (const char* pressure : {"0", "-3", "", "abc"}) {
    // A pressure that is zero, negative, empty or not a number gives "0" in both directions, not
    // "---", including the direction that would only multiply by the root.
    EXPECT_EQ(forward(toLitres, "10", 2, pressure), (Shown{"0", ""})) << pressure;
    EXPECT_EQ(reverse(toLitres, "10", 2, pressure), (Shown{"0", ""})) << pressure;
  }
  // Norm litres on both sides: copied, whatever the pressure.
  const auto both = chosen("Volumen", "Normliter [Nl]", "Normliter [Nl]");
  EXPECT_EQ(forward(both, "7,5", 2, "0"), (Shown{"7,5", ""}));
  EXPECT_EQ(reverse(both, "7,5", 2, "9"), (Shown{"7,5", ""}));
}

TEST_F(Converter, ReferencePressureField)
{
  // A complete number is written back limited to 0 to 20 and in the system's notation, hence "1,0"
  // becomes "1" and "1.5" becomes "1,5". A trailing separator suspends that, since rewriting "2,"
  // as "2" would swallow the separator while typing. Text that is no number triggers nothing.
  const struct {
    const char* typed;
    bool caret;
    std::optional<std::string> text;
    bool convert;
  } cases[] = {
      {"25", true, "20", true},
      {"-3", true, "0", true},
      {"2,", true, std::nullopt, false},  // decimals still to come
      {"1,0", true, "1", true},
      {"1.5", true, "1,5", true},
      {"4", true, "4", true},
      {"", false, std::nullopt, false},
      {"  ", false, std::nullopt, false},
      {"x", false, std::nullopt, false},
  };
  for (const auto& c : cases) {
    const PressureFieldUpdate u = ReferencePressureChanged(true, c.typed);
    EXPECT_EQ(u.moveCaretToEnd, c.caret) << c.typed;
    EXPECT_EQ(u.newText, c.text) << c.typed;
    EXPECT_EQ(u.convert, c.convert) << c.typed;
  }
  const PressureFieldUpdate hidden = ReferencePressureChanged(false, "25");
  // newText is tested for presence, so even an empty replacement text would fail here.
  EXPECT_FALSE(hidden.moveCaretToEnd || hidden.newText || hidden.convert);
  EXPECT_EQ(ClampReferencePressure(20.5), 20.0);
  EXPECT_EQ(ClampReferencePressure(-0.1), 0.0);
}

TEST_F(Converter, PressurePanelFollowsTheNormLitreUnit)
{
  auto selection = chosen("Volumen", "Normliter [Nl]", "Liter [l]");
  EXPECT_TRUE(PressurePanelVisible(selection));
  // true shows the panel, false hides it and an absent value leaves it as it is.
  EXPECT_EQ(PressurePanelAfterStartChoice(selection), std::optional<bool>(true));
  EXPECT_EQ(PressurePanelAfterTargetChoice(selection), std::nullopt);  // the start side still needs it
  SelectStartUnit(selection, "Milliliter [ml]", kGerman);
  EXPECT_FALSE(PressurePanelVisible(selection));
  // Now neither side is in norm litres, so the panel may be hidden.
  EXPECT_EQ(PressurePanelAfterStartChoice(selection), std::optional<bool>(false));
}

// Every unit converted to the category's base unit and back returns about the
// value: a wrong factor anywhere shows here. (The two factors of a unit are
// not all exact reciprocals, so "about" allows 0.1 %.)
TEST_F(Converter, EveryUnitToTheBaseUnitAndBack)
{
  for (int category : kRealCategories) {
    // Category 7 would fail the search for a base unit's round trip by factors, as an offset can't
    // be expressed as a factor.
    if (category == 7) continue;  // temperatures use formulas
    int base = 0;
    // The base unit is the first one whose factors are 1.0 in both directions; 0 means none was
    // found yet and keeps the loop going.
    for (int unit = 1; unit <= UnitCount(category) && base == 0; ++unit)
      if (ToBaseFactor(category, unit) == 1.0 && FromBaseFactor(category, unit) == 1.0) base = unit;
    ASSERT_GT(base, 0) << category;
    for (int unit = 1; unit <= UnitCount(category); ++unit) {
      // The c_str() pointers refer to temporary strings that live until the end of this statement,
      // so they must not be moved into variables of their own.
      const auto s = chosen(CategoryName(category, kGerman).c_str(), UnitName(category, unit, kGerman).c_str(),
                            UnitName(category, base, kGerman).c_str());
      // With metres, 3 * 1000 * 1 = 3000 base units, and back 3000 * 1 * 0.001 = 3. Dividing by 3
      // below turns the tolerance into a relative one.
      const double inBase = 3.0 * s.FromFaktor * s.ToFaktor;
      const double back = inBase * s.FromFaktorReverse * s.ToFaktorReverse;
      EXPECT_NEAR(back / 3.0, 1.0, 1e-3) << UnitName(category, unit, kGerman);
    }
  }
}

TEST_F(Converter, TemperatureFormulasUndoEachOther)
{
  for (int from = 1; from <= 3; ++from)
    for (int to = 1; to <= 3; ++to)
      EXPECT_NEAR(ConvertTemperature(to, from, ConvertTemperature(from, to, 21.5)), 21.5, 1e-12) << from << to;
}

}  // namespace

// A batch converts with the text alone, the window with its tooltip: the text
// must be the same for every kind of pair and every kind of typed text.
TEST_F(Converter, TheTextAloneIsTheWindowsText)
{
  // One pair for each route through the conversion: plain factors, temperature formula, norm
  // litres on either side, and a record with no units at all.
  const AktCBEintraegeDType pairs[] = {
      chosen("Distanz", "Meilen [mile]", "Kilometer [km]"),
      chosen("Temperatur", "Celsius [°C]", "Fahrenheit [°F]"),
      chosen("Volumen", "Normliter [Nl]", "Liter [l]"),
      chosen("Volumen", "Liter [l]", "Normliter [Nl]"),
      AktCBEintraegeDType{},
  };
  // Guards against a misspelt name above: with factors of 0 both functions could agree without
  // converting anything.
  for (const AktCBEintraegeDType& pair : pairs)
    ASSERT_TRUE(pair.Startgroesse.empty() || (pair.FromFaktor > 0.0 && pair.ToFaktor > 0.0)) << pair.Startgroesse;
  const char* const texts[] = {"",
                               " ",
                               "-",
                               "-,",
                               ",",
                               "-.",
                               "1",
                               " 1,5 ",
                               "-0",
                               "2.675",
                               "1,2,3",
                               "12a",
                               "0,000001",
                               "123456789012345678901234",
                               "1e5",
                               "5.",
                               ".5",
                               "-,5",
                               "99999999999999,99"};
  // Reused for all 760 combinations, so ConvertStartText has to replace the old content each time;
  // a leftover from the previous text would show up as a difference.
  std::string alone;
  for (const char* separator : {",", "."}) {
    SetSystemDecimalSeparator(separator);
    for (const AktCBEintraegeDType& pair : pairs)
      for (const char* text : texts)
        for (int decimals : {0, 2, 4, 9}) {
          // The window leaves its field alone when a unit is missing; the batch has no field to
          // keep, so that case must come out as an empty text.
          const ConversionUpdate window = ConvertStartToTarget(text, pair, "2,5", decimals);
          ConvertStartText(text, StartToTargetWay(pair), "2,5", decimals, alone);
          EXPECT_EQ(alone, window.outputText.value_or("")) << pair.Startgroesse << " '" << text << "' " << decimals;
        }
  }
}
