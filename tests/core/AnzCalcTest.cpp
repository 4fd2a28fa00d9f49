#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "CalcCase.h"
#include "numbers/NumberRules.h"
#include "vacuum/CalcAnz.h"

using namespace fenwold;
using enum calc::AnzIn;
using enum calc::AnzOut;

namespace {

// The list follows the page's input order, with a unit only after inputs that have a unit box.
// Safety and friction have none, so the six inputs take ten texts.
AnzTexts Page(const std::vector<std::string>& flat)
{
  return test_support::PageTexts<AnzTexts>(calc::PageId::Anz, flat);
}
// Each digit stands at its input's validityPosition, not at its place in the input list: mass
// comes first in Example but third in the code, so a bad mass reads 001000.
std::string Code(const AnzOutcome& r)
{
  return test_support::CodeOf(calc::PageId::Anz, r.valid);
}

class AnzCalc : public ::testing::Test {
 protected:
  // The separator is state outside the fixture and the texts below use decimal commas, so it is
  // set before each test and again afterwards for whatever runs next.
  void SetUp() override { SetSystemDecimalSeparator(","); }
  void TearDown() override { SetSystemDecimalSeparator(","); }

  // The worked example: 10 kg, safety 2, 50 mm, friction 0,5, -0,6 bar, 1 m/s².
  static AnzTexts Example() { return Page({"10", "kg", "2", "50", "mm", "0,5", "-0,6", "bar", "1", "m/s²"}); }
};

TEST_F(AnzCalc, CountsAreRoundedUpFromTheWorkedExample)
{
  struct Case {
    const char* what;
    // A plain function pointer accepts only lambdas without captures, so a row works on just the
    // texts passed to it.
    void (*change)(AnzTexts&);
    const char* horizontal;
    const char* vertical;
  };
  const Case cases[] = {
      {"50 mm: 2.0046 and 4.0092", [](AnzTexts&) {}, "3", "5"},
      // The diameter page's rounded answer for one cup; the tiny excess adds a cup.
      {"70,7915 mm: 1.0000006", [](AnzTexts& in) { in.text[Size] = "70,7915"; }, "2", "3"},
      {"area of 50 mm",
       [](AnzTexts& in) {
         // A 50 mm circle has π/4 · 50² = 1963,4954 mm², so the counts must equal those of the
         // first row.
         in.text[Size] = "1963,4954";
         in.unit[Size] = "mm²";
       },
       "3", "5"},
      {"mass in g",
       [](AnzTexts& in) {
         in.text[Mass] = "10000";
         in.unit[Mass] = "g";
       },
       "3", "5"},
      {"vacuum in mbar",
       [](AnzTexts& in) {
         in.text[Vacuum] = "-600";
         in.unit[Vacuum] = "mbar";
       },
       "3", "5"},
      {"positive vacuum", [](AnzTexts& in) { in.text[Vacuum] = "0,6"; }, "3", "5"},
      {"vacuum -0,9 bar is still valid", [](AnzTexts& in) { in.text[Vacuum] = "-0,9"; }, "2", "3"},
      {"diameter 2 in",
       [](AnzTexts& in) {
         // 2 in is 50.8 mm, and the count falls as the cup's area grows: 2.0046 · (50 / 50.8)² is
         // about 1.94 and 4.0092 shrinks to about 3.88.
         in.text[Size] = "2";
         in.unit[Size] = "in";
       },
       "2", "4"},
      {"area 2 in²",
       [](AnzTexts& in) {
         // 2 in² is about 1290 mm² against the example's 1963 mm², so the counts grow to about
         // 3.05 and 6.10.
         in.text[Size] = "2";
         in.unit[Size] = "in²";
       },
       "4", "7"},
      {"mass 10 lbs",
       [](AnzTexts& in) {
         // 10 lbs is about 4.54 kg, which scales the counts down to about 0.91 and 1.82.
         in.text[Mass] = "10";
         in.unit[Mass] = "lbs";
       },
       "1", "2"},
      {"acceleration 10 ft/s²",
       [](AnzTexts& in) {
         in.text[Acceleration] = "10";
         in.unit[Acceleration] = "ft/s²";
       },
       "3", "6"},
      {"friction 2 is valid", [](AnzTexts& in) { in.text[Friction] = "2"; }, "2", "1"},
  };
  for (const Case& c : cases) {
    // A fresh example for each row keeps one row's changes out of the next.
    AnzTexts in = Example();
    c.change(in);
    const AnzOutcome r = CalcAnz(in, 4);
    EXPECT_FALSE(r.stopped) << c.what;
    EXPECT_EQ(Code(r), "000000") << c.what;
    EXPECT_EQ(r.results[Horizontal].text, c.horizontal) << c.what;
    EXPECT_EQ(r.results[Vertical].text, c.vertical) << c.what;
    // A count is its own tooltip: no decimals, no rounding.
    EXPECT_EQ(r.results[Horizontal].tooltip, c.horizontal) << c.what;
    EXPECT_EQ(r.results[Vertical].tooltip, c.vertical) << c.what;
  }
}

TEST_F(AnzCalc, InvalidInputsAreMarkedAndShowNoCount)
{
  struct Case {
    const char* what;
    void (*change)(AnzTexts&);
    // The places are vacuum, size, mass, safety factor, friction, acceleration.
    const char* code;
  };
  const Case cases[] = {
      // This page stops at 0.901 bar where the others go up to 0.981.
      {"vacuum -0,95 bar", [](AnzTexts& in) { in.text[Vacuum] = "-0,95"; }, "100000"},
      {"vacuum -0,09 bar", [](AnzTexts& in) { in.text[Vacuum] = "-0,09"; }, "100000"},
      {"size 0", [](AnzTexts& in) { in.text[Size] = "0"; }, "010000"},
      {"size not a number", [](AnzTexts& in) { in.text[Size] = "abc"; }, "010000"},
      {"mass 0", [](AnzTexts& in) { in.text[Mass] = "0"; }, "001000"},
      {"safety factor 0", [](AnzTexts& in) { in.text[Safety] = "0"; }, "000100"},
      {"friction 2,01", [](AnzTexts& in) { in.text[Friction] = "2,01"; }, "000010"},
      {"friction 0,009", [](AnzTexts& in) { in.text[Friction] = "0,009"; }, "000010"},
      {"acceleration 0", [](AnzTexts& in) { in.text[Acceleration] = "0"; }, "000001"},
      {"everything",
       [](AnzTexts& in) {
         in = Page({"0", "kg", "0", "0", "mm", "5", "0", "bar", "-1", "m/s²"});
       },
       "111111"},
  };
  for (const Case& c : cases) {
    AnzTexts in = Example();
    c.change(in);
    const AnzOutcome r = CalcAnz(in, 4);
    // An invalid input does not stop the calculation: it finishes and replaces both counts with
    // dashes.
    EXPECT_FALSE(r.stopped) << c.what;
    EXPECT_EQ(Code(r), c.code) << c.what;
    EXPECT_EQ(r.results[Horizontal].text, "---") << c.what;
    EXPECT_EQ(r.results[Horizontal].tooltip, "") << c.what;
    EXPECT_EQ(r.results[Vertical].text, "---") << c.what;
    EXPECT_EQ(r.results[Vertical].tooltip, "") << c.what;
  }
}

TEST_F(AnzCalc, ABlankInputLeavesThePageAlone)
{
  // At start the size field is empty, so the page keeps its initial results.
  AnzTexts start = Example();
  start.text[Size] = "";
  EXPECT_TRUE(CalcAnz(start, 4).stopped);
  for (std::size_t field = 0; field < AnzTexts().text.size(); ++field) {
    AnzTexts in = Example();
    // Spaces and tabs count as blank, and one blank field is enough although the other inputs are
    // valid.
    in.text.items[field] = " \t ";
    EXPECT_TRUE(CalcAnz(in, 4).stopped) << field;
  }
}

TEST_F(AnzCalc, CountsBeyondThe32BitRangeShowNoResult)
{
  AnzTexts tinyCup = Example();
  // (50 / 0.0001)² is 2.5e11, so the horizontal count is about 5e11, far above 2147483647. The
  // size itself is accepted, hence the all-zero code.
  tinyCup.text[Size] = "0,0001";
  const AnzOutcome tiny = CalcAnz(tinyCup, 4);
  EXPECT_EQ(Code(tiny), "000000");
  EXPECT_EQ(tiny.results[Horizontal].text, "---");
  EXPECT_EQ(tiny.results[Vertical].text, "---");

  AnzTexts hugeMass = Example();
  hugeMass.text[Mass] = "1" + std::string(308, '0');  // the count overflows to infinity
  EXPECT_EQ(CalcAnz(hugeMass, 4).results[Horizontal].text, "---");

  AnzTexts hugeCup = Example();
  hugeCup.text[Mass] = hugeMass.text[Mass];
  // 1e300 is still a finite number, but squaring it for the area leaves the double range.
  hugeCup.text[Size] = "1" + std::string(300, '0');  // infinity over infinity
  EXPECT_EQ(CalcAnz(hugeCup, 4).results[Vertical].text, "---");
}

TEST_F(AnzCalc, CupCountRoundsUpAnyExcessWithin32Bits)
{
  struct Case {
    double x;
    const char* text;
  };
  const Case cases[] = {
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
  for (const Case& c : cases) EXPECT_EQ(CupCountField(c.x).text, c.text) << c.x;
}

}  // namespace
