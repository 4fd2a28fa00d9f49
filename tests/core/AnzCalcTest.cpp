#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numbers/NumberRules.h"
#include "vacuum/CalcAnz.h"

using namespace fenwold;

namespace {

class AnzCalc : public ::testing::Test {
 protected:
  void SetUp() override { SetSystemDecimalSeparator(","); }
  void TearDown() override { SetSystemDecimalSeparator(","); }

  // The worked example: 10 kg, safety 2, 50 mm, friction 0,5, -0,6 bar, 1 m/s².
  static AnzInputs Example() { return {"10", "kg", "2", "50", "mm", "0,5", "-0,6", "bar", "1", "m/s²"}; }
};

TEST_F(AnzCalc, CountsAreRoundedUpFromTheWorkedExample)
{
  struct Case {
    const char* what;
    void (*change)(AnzInputs&);
    const char* horizontal;
    const char* vertical;
  };
  const Case cases[] = {
      {"50 mm: 2.0046 and 4.0092", [](AnzInputs&) {}, "3", "5"},
      // The diameter page's rounded answer for one cup; the tiny excess adds a cup.
      {"70,7915 mm: 1.0000006", [](AnzInputs& in) { in.Ed_AnzInputSize = "70,7915"; }, "2", "3"},
      {"area of 50 mm",
       [](AnzInputs& in) {
         in.Ed_AnzInputSize = "1963,4954";
         in.CB_AnzInputSize = "mm²";
       },
       "3", "5"},
      {"mass in g",
       [](AnzInputs& in) {
         in.Ed_AnzInputMasse = "10000";
         in.CB_AnzInputMasse = "g";
       },
       "3", "5"},
      {"vacuum in mbar",
       [](AnzInputs& in) {
         in.Ed_AnzInputDruck = "-600";
         in.CB_AnzInputDruck = "mbar";
       },
       "3", "5"},
      {"positive vacuum", [](AnzInputs& in) { in.Ed_AnzInputDruck = "0,6"; }, "3", "5"},
      {"vacuum -0,9 bar is still valid", [](AnzInputs& in) { in.Ed_AnzInputDruck = "-0,9"; }, "2", "3"},
      {"diameter 2 in",
       [](AnzInputs& in) {
         in.Ed_AnzInputSize = "2";
         in.CB_AnzInputSize = "in";
       },
       "2", "4"},
      {"area 2 in²",
       [](AnzInputs& in) {
         in.Ed_AnzInputSize = "2";
         in.CB_AnzInputSize = "in²";
       },
       "4", "7"},
      {"mass 10 lbs",
       [](AnzInputs& in) {
         in.Ed_AnzInputMasse = "10";
         in.CB_AnzInputMasse = "lbs";
       },
       "1", "2"},
      {"acceleration 10 ft/s²",
       [](AnzInputs& in) {
         in.Ed_AnzInputBesch = "10";
         in.CB_AnzInputBesch = "ft/s²";
       },
       "3", "6"},
      {"friction 2 is valid", [](AnzInputs& in) { in.Ed_AnzInputReib = "2"; }, "2", "1"},
  };
  for (const Case& c : cases) {
    AnzInputs in = Example();
    c.change(in);
    const AnzResults r = CalcAnz(in);
    EXPECT_FALSE(r.status.stopped) << c.what;
    EXPECT_EQ(r.status.code, "000000") << c.what;
    EXPECT_EQ(r.Ed_AnzResHorz.text, c.horizontal) << c.what;
    EXPECT_EQ(r.Ed_AnzResVert.text, c.vertical) << c.what;
    // A count is its own tooltip: no decimals, no rounding.
    EXPECT_EQ(r.Ed_AnzResHorz.tooltip, c.horizontal) << c.what;
    EXPECT_EQ(r.Ed_AnzResVert.tooltip, c.vertical) << c.what;
  }
}

TEST_F(AnzCalc, InvalidInputsAreMarkedAndShowNoCount)
{
  struct Case {
    const char* what;
    void (*change)(AnzInputs&);
    const char* code;
  };
  const Case cases[] = {
      // This page stops at 0.901 bar where the others go up to 0.981.
      {"vacuum -0,95 bar", [](AnzInputs& in) { in.Ed_AnzInputDruck = "-0,95"; }, "100000"},
      {"vacuum -0,09 bar", [](AnzInputs& in) { in.Ed_AnzInputDruck = "-0,09"; }, "100000"},
      {"size 0", [](AnzInputs& in) { in.Ed_AnzInputSize = "0"; }, "010000"},
      {"size not a number", [](AnzInputs& in) { in.Ed_AnzInputSize = "abc"; }, "010000"},
      {"mass 0", [](AnzInputs& in) { in.Ed_AnzInputMasse = "0"; }, "001000"},
      {"safety factor 0", [](AnzInputs& in) { in.Ed_AnzInputSich = "0"; }, "000100"},
      {"friction 2,01", [](AnzInputs& in) { in.Ed_AnzInputReib = "2,01"; }, "000010"},
      {"friction 0,009", [](AnzInputs& in) { in.Ed_AnzInputReib = "0,009"; }, "000010"},
      {"acceleration 0", [](AnzInputs& in) { in.Ed_AnzInputBesch = "0"; }, "000001"},
      {"everything", [](AnzInputs& in) { in = {"0", "kg", "0", "0", "mm", "5", "0", "bar", "-1", "m/s²"}; }, "111111"},
  };
  for (const Case& c : cases) {
    AnzInputs in = Example();
    c.change(in);
    const AnzResults r = CalcAnz(in);
    EXPECT_FALSE(r.status.stopped) << c.what;
    EXPECT_EQ(r.status.code, c.code) << c.what;
    EXPECT_EQ(r.Ed_AnzResHorz.text, "---") << c.what;
    EXPECT_EQ(r.Ed_AnzResHorz.tooltip, "") << c.what;
    EXPECT_EQ(r.Ed_AnzResVert.text, "---") << c.what;
    EXPECT_EQ(r.Ed_AnzResVert.tooltip, "") << c.what;
  }
}

TEST_F(AnzCalc, ABlankInputLeavesThePageAlone)
{
  // At start the size field is empty, so the page keeps its initial results.
  AnzInputs start = Example();
  start.Ed_AnzInputSize = "";
  EXPECT_TRUE(CalcAnz(start).status.stopped);
  for (std::string AnzInputs::*field :
       {&AnzInputs::Ed_AnzInputMasse, &AnzInputs::Ed_AnzInputSich, &AnzInputs::Ed_AnzInputReib,
        &AnzInputs::Ed_AnzInputDruck, &AnzInputs::Ed_AnzInputBesch}) {
    AnzInputs in = Example();
    in.*field = " \t ";
    EXPECT_TRUE(CalcAnz(in).status.stopped);
  }
}

TEST_F(AnzCalc, CountsBeyondThe32BitRangeShowNoResult)
{
  AnzInputs tinyCup = Example();
  tinyCup.Ed_AnzInputSize = "0,0001";
  const AnzResults tiny = CalcAnz(tinyCup);
  EXPECT_EQ(tiny.status.code, "000000");
  EXPECT_EQ(tiny.Ed_AnzResHorz.text, "---");
  EXPECT_EQ(tiny.Ed_AnzResVert.text, "---");

  AnzInputs hugeMass = Example();
  hugeMass.Ed_AnzInputMasse = "1" + std::string(308, '0');  // the count overflows to infinity
  EXPECT_EQ(CalcAnz(hugeMass).Ed_AnzResHorz.text, "---");

  AnzInputs hugeCup = Example();
  hugeCup.Ed_AnzInputMasse = hugeMass.Ed_AnzInputMasse;
  hugeCup.Ed_AnzInputSize = "1" + std::string(300, '0');  // infinity over infinity
  EXPECT_EQ(CalcAnz(hugeCup).Ed_AnzResVert.text, "---");
}

TEST_F(AnzCalc, CupCountRoundsUpAnyExcessWithin32Bits)
{
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {2, "2"},
      {2.0046, "3"},
      {1.0000006, "2"},
      {2147483646.5, "2147483647"},
      {2147483647, "2147483647"},
      {2147483647.5, "---"},
      {1e300, "---"},
      {std::numeric_limits<double>::infinity(), "---"},
      {std::numeric_limits<double>::quiet_NaN(), "---"},
  };
  for (const auto& c : cases) EXPECT_EQ(CupCountField(c.x).text, c.text) << c.x;
}

}  // namespace
