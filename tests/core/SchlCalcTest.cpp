/*
 * Checks CalcSchl, which turns a length, a flow and a velocity into a diameter and also picks a
 * generator from the velocity. The page tests run under both decimal separators. The last test
 * goes the opposite way, from a generator's name to a typical velocity, and needs no page.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CalcCase.h"
#include "SeparatorFixture.h"
#include "vacuum/CalcSchl.h"

using namespace fenwold;
using enum calc::SchlIn;
using enum calc::SchlOut;

namespace {

SchlTexts Page(const std::vector<std::string>& flat)
{
  return test_support::PageTexts<SchlTexts>(calc::PageId::Schl, flat);
}
// The first digit stands for the velocity, the second for the length and the third for the flow,
// with 1 for invalid. A flow of 0 with a velocity of -5 therefore gives "101".
std::string Code(const SchlOutcome& r)
{
  return test_support::CodeOf(calc::PageId::Schl, r.valid);
}

class SchlCalc : public test_support::BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, SchlCalc, ::testing::Values(",", "."));

TEST_P(SchlCalc, WorkedExamples)
{
  struct Case {
    std::vector<std::string> page;
    const char* code;
    const char* diameter;  // 4 decimals
  };
  // At 1 m the diameter is that of the plain cross-section: 6 m³/h at 30 m/s needs 8,4104 mm. Each
  // doubling of the length multiplies it by 1,19, so 2 m gives 10,0084 and 4 m gives 11,91.
  const Case cases[] = {
      {{"0", "m", "0", "l/min", "60", "mm"}, "011", "---"},        // the page's defaults
      {{"2", "m", "100", "l/min", "30", "mm"}, "000", "10,0084"},  // 100 l/min is 6 m³/h
      {{"1", "m", "100", "l/min", "30", "mm"}, "000", "8,4104"},
      {{"4", "m", "100", "l/min", "30", "mm"}, "000", "11,91"},
      {{"0,5", "m", "100", "l/min", "30", "mm"}, "000", "7,0676"},
      {{"2", "m", "100", "l/min", "30", "in"}, "000", "0,394"},
      {{"2000", "mm", "6", "m³/h", "30", "mm"}, "000", "10,0084"},
      {{"2", "m", "0", "CFM", "-5", "mm"}, "101", "---"},
      {{"-1", "ft", "100", "l/min", "30", "mm"}, "010", "---"},
  };
  for (const Case& c : cases) {
    SchlTexts page = Page(c.page);
    // Unit texts pass through local as well; they hold no comma and stay unchanged.
    for (std::string& text : page.text) text = local(text);
    const SchlOutcome r = CalcSchl(page, 4);
    const std::string what = test_support::Described(c.page);
    EXPECT_EQ(Code(r), c.code) << what;
    EXPECT_EQ(r.results[Diameter].text, local(c.diameter)) << what;
  }
  EXPECT_EQ(CalcSchl(Page({"2", "m", "100", "l/min", "30", "mm"}), 4).results[Diameter].tooltip,
            local("10,00842567068"));
}

// The generator selection follows the velocity even when another input is
// invalid; a velocity that is not positive leaves it alone.
TEST_P(SchlCalc, GeneratorBandOfTheVelocity)
{
  struct Case {
    const char* velocity;
    std::optional<VakErzeuger> generator;
  };
  // The upper ends belong to their band: 35 is still ejektor and 70 still pumpe. Outside the bands
  // a positive velocity gives none, which is a selection of its own, while nullopt means that no
  // selection is made.
  const Case cases[] = {
      {"30", VakErzeuger::ejektor},  {"20", VakErzeuger::ejektor},
      {"35", VakErzeuger::ejektor},  {"35,5", VakErzeuger::geblaese},
      {"50", VakErzeuger::geblaese}, {"60", VakErzeuger::pumpe},
      {"70", VakErzeuger::pumpe},    {"70,5", VakErzeuger::none},
      {"19", VakErzeuger::none},     {"0", std::nullopt},
      {"-30", std::nullopt},
  };
  for (const Case& c : cases) {
    // The length of 0 is invalid on purpose, so the generator has to come from the velocity alone.
    const SchlOutcome r = CalcSchl(Page({"0", "m", "100", "l/min", local(c.velocity), "mm"}), 4);
    const std::optional<std::int32_t> want =
        c.generator ? std::optional(static_cast<std::int32_t>(*c.generator)) : std::nullopt;
    EXPECT_EQ(r.generator, want) << c.velocity;
  }
  // A blank velocity stops the page before a generator is chosen, unlike 0 or -30, which are read
  // and then rejected.
  EXPECT_EQ(CalcSchl(Page({"2", "m", "100", "l/min", " ", "mm"}), 4).generator, std::nullopt);
  EXPECT_TRUE(CalcSchl(Page({"2", "m", "100", "l/min", " ", "mm"}), 4).stopped);
}

// The velocities fit the bands above: 30 lies in ejektor, 40 in geblaese and 60 in pumpe. Names
// must match exactly, so "pumpe" in lower case gives an empty text.
TEST(SchlGenerator, TypicalVelocityByGermanName)
{
  EXPECT_EQ(GeneratorVelocityText("Ejektor"), "30");
  EXPECT_EQ(GeneratorVelocityText("Gebläse"), "40");
  EXPECT_EQ(GeneratorVelocityText("Pumpe"), "60");
  for (const char* other : {" ", "", "Ejector", "pumpe"}) EXPECT_EQ(GeneratorVelocityText(other), "") << other;
}

}  // namespace
