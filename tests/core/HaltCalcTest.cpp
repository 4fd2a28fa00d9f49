#include <gtest/gtest.h>

#include <string>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHalt.h"

using namespace fenwold;

namespace {

class HaltCalc : public ::testing::Test {
 protected:
  void SetUp() override { SetSystemDecimalSeparator(","); }
  void TearDown() override { SetSystemDecimalSeparator(","); }

  // The worked example: 10 kg, 1 m/s², friction 0,5, safety 2, all in N.
  static HaltInputs Example() { return {"10", "kg", "1", "m/s²", "0,5", "2", "N", "N", "N"}; }
};

TEST_F(HaltCalc, ForcesOfTheThreeLoadCases)
{
  struct Case {
    const char* what;
    void (*change)(HaltInputs&);
    std::int32_t decimals;
    ResultField force1, force2, force3;
  };
  const Case cases[] = {
      {"worked example", [](HaltInputs&) {}, 4, {"216,2", "216,2"}, {"236,2", "236,2"}, {"432,4", "432,4"}},
      // Only the converted result changes; the tooltip keeps the full value.
      {"load case II in lbf",
       [](HaltInputs& in) { in.CB_HaltRes2 = "lbf"; },
       4,
       {"216,2", "216,2"},
       {"53,1", "53,09987236022"},
       {"432,4", "432,4"}},
      // At most 2 decimals even though 4 are chosen.
      {"2 decimals at most",
       [](HaltInputs& in) { in = {"1", "kg", "1", "m/s²", "0,3", "1", "N", "N", "N"}; },
       4,
       {"10,81", "10,81"},
       {"13,14", "13,1433333333333"},
       {"36,03", "36,0333333333333"}},
      {"fewer decimals chosen",
       [](HaltInputs& in) { in = {"1", "kg", "1", "m/s²", "0,3", "1", "N", "N", "N"}; },
       1,
       {"10,8", "10,81"},
       {"13,1", "13,1433333333333"},
       {"36", "36,0333333333333"}},
      {"imperial inputs",
       [](HaltInputs& in) { in = {"10", "lbs", "10", "ft/s²", "0,5", "2", "N", "N", "N"}; },
       4,
       {"116,65", "116,64571872"},
       {"144,3", "144,29668704"},
       {"233,29", "233,29143744"}},
      {"mass in g",
       [](HaltInputs& in) {
         in.Ed_HaltInputMasse = "10000";
         in.CB_HaltInputMasse = "g";
       },
       4,
       {"216,2", "216,2"},
       {"236,2", "236,2"},
       {"432,4", "432,4"}},
      {"friction 2 is valid",
       [](HaltInputs& in) { in.Ed_HaltInputReib = "2"; },
       4,
       {"216,2", "216,2"},
       {"206,2", "206,2"},
       {"108,1", "108,1"}},
  };
  for (const Case& c : cases) {
    HaltInputs in = Example();
    c.change(in);
    const HaltResults r = CalcHalt(in, c.decimals);
    EXPECT_FALSE(r.status.stopped) << c.what;
    EXPECT_EQ(r.status.code, "0000") << c.what;
    for (const auto& [got, want] :
         {std::pair{r.Ed_HaltRes1, c.force1}, std::pair{r.Ed_HaltRes2, c.force2}, std::pair{r.Ed_HaltRes3, c.force3}}) {
      EXPECT_EQ(got.text, want.text) << c.what;
      EXPECT_EQ(got.tooltip, want.tooltip) << c.what;
    }
  }
}

TEST_F(HaltCalc, InvalidInputsAreMarkedAndShowNoForce)
{
  struct Case {
    const char* what;
    void (*change)(HaltInputs&);
    const char* code;
  };
  const Case cases[] = {
      {"defaults: mass 0", [](HaltInputs& in) { in.Ed_HaltInputMasse = "0"; }, "1000"},
      // 0,04 g is 0 kg once the gram conversion rounds to 4 decimals.
      {"mass 0,04 g",
       [](HaltInputs& in) {
         in.Ed_HaltInputMasse = "0,04";
         in.CB_HaltInputMasse = "g";
       },
       "1000"},
      {"safety factor 0", [](HaltInputs& in) { in.Ed_HaltInputSich = "0"; }, "0100"},
      {"friction 2,01", [](HaltInputs& in) { in.Ed_HaltInputReib = "2,01"; }, "0010"},
      {"friction 0,009", [](HaltInputs& in) { in.Ed_HaltInputReib = "0,009"; }, "0010"},
      {"acceleration 0", [](HaltInputs& in) { in.Ed_HaltInputBesch = "0"; }, "0001"},
      {"everything", [](HaltInputs& in) { in = {"x", "kg", "-1", "m/s²", "3", "-2", "N", "N", "N"}; }, "1111"},
  };
  for (const Case& c : cases) {
    HaltInputs in = Example();
    c.change(in);
    const HaltResults r = CalcHalt(in, 4);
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
  for (std::string HaltInputs::*field : {&HaltInputs::Ed_HaltInputMasse, &HaltInputs::Ed_HaltInputBesch,
                                         &HaltInputs::Ed_HaltInputReib, &HaltInputs::Ed_HaltInputSich}) {
    HaltInputs in = Example();
    in.*field = "  ";
    EXPECT_TRUE(CalcHalt(in, 4).status.stopped);
  }
}

}  // namespace
