#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcCase.h"
#include "SeparatorFixture.h"
#include "vacuum/CalcEvak.h"

using namespace fenwold;
using calc::PageId;
using calc::EvakOut::Time;

namespace {

EvakTexts Page(const std::vector<std::string>& flat)
{
  return test_support::PageTexts<EvakTexts>(PageId::Evak, flat);
}
std::string Code(const EvakOutcome& r)
{
  return test_support::CodeOf(PageId::Evak, r.valid);
}

class EvakCalc : public test_support::BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, EvakCalc, ::testing::Values(",", "."));

TEST_P(EvakCalc, WorkedExamples)
{
  struct Case {
    std::vector<std::string> page;
    const char* code;
    const char* time;  // 4 decimals
  };
  const Case cases[] = {
      {{"0", "l/min", "0", "cm³", "-0,6", "bar"}, "011", "---"},  // the page's defaults
      {{"100", "l/min", "10", "l", "-0,6", "bar"}, "000", "6,9983"},
      {{"100", "l/min", "10", "l", "0,6", "bar"}, "000", "6,9983"},  // sign of the vacuum does not matter
      {{"100", "l/min", "10", "l", "-600", "mbar"}, "000", "6,9983"},
      {{"100", "l/min", "10", "l", "-17,7", "inHg"}, "000", "6,9868"},  // 0.5994 bar
      {{"100", "l/min", "10", "l", "-240", "inH2O"}, "000", "6,9572"},  // 0.5978 bar
      {{"100", "l/min", "10", "l", "-0,981", "bar"}, "000", "26,9485"},
      {{"100", "l/min", "10", "l", "-0,1", "bar"}, "000", "0,8107"},
      {{"100", "l/min", "10", "l", "-0,982", "bar"}, "100", "---"},
      {{"100", "l/min", "10", "l", "-0,09", "bar"}, "100", "---"},
      {{"1", "m³/h", "1", "m³", "-0,6", "bar"}, "000", "4198,9995"},  // 16.6667 l/min, 1000 l
      {{"100", "CFM", "10", "gal", "-0,6", "bar"}, "000", "0,9273"},
      {{"349,9173", "l/min", "10", "l", "-0,6", "bar"}, "000", "2"},  // back from the suction capacity
      {{"abc", "l/min", "-1", "l", "x", "bar"}, "111", "---"},
  };
  for (const Case& c : cases) {
    EvakTexts page = Page(c.page);
    for (std::string& text : page.text) text = local(text);
    const EvakOutcome r = CalcEvak(page, 4);
    const std::string what = test_support::Described(c.page);
    EXPECT_FALSE(r.stopped) << what;
    EXPECT_EQ(Code(r), c.code) << what;
    EXPECT_EQ(r.results[Time].text, local(c.time)) << what;
  }
}

TEST_P(EvakCalc, TooltipHoldsTheUnroundedTime)
{
  const EvakTexts page = Page({"100", "l/min", "10", "l", "-0.6", "bar"});
  EXPECT_EQ(CalcEvak(page, 4).results[Time].tooltip, local("6,99834650804367"));
  const EvakOutcome whole = CalcEvak(page, 0);
  EXPECT_EQ(whole.results[Time].text, "7");
  EXPECT_EQ(whole.results[Time].tooltip, local("6,99834650804367"));
  EXPECT_EQ(CalcEvak(Page({"0", "l/min", "10", "l", "-0.6", "bar"}), 4).results[Time].tooltip, "");
}

TEST_P(EvakCalc, BlankInputStopsTheCalculation)
{
  const std::vector<std::string> pages[] = {
      {"", "l/min", "10", "l", "-0,6", "bar"},
      {"100", "l/min", " \t", "l", "-0,6", "bar"},
      {"100", "l/min", "10", "l", " ", "bar"},
  };
  for (const std::vector<std::string>& page : pages)
    EXPECT_TRUE(CalcEvak(Page(page), 4).stopped) << test_support::Described(page);
}

}  // namespace
