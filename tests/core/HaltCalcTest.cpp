#include "vacuum/CalcHalt.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/NumberRules.h"

using namespace fenwold;

namespace {

class HaltCalc : public ::testing::Test {
protected:
  void SetUp() override { SetSystemDecimalSeparator(","); }
  void TearDown() override { SetSystemDecimalSeparator(","); }

  // The worked example: 10 kg, 1 m/s², friction 0,5, safety 2, all in N,
  // 4 decimals chosen.
  static HaltInput Example() { return {"10", "kg", "1", "m/s²", "0,5", "2", "N", "N", "N", 4}; }
};

TEST_F(HaltCalc, ForcesOfTheThreeLoadCases)
{
  struct Case {
    const char* what;
    void (*change)(HaltInput&);
    ResultField force1, force2, force3;
  };
  const Case cases[] = {
    {"worked example", [](HaltInput&) {}, {"216,2", "216,2"}, {"236,2", "236,2"}, {"432,4", "432,4"}},
    // Only the converted result changes; the tooltip keeps the full value.
    {"load case II in lbf", [](HaltInput& in) { in.CB_HaltRes2 = "lbf"; },
     {"216,2", "216,2"}, {"53,1", "53,09987236022"}, {"432,4", "432,4"}},
    // At most 2 decimals even though 4 are chosen.
    {"2 decimals at most", [](HaltInput& in) { in = {"1", "kg", "1", "m/s²", "0,3", "1", "N", "N", "N", 4}; },
     {"10,81", "10,81"}, {"13,14", "13,1433333333333"}, {"36,03", "36,0333333333333"}},
    {"fewer decimals chosen", [](HaltInput& in) { in = {"1", "kg", "1", "m/s²", "0,3", "1", "N", "N", "N", 1}; },
     {"10,8", "10,81"}, {"13,1", "13,1433333333333"}, {"36", "36,0333333333333"}},
    {"imperial inputs",
     [](HaltInput& in) { in = {"10", "lbs", "10", "ft/s²", "0,5", "2", "N", "N", "N", 4}; },
     {"116,65", "116,64571872"}, {"144,3", "144,29668704"}, {"233,29", "233,29143744"}},
    {"mass in g", [](HaltInput& in) { in.Ed_HaltInputMasse = "10000"; in.CB_HaltInputMasse = "g"; },
     {"216,2", "216,2"}, {"236,2", "236,2"}, {"432,4", "432,4"}},
    {"friction 2 is valid", [](HaltInput& in) { in.Ed_HaltInputReib = "2"; },
     {"216,2", "216,2"}, {"206,2", "206,2"}, {"108,1", "108,1"}},
  };
  for (const Case& c : cases) {
    HaltInput in = Example();
    c.change(in);
    const HaltResult r = CalcHalt(in);
    EXPECT_FALSE(r.status.stopped) << c.what;
    EXPECT_EQ(r.status.code, "0000") << c.what;
    for (const auto& [got, want] : {std::pair{r.Ed_HaltRes1, c.force1}, std::pair{r.Ed_HaltRes2, c.force2},
                                    std::pair{r.Ed_HaltRes3, c.force3}}) {
      EXPECT_EQ(got.text, want.text) << c.what;
      EXPECT_EQ(got.tooltip, want.tooltip) << c.what;
    }
  }
}

TEST_F(HaltCalc, InvalidInputsAreMarkedAndShowNoForce)
{
  struct Case {
    const char* what;
    void (*change)(HaltInput&);
    const char* code;
  };
  const Case cases[] = {
    {"defaults: mass 0", [](HaltInput& in) { in.Ed_HaltInputMasse = "0"; }, "1000"},
    // 0,04 g is 0 kg once the gram conversion rounds to 4 decimals.
    {"mass 0,04 g", [](HaltInput& in) { in.Ed_HaltInputMasse = "0,04"; in.CB_HaltInputMasse = "g"; }, "1000"},
    {"safety factor 0", [](HaltInput& in) { in.Ed_HaltInputSich = "0"; }, "0100"},
    {"friction 2,01", [](HaltInput& in) { in.Ed_HaltInputReib = "2,01"; }, "0010"},
    {"friction 0,009", [](HaltInput& in) { in.Ed_HaltInputReib = "0,009"; }, "0010"},
    {"acceleration 0", [](HaltInput& in) { in.Ed_HaltInputBesch = "0"; }, "0001"},
    {"everything", [](HaltInput& in) { in = {"x", "kg", "-1", "m/s²", "3", "-2", "N", "N", "N", 4}; }, "1111"},
  };
  for (const Case& c : cases) {
    HaltInput in = Example();
    c.change(in);
    const HaltResult r = CalcHalt(in);
    EXPECT_FALSE(r.status.stopped) << c.what;
    EXPECT_EQ(r.status.code, c.code) << c.what;
    for (const ResultField& field : {r.Ed_HaltRes1, r.Ed_HaltRes2, r.Ed_HaltRes3}) {
      EXPECT_EQ(field.text, "---") << c.what;
      EXPECT_EQ(field.tooltip, "") << c.what;
    }
  }
}

TEST_F(HaltCalc, ABlankInputLeavesThePageAlone)
{
  for (std::string HaltInput::*field : {&HaltInput::Ed_HaltInputMasse, &HaltInput::Ed_HaltInputBesch,
                                        &HaltInput::Ed_HaltInputReib, &HaltInput::Ed_HaltInputSich}) {
    HaltInput in = Example();
    in.*field = "  ";
    EXPECT_TRUE(CalcHalt(in).status.stopped);
  }
}

}  // namespace
