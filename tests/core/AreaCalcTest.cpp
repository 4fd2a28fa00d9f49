/*
 * Checks the area window from typed length and width to the rectangle and oval results, and on to
 * the texts handed over to another page's size field. The window tests run once per decimal
 * separator, while rounding, units and hand-over are tested as plain functions. Input may use
 * either separator, but results appear with the current one, so expected fractions go through
 * local.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SeparatorFixture.h"
#include "vacuum/AreaCalc.h"

using namespace fenwold;
using enum calc::AreaIn;
using enum calc::AreaOut;

namespace {

AreaOutcome Area(const std::string& length, const std::string& width, std::int32_t decimals)
{
  AreaTexts texts;
  texts.text[Length] = length;
  texts.text[Width] = width;
  return CalcArea(texts, decimals);
}

// The window's validity code: length, then width.
std::string Code(const AreaOutcome& r)
{
  // Two chars in braces form a two-character string, so a bad width alone gives 01.
  return {r.valid[Length] ? '0' : '1', r.valid[Width] ? '0' : '1'};
}

class AreaWindow : public test_support::BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, AreaWindow, ::testing::Values(",", "."));

TEST_P(AreaWindow, RectangleAndOval)
{
  // The oval is π/4 of the rectangle: 5000 · 0.785398 = 3926.9908. The text is cut to the
  // requested four decimals, the tooltip keeps more digits.
  const AreaOutcome r = Area("100", "50", 4);
  EXPECT_EQ(Code(r), "00");
  EXPECT_EQ(r.results[Rectangle].text, "5000");
  EXPECT_EQ(r.results[Rectangle].tooltip, "5000");
  EXPECT_EQ(r.results[Oval].text, local("3926,9908"));
  EXPECT_EQ(r.results[Oval].tooltip, local("3926,99081698724"));
}

TEST_P(AreaWindow, SmallestDimensionIsOneTenth)
{
  struct Case {
    const char* length;
    const char* width;
    const char* code;
  };
  // The limit is inclusive: 0,1 passes and 0,09 fails. A single trailing separator is ignored,
  // while 1,2,3 is not a number.
  const Case cases[] = {
      {"0,1", "1", "00"},  {"0.1", "1", "00"},   {"0,09", "1", "10"}, {"-5", "1", "10"},
      {"1,5,", "1", "00"}, {"1", "1,2,3", "01"}, {"abc", "0", "11"},  {"0", "0", "11"},  // the window's defaults
  };
  for (const Case& c : cases) {
    const AreaOutcome r = Area(c.length, c.width, 4);
    EXPECT_EQ(Code(r), c.code) << c.length << " " << c.width;
    // The conversion makes this compare characters; two const char pointers would compare
    // addresses.
    if (std::string(c.code) != "00") {
      EXPECT_EQ(r.results[Rectangle].text, "---");
      EXPECT_EQ(r.results[Oval].tooltip, "");
    }
  }
  EXPECT_TRUE(Area(" ", "1", 4).stopped);
}

TEST_P(AreaWindow, ResultsRoundHalvesUp)
{
  // 0.125 and 2.125 are exact in binary, so these are true ties; rounding to even would give 0,12
  // and 2,12.
  EXPECT_EQ(Area(local("0,125"), "1", 2).results[Rectangle].text, local("0,13"));
  EXPECT_EQ(Area(local("2,125"), "1", 2).results[Rectangle].text, local("2,13"));
  // 3926.99 rounds to 3927.0 at one decimal, and the trailing zero is not shown.
  EXPECT_EQ(Area("100", "50", 1).results[Oval].text, "3927");
}

TEST_P(AreaWindow, ReadsEitherSeparator)
{
  // Unreadable text yields 0. A second separator is tolerated only at the very end, so a space
  // after it makes 1,5, unreadable, although spaces around 2,5 are fine.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1.5", 1.5},   {"1,5", 1.5},   {"1,5,", 1.5}, {"1,5.", 1.5}, {"1,5,,", 1.5},
      {"1,5, ", 0.0}, {"1,2,3", 0.0}, {".5", 0.5},   {"-,5", -0.5}, {"5,", 5.0},
      {",", 0.0},     {"-,", 0.0},    {"", 0.0},     {"1e5", 0.0},  {" 2,5 ", 2.5},
  };
  for (const auto& c : cases) EXPECT_EQ(AreaTextToFloat(c.text), c.value) << c.text;
  // The table cannot show this, because -0.0 and 0.0 compare equal.
  EXPECT_FALSE(std::signbit(AreaTextToFloat("-,")));
  EXPECT_TRUE(IsValidAreaText("1,5"));
  EXPECT_FALSE(IsValidAreaText("-"));
  EXPECT_FALSE(IsValidAreaText("1,2,3"));
}

TEST(AreaRoundHalfUp, HalvesGoUpNotToEven)
{
  // A negative n acts like 0 in the row for -1, and a huge n must leave the value unchanged.
  const struct {
    int n;
    double x;
    double expected;
  } cases[] = {
      {2, 0.125, 0.13},       {2, 2.125, 2.13}, {0, 2.5, 3},
      {-1, 2.5, 3},           {1, 0.25, 0.3},   {4, 3926.9908169872, 3926.9908},
      {2, 1e300, 1e300},  // too large to hold a fraction: unchanged
      {2147483647, 2.5, 2.5},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfUp(c.n, c.x), c.expected) << c.n << " " << c.x;
}

TEST(AreaWindowUnits, FollowTheSuctionForceSizeBox)
{
  for (const char* metric : {"mm", "mm²"}) {
    EXPECT_EQ(AreaWindowUnits(metric).length, "mm");
    EXPECT_EQ(AreaWindowUnits(metric).area, "mm²");
  }
  for (const char* other : {"in", "in²", ""}) {
    EXPECT_EQ(AreaWindowUnits(other).length, "in");
    EXPECT_EQ(AreaWindowUnits(other).area, "in²");
  }
}

TEST(AreaHandOver, WritesOnlyRealAreasIntoAnAreaField)
{
  // The values are the target's unit and text, then a checked flag and area text for the
  // rectangle, then the same pair for the oval. Later steps build on the state left by earlier
  // ones.
  AreaHandOver state{"mm²", "0", false, "5000", true, "3926,9908"};
  EXPECT_EQ(AreaTransferTexts(state), std::vector<std::string>{"3926,9908"});
  state.kraftFieldText = "3926,9908";
  EXPECT_TRUE(AreaTransferTexts(state).empty());  // already there
  state.kraftSizeUnit = "mm";
  // The field differs from the oval's area again, so only the unit can block the transfer.
  state.kraftFieldText = "0";
  EXPECT_TRUE(AreaTransferTexts(state).empty());  // the page expects a diameter
  state.kraftSizeUnit = "in²";
  state.ovalText = "---";
  EXPECT_TRUE(AreaTransferTexts(state).empty());
  state.rechteckChecked = true;
  state.ovalText = "3926,9908";
  EXPECT_EQ(AreaTransferTexts(state), (std::vector<std::string>{"5000", "3926,9908"}));  // both checked: oval last
  // A checked shape whose area is 0 is skipped without holding back the other.
  state.rechteckText = "0";
  EXPECT_EQ(AreaTransferTexts(state), std::vector<std::string>{"3926,9908"});
}

}  // namespace
