/*
 * Checks the hose calculation, which finds a diameter from length, volume flow and air velocity
 * and picks the vacuum generator that suits the velocity. The worked examples compare status code
 * and result text, once per decimal separator. The generator has its own test because it is picked
 * even where the length is invalid. The last test covers the lookup from a generator's name to its
 * typical velocity.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SeparatorFixture.h"
#include "vacuum/CalcSchl.h"

using namespace fenwold;

namespace {

class VacuumSchl : public test_support::BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, VacuumSchl, ::testing::Values(",", "."));

struct SchlCase {
  SchlInputs page;
  const char* code;
  const char* result;  // 4 decimals
};

TEST_P(VacuumSchl, WorkedExamples)
{
  // A 1 in the code marks an invalid field, in the order velocity, length, flow: 0 m and 0 l/min
  // at velocity 60 give 011. At 30 m/s, 100 l/min through 1 m needs 8.4104 mm; each doubling of
  // the length multiplies that by 1.19, so 2 m gives 10.0084.
  const SchlCase cases[] = {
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
  for (const SchlCase& c : cases) {
    SchlInputs page = c.page;
    for (std::string* text : {&page.Ed_SchlInputLng, &page.Ed_SchlInputVerm, &page.Ed_SchlInputGeschw})
      *text = local(*text);
    const SchlResults r = CalcSchl(page, 4);
    EXPECT_EQ(r.status.code, c.code) << c.page.Ed_SchlInputLng << " " << c.page.CB_SchlInputLng;
    EXPECT_EQ(r.Ed_SchlResult.text, local(c.result)) << c.page.Ed_SchlInputLng << " " << c.page.CB_SchlInputLng;
  }
  // The tooltip carries more digits than the four decimals asked for in the field.
  EXPECT_EQ(CalcSchl({"2", "m", "100", "l/min", "30", "mm"}, 4).Ed_SchlResult.tooltip, local("10,00842567068"));
}

// The generator selection follows the velocity even when another input is
// invalid; a velocity that is not positive leaves it alone.
TEST_P(VacuumSchl, GeneratorBandOfTheVelocity)
{
  struct Case {
    const char* velocity;
    std::optional<VakErzeuger> generator;
  };
  // An upper limit belongs to its own band: 35 is still ejektor, 35,5 already geblaese. The value
  // none is a selection too, made for 19 or 70,5, while nullopt means that no selection is made.
  const Case cases[] = {
      {"30", VakErzeuger::ejektor},  {"20", VakErzeuger::ejektor},
      {"35", VakErzeuger::ejektor},  {"35,5", VakErzeuger::geblaese},
      {"50", VakErzeuger::geblaese}, {"60", VakErzeuger::pumpe},
      {"70", VakErzeuger::pumpe},    {"70,5", VakErzeuger::none},
      {"19", VakErzeuger::none},     {"0", std::nullopt},
      {"-30", std::nullopt},
  };
  for (const Case& c : cases) {
    // The length 0 is invalid here, so the generator can't hang on a computed diameter.
    const SchlResults r = CalcSchl({"0", "m", "100", "l/min", local(c.velocity), "mm"}, 4);
    EXPECT_EQ(r.CB_VakErzeuger, c.generator) << c.velocity;
  }
  EXPECT_EQ(CalcSchl({"2", "m", "100", "l/min", " ", "mm"}, 4).CB_VakErzeuger, std::nullopt);
  EXPECT_TRUE(CalcSchl({"2", "m", "100", "l/min", " ", "mm"}, 4).status.stopped);
}

TEST(VacuumGenerator, TypicalVelocityByGermanName)
{
  EXPECT_EQ(GeneratorVelocityText("Ejektor"), "30");
  EXPECT_EQ(GeneratorVelocityText("Gebläse"), "40");
  EXPECT_EQ(GeneratorVelocityText("Pumpe"), "60");
  // Names match exactly: the lower-case pumpe finds nothing.
  for (const char* other : {" ", "", "Ejector", "pumpe"}) EXPECT_EQ(GeneratorVelocityText(other), "") << other;
}

}  // namespace
