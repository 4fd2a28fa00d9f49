/*
 * Checks the calculation of a minimum diameter from a flow, a required pressure, a system pressure
 * and a length, all given as texts with units. Each test starts from the worked example, changes
 * some of its texts, and compares the shown diameter and the marks on the inputs. An invalid input
 * is marked and the result becomes "---", while a blank one stops the calculation altogether.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcCase.h"
#include "numbers/NumberRules.h"
#include "vacuum/CalcDrSchl.h"

using namespace fenwold;
using enum calc::DrSchlIn;
using enum calc::DrSchlOut;

namespace {

// The flat list holds text and unit for each input in turn, followed by the unit of the result.
DrSchlTexts Page(const std::vector<std::string>& flat)
{
  return test_support::PageTexts<DrSchlTexts>(calc::PageId::DrSchl, flat);
}
// One digit per input in the order flow, required pressure, system pressure, length; 1 marks an
// invalid one, so "0110" means both pressures.
std::string Code(const DrSchlOutcome& r)
{
  return test_support::CodeOf(calc::PageId::DrSchl, r.valid);
}

class DrSchlCalc : public ::testing::Test {
 protected:
  // Set beforehand as well as afterwards, because inputs like "4,5" and the expected texts are
  // written with a comma.
  void SetUp() override { SetSystemDecimalSeparator(","); }
  void TearDown() override { SetSystemDecimalSeparator(","); }

  // The worked example: 100 l/min, 4,5 bar required, 6 bar system, 5 m, in mm.
  static DrSchlTexts Example() { return Page({"100", "l/min", "4,5", "bar", "6", "bar", "5", "m", "mm"}); }
};

TEST_F(DrSchlCalc, MinimumDiameterAlwaysWithTwoDecimals)
{
  struct Case {
    const char* what;
    void (*change)(DrSchlTexts&);
    const char* text;
    const char* tooltip;
  };
  // Cross-checks: 3,6463 mm / 25,4 = 0,14356 in. Changing 5 m to 5 ft scales the result by 0,7885,
  // the fifth root of 0,3048. 6 m³/h equals 100 l/min, yet the tooltips differ from the ninth
  // decimal on, so the texts can't be shared between the rows.
  const Case cases[] = {
      {"worked example", [](DrSchlTexts&) {}, "3,65", "3,64630953075843"},
      {"result in in", [](DrSchlTexts& in) { in.resultUnit[Diameter] = "in"; }, "0,14", "0,143555493336372"},
      {"length 5 ft", [](DrSchlTexts& in) { in.unit[Length] = "ft"; }, "2,88", "2,87512363730108"},
      {"flow 6 m³/h",
       [](DrSchlTexts& in) {
         in.text[Flow] = "6";
         in.unit[Flow] = "m³/h";
       },
       "3,65", "3,64630953287927"},
      {"flow 3,5 CFM",
       [](DrSchlTexts& in) {
         in.text[Flow] = "3,5";
         in.unit[Flow] = "CFM";
       },
       "3,63", "3,63326417492344"},
      {"pressures in mbar",
       [](DrSchlTexts& in) {
         in.text[RequiredPressure] = "4500";
         in.unit[RequiredPressure] = "mbar";
         in.text[SystemPressure] = "6000";
         in.unit[SystemPressure] = "mbar";
       },
       "3,65", "3,64630953075843"},
  };
  for (const Case& c : cases) {
    DrSchlTexts in = Example();
    c.change(in);
    // The 4 passed here doesn't reach the diameter's text, which stays "3,65" and not "3,6463".
    const DrSchlOutcome r = CalcDrSchl(in, 4);
    EXPECT_FALSE(r.stopped) << c.what;
    EXPECT_EQ(Code(r), "0000") << c.what;
    EXPECT_EQ(r.results[Diameter].text, c.text) << c.what;
    EXPECT_EQ(r.results[Diameter].tooltip, c.tooltip) << c.what;
  }
}

TEST_F(DrSchlCalc, InvalidInputsAreMarkedAndShowNoDiameter)
{
  struct Case {
    const char* what;
    void (*change)(DrSchlTexts&);
    const char* code;
  };
  const Case cases[] = {
      {"equal pressures", [](DrSchlTexts& in) { in.text[RequiredPressure] = "6"; }, "0110"},
      {"required above system", [](DrSchlTexts& in) { in.text[RequiredPressure] = "7"; }, "0110"},
      {"required above system, no length",
       [](DrSchlTexts& in) {
         // The length comes after the pressures, so its own fault is added to the comparison's
         // marks, unlike a bad flow, which suppresses the comparison.
         in.text[RequiredPressure] = "7";
         in.text[Length] = "0";
       },
       "0111"},
      // The pressure comparison only speaks when the inputs before it are fine.
      {"no flow, required above system",
       [](DrSchlTexts& in) {
         in.text[Flow] = "0";
         in.text[RequiredPressure] = "7";
       },
       "1000"},
      {"defaults",
       [](DrSchlTexts& in) {
         in = Page({"0", "l/min", "0", "bar", "0", "bar", "0", "m", "mm"});
       },
       "1111"},
      {"negative flow", [](DrSchlTexts& in) { in.text[Flow] = "-100"; }, "1000"},
      {"no required pressure", [](DrSchlTexts& in) { in.text[RequiredPressure] = "0"; }, "0100"},
      {"no system pressure", [](DrSchlTexts& in) { in.text[SystemPressure] = "abc"; }, "0010"},
      {"no length", [](DrSchlTexts& in) { in.text[Length] = "0"; }, "0001"},
  };
  for (const Case& c : cases) {
    DrSchlTexts in = Example();
    c.change(in);
    const DrSchlOutcome r = CalcDrSchl(in, 4);
    // Invalid is not stopped: the outcome still carries marks and a "---" to show.
    EXPECT_FALSE(r.stopped) << c.what;
    EXPECT_EQ(Code(r), c.code) << c.what;
    EXPECT_EQ(r.results[Diameter].text, "---") << c.what;
    EXPECT_EQ(r.results[Diameter].tooltip, "") << c.what;
  }
}

TEST_F(DrSchlCalc, ABlankInputLeavesThePageAlone)
{
  for (std::size_t field = 0; field < DrSchlTexts().text.size(); ++field) {
    DrSchlTexts in = Example();
    // Blank differs from "0" or "abc", which are marked as invalid; a single empty text in any of
    // the inputs is enough to stop.
    in.text.items[field] = "";
    EXPECT_TRUE(CalcDrSchl(in, 4).stopped) << field;
  }
}

}  // namespace
