/*
 * Runs CalcHalt on a page of nine texts and compares the three forces, each as shown text and as
 * tooltip. A table row starts from one valid page, changes it through a small function and lists
 * what must come out, so most rows test one departure from known good input. Validity is compared
 * as a string of digits in which 1 marks an invalid input. The decimal separator is shared state
 * outside the tests, so the fixture sets it to a comma before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcCase.h"
#include "numbers/NumberRules.h"
#include "vacuum/CalcHalt.h"

using namespace fenwold;
using enum calc::HaltIn;
using enum calc::HaltOut;

namespace {

// The order of flat is mass and its unit, acceleration and its unit, friction, safety factor, then
// one result unit for each load case.
HaltTexts Page(const std::vector<std::string>& flat)
{
  return test_support::PageTexts<HaltTexts>(calc::PageId::Halt, flat);
}
// The digits stand for mass, safety factor, friction and acceleration, which is not the order of
// the page texts.
std::string Code(const HaltOutcome& r)
{
  return test_support::CodeOf(calc::PageId::Halt, r.valid);
}

class HaltCalc : public ::testing::Test {
 protected:
  void SetUp() override { SetSystemDecimalSeparator(","); }
  void TearDown() override { SetSystemDecimalSeparator(","); }

  // The worked example: 10 kg, 1 m/s², friction 0,5, safety 2, all in N.
  static HaltTexts Example() { return Page({"10", "kg", "1", "m/s²", "0,5", "2", "N", "N", "N"}); }
};

TEST_F(HaltCalc, ForcesOfTheThreeLoadCases)
{
  struct Case {
    const char* what;
    // A plain function pointer, so a row's lambda cannot capture anything; it edits the page in
    // place.
    void (*change)(HaltTexts&);
    std::int32_t decimals;
    ResultField force1, force2, force3;
  };
  // With 9,81 for gravity the example gives 10 * (9,81 + 1) * 2 = 216,2 for case I, 10 * (9,81 + 1
  // / 0,5) * 2 = 236,2 for case II and 10 / 0,5 * (9,81 + 1) * 2 = 432,4 for case III.
  const Case cases[] = {
      {"worked example", [](HaltTexts&) {}, 4, {"216,2", "216,2"}, {"236,2", "236,2"}, {"432,4", "432,4"}},
      // Only the converted result changes; the tooltip keeps the full value.
      {"load case II in lbf",
       [](HaltTexts& in) { in.resultUnit[Case2] = "lbf"; },
       4,
       {"216,2", "216,2"},
       {"53,1", "53,09987236022"},
       {"432,4", "432,4"}},
      // At most 2 decimals even though 4 are chosen.
      {"2 decimals at most",
       [](HaltTexts& in) {
         in = Page({"1", "kg", "1", "m/s²", "0,3", "1", "N", "N", "N"});
       },
       4,
       {"10,81", "10,81"},
       {"13,14", "13,1433333333333"},
       {"36,03", "36,0333333333333"}},
      {"fewer decimals chosen",
       [](HaltTexts& in) {
         in = Page({"1", "kg", "1", "m/s²", "0,3", "1", "N", "N", "N"});
       },
       1,
       {"10,8", "10,81"},
       {"13,1", "13,1433333333333"},
       {"36", "36,0333333333333"}},
      {"imperial inputs",
       [](HaltTexts& in) {
         in = Page({"10", "lbs", "10", "ft/s²", "0,5", "2", "N", "N", "N"});
       },
       4,
       {"116,65", "116,64571872"},
       {"144,3", "144,29668704"},
       {"233,29", "233,29143744"}},
      {"mass in g",
       [](HaltTexts& in) {
         // 10000 g is 10 kg again, so the forces must equal those of the worked example.
         in.text[Mass] = "10000";
         in.unit[Mass] = "g";
       },
       4,
       {"216,2", "216,2"},
       {"236,2", "236,2"},
       {"432,4", "432,4"}},
      {"friction 2 is valid",
       [](HaltTexts& in) { in.text[Friction] = "2"; },
       4,
       {"216,2", "216,2"},
       {"206,2", "206,2"},
       {"108,1", "108,1"}},
  };
  for (const Case& c : cases) {
    HaltTexts in = Example();
    c.change(in);
    const HaltOutcome r = CalcHalt(in, c.decimals);
    EXPECT_FALSE(r.stopped) << c.what;
    EXPECT_EQ(Code(r), "0000") << c.what;
    for (const auto& [got, want] : {std::pair{r.results[Case1], c.force1}, std::pair{r.results[Case2], c.force2},
                                    std::pair{r.results[Case3], c.force3}}) {
      EXPECT_EQ(got.text, want.text) << c.what;
      EXPECT_EQ(got.tooltip, want.tooltip) << c.what;
    }
  }
}

// One invalid input is enough to blank all three forces, yet stopped stays false: the calculation
// ran and marked the input.
TEST_F(HaltCalc, InvalidInputsAreMarkedAndShowNoForce)
{
  struct Case {
    const char* what;
    void (*change)(HaltTexts&);
    const char* code;
  };
  const Case cases[] = {
      {"defaults: mass 0", [](HaltTexts& in) { in.text[Mass] = "0"; }, "1000"},
      // 0,04 g is 0 kg once the gram conversion rounds to 4 decimals.
      {"mass 0,04 g",
       [](HaltTexts& in) {
         in.text[Mass] = "0,04";
         in.unit[Mass] = "g";
       },
       "1000"},
      {"safety factor 0", [](HaltTexts& in) { in.text[Safety] = "0"; }, "0100"},
      {"friction 2,01", [](HaltTexts& in) { in.text[Friction] = "2,01"; }, "0010"},
      {"friction 0,009", [](HaltTexts& in) { in.text[Friction] = "0,009"; }, "0010"},
      {"acceleration 0", [](HaltTexts& in) { in.text[Acceleration] = "0"; }, "0001"},
      {"everything",
       [](HaltTexts& in) {
         in = Page({"x", "kg", "-1", "m/s²", "3", "-2", "N", "N", "N"});
       },
       "1111"},
  };
  for (const Case& c : cases) {
    HaltTexts in = Example();
    c.change(in);
    const HaltOutcome r = CalcHalt(in, 4);
    EXPECT_FALSE(r.stopped) << c.what;
    EXPECT_EQ(Code(r), c.code) << c.what;
    for (const ResultField& field : {r.results[Case1], r.results[Case2], r.results[Case3]}) {
      EXPECT_EQ(field.text, "---") << c.what;
      EXPECT_EQ(field.tooltip, "") << c.what;
    }
  }
}

// Inputs near the end of the double range overflow the formulas; the result
// fields then show no result instead of "INF" or "NAN".
TEST_F(HaltCalc, OverflowingResultsShowNoResult)
{
  // 9e300 is still a finite double, but the product of two such values is not.
  const std::string huge = "9" + std::string(300, '0');
  const HaltOutcome halt = CalcHalt(Page({huge, "kg", huge, "m/s²", "0,5", "2", "N", "N", "N"}), 4);
  ASSERT_FALSE(halt.stopped);
  EXPECT_TRUE(halt.AllValid());  // every input is valid: only the result overflows
  for (const ResultField& field : halt.results) {
    EXPECT_EQ(field.text, "---");
    EXPECT_EQ(field.tooltip, "");
  }
}

// Two spaces count as blank, and one blank text among valid ones must stop the calculation.
TEST_F(HaltCalc, ABlankInputLeavesThePageAlone)
{
  // The bound comes from the type, so an input text added to HaltTexts is tested as well.
  for (std::size_t field = 0; field < HaltTexts().text.size(); ++field) {
    HaltTexts in = Example();
    in.text.items[field] = "  ";
    EXPECT_TRUE(CalcHalt(in, 4).stopped) << field;
  }
}

}  // namespace
