/*
 * Runs CalcSV on whole pages of texts and compares the shown capacity, its tooltip and the
 * validity of the inputs. Each parameterized test runs once with a decimal comma and once with a
 * point, set by the fixture before the page is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcCase.h"
#include "SeparatorFixture.h"
#include "vacuum/CalcSV.h"

using namespace fenwold;
using calc::PageId;
using calc::SVOut::Capacity;

namespace {

SVTexts Page(const std::vector<std::string>& flat)
{
  return test_support::PageTexts<SVTexts>(PageId::SV, flat);
}
// The digits do not follow the page: the first stands for the vacuum, the other two for the first
// two inputs, and 1 means invalid. Thus -0,5 inHg alone gives "100".
std::string Code(const SVOutcome& r)
{
  return test_support::CodeOf(PageId::SV, r.valid);
}

class SVCalc : public test_support::BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, SVCalc, ::testing::Values(",", "."));

TEST_P(SVCalc, WorkedExamples)
{
  struct Case {
    std::vector<std::string> page;
    const char* code;
    const char* capacity;  // 4 decimals
  };
  // The capacity falls in proportion to the first input: 0,0001 is 20000 times smaller than 2, so
  // 20,99504 grows to 419900,79.
  const Case cases[] = {
      {{"0", "0", "cm³", "-0,6", "bar", "l/min"}, "011", "---"},  // the page's defaults
      {{"2", "10", "l", "-0,6", "bar", "m³/h"}, "000", "20,995"},
      {{"2", "10", "l", "-0,6", "bar", "l/min"}, "000", "349,9173"},
      {{"2", "10", "l", "-0,6", "bar", "CFM"}, "000", "12,2477"},
      {{"2", "10000", "cm³", "-600", "mbar", "m³/h"}, "000", "20,995"},
      {{"2", "0,01", "m³", "-0,6", "bar", "m³/h"}, "000", "20,995"},
      {{"0,0001", "10", "l", "-0,6", "bar", "m³/h"}, "000", "419900,7905"},
      {{"2", "10", "l", "-0,5", "inHg", "m³/h"}, "100", "---"},
      {{"-2", "-10", "gal", "-1", "bar", "CFM"}, "111", "---"},
  };
  for (const Case& c : cases) {
    SVTexts page = Page(c.page);
    for (std::string& text : page.text) text = local(text);
    const SVOutcome r = CalcSV(page, 4);
    const std::string what = test_support::Described(c.page);
    // Invalid inputs do not stop the calculation; they are marked and the result becomes "---".
    EXPECT_FALSE(r.stopped) << what;
    EXPECT_EQ(Code(r), c.code) << what;
    EXPECT_EQ(r.results[Capacity].text, local(c.capacity)) << what;
  }
}

TEST_P(SVCalc, TooltipAndBlankInput)
{
  // The input keeps its comma under both separators while the expected tooltip follows the one in
  // use. The tooltip also keeps its full digits although two decimals are asked for.
  EXPECT_EQ(CalcSV(Page({"2", "10", "l", "-0,6", "bar", "m³/h"}), 2).results[Capacity].tooltip,
            local("20,995039524131"));
  EXPECT_TRUE(CalcSV(Page({"2", "", "l", "-0,6", "bar", "m³/h"}), 4).stopped);
}

}  // namespace
