/*
 * Checks the evacuation time and the suction capacity calculations against worked examples, each
 * run once with a comma and once with a dot as decimal separator. A row lists a page's fields in
 * order, values and units mixed; PageTexts turns it into the page's text struct, local rewrites
 * the numbers for the active separator, and the calculation returns texts, validity flags and a
 * stopped flag. The two calculations are inverse to each other, so a result of one serves as an
 * input of the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcCase.h"
#include "SeparatorFixture.h"
#include "vacuum/CalcEvak.h"
#include "vacuum/CalcSV.h"

using namespace fenwold;
using calc::PageId;

namespace {

EvakTexts Evak(const std::vector<std::string>& flat)
{
  return test_support::PageTexts<EvakTexts>(PageId::Evak, flat);
}
SVTexts SV(const std::vector<std::string>& flat)
{
  return test_support::PageTexts<SVTexts>(PageId::SV, flat);
}

class VacuumEvak : public test_support::BothSeparators {};
class VacuumSV : public test_support::BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, VacuumEvak, ::testing::Values(",", "."));
INSTANTIATE_TEST_SUITE_P(Separators, VacuumSV, ::testing::Values(",", "."));

struct EvakCase {
  std::vector<std::string> page;
  // One digit per checked input, 1 for invalid. The vacuum comes first although it is the last
  // value on the page: -0,982 bar alone gives "100".
  const char* code;
  const char* result;  // 4 decimals
};

TEST_P(VacuumEvak, WorkedExamples)
{
  // By magnitude, a vacuum of 0,1 or 0,981 bar still calculates, while 0,09 and 0,982 are refused.
  // In the m³/h row the flow is first rounded to 16,6667 l/min, which gives 4198,9995 instead of
  // 4199,0079, the exact 600 times 6,99834650804367.
  const EvakCase cases[] = {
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
  for (const EvakCase& c : cases) {
    EvakTexts page = Evak(c.page);
    for (std::string& text : page.text) text = local(text);
    const EvakOutcome r = CalcEvak(page, 4);
    // Text that is not a number, such as "abc", is flagged as invalid; it does not stop the
    // calculation the way a blank field does.
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(test_support::CodeOf(PageId::Evak, r.valid), c.code) << c.page[0] << " " << c.page[4];
    EXPECT_EQ(r.results[calc::EvakOut::Time].text, local(c.result)) << c.page[0] << " " << c.page[4];
  }
}

TEST_P(VacuumEvak, TooltipHoldsTheUnroundedTime)
{
  using calc::EvakOut::Time;
  // The dot is read under both separators, so this input needs no local; the output still follows
  // the active one.
  const EvakTexts page = Evak({"100", "l/min", "10", "l", "-0.6", "bar"});
  EXPECT_EQ(CalcEvak(page, 4).results[Time].tooltip, local("6,99834650804367"));
  const EvakOutcome whole = CalcEvak(page, 0);
  EXPECT_EQ(whole.results[Time].text, "7");
  EXPECT_EQ(whole.results[Time].tooltip, local("6,99834650804367"));
  EXPECT_EQ(CalcEvak(Evak({"0", "l/min", "10", "l", "-0.6", "bar"}), 4).results[Time].tooltip, "");
}

TEST_P(VacuumEvak, BlankInputStopsTheCalculation)
{
  const std::vector<std::string> pages[] = {
      {"", "l/min", "10", "l", "-0,6", "bar"},
      {"100", "l/min", " \t", "l", "-0,6", "bar"},
      {"100", "l/min", "10", "l", " ", "bar"},
  };
  for (const std::vector<std::string>& page : pages) EXPECT_TRUE(CalcEvak(Evak(page), 4).stopped);
}

struct SVCase {
  std::vector<std::string> page;
  const char* code;
  const char* result;  // 4 decimals
};

TEST_P(VacuumSV, WorkedExamples)
{
  // The vacuum is judged after conversion, not by the typed number: -0,5 inHg is about -0,0169 bar
  // and is refused. The 349,9173 l/min found here for 2 s is the flow that gives back 2 s in the
  // evacuation examples.
  const SVCase cases[] = {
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
  for (const SVCase& c : cases) {
    SVTexts page = SV(c.page);
    for (std::string& text : page.text) text = local(text);
    const SVOutcome r = CalcSV(page, 4);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(test_support::CodeOf(PageId::SV, r.valid), c.code) << c.page[0] << " " << c.page[5];
    EXPECT_EQ(r.results[calc::SVOut::Capacity].text, local(c.result)) << c.page[0] << " " << c.page[5];
  }
}

TEST_P(VacuumSV, TooltipAndBlankInput)
{
  EXPECT_EQ(CalcSV(SV({"2", "10", "l", "-0,6", "bar", "m³/h"}), 2).results[calc::SVOut::Capacity].tooltip,
            local("20,995039524131"));
  EXPECT_TRUE(CalcSV(SV({"2", "", "l", "-0,6", "bar", "m³/h"}), 4).stopped);
}

}  // namespace
