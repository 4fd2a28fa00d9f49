#include <gtest/gtest.h>

#include <string>

#include "SeparatorFixture.h"
#include "vacuum/CalcEvak.h"
#include "vacuum/CalcSV.h"

using namespace fenwold;

namespace {

class VacuumEvak : public test_support::BothSeparators {};
class VacuumSV : public test_support::BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, VacuumEvak, ::testing::Values(",", "."));
INSTANTIATE_TEST_SUITE_P(Separators, VacuumSV, ::testing::Values(",", "."));

struct EvakCase {
  EvakInputs page;
  const char* code;
  const char* result;  // 4 decimals
};

TEST_P(VacuumEvak, WorkedExamples)
{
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
    EvakInputs page = c.page;
    for (std::string* text : {&page.Ed_EvakInputVerm, &page.Ed_EvakInputVol, &page.Ed_EvakInputVak})
      *text = local(*text);
    const EvakResults r = CalcEvak(page, 4);
    EXPECT_FALSE(r.status.stopped);
    EXPECT_EQ(r.status.code, c.code) << c.page.Ed_EvakInputVerm << " " << c.page.Ed_EvakInputVak;
    EXPECT_EQ(r.Ed_EvakResult.text, local(c.result)) << c.page.Ed_EvakInputVerm << " " << c.page.Ed_EvakInputVak;
  }
}

TEST_P(VacuumEvak, TooltipHoldsTheUnroundedTime)
{
  const EvakInputs page{"100", "l/min", "10", "l", "-0.6", "bar"};
  EXPECT_EQ(CalcEvak(page, 4).Ed_EvakResult.tooltip, local("6,99834650804367"));
  const EvakResults whole = CalcEvak(page, 0);
  EXPECT_EQ(whole.Ed_EvakResult.text, "7");
  EXPECT_EQ(whole.Ed_EvakResult.tooltip, local("6,99834650804367"));
  EXPECT_EQ(CalcEvak({"0", "l/min", "10", "l", "-0.6", "bar"}, 4).Ed_EvakResult.tooltip, "");
}

TEST_P(VacuumEvak, BlankInputStopsTheCalculation)
{
  const EvakInputs pages[] = {
      {"", "l/min", "10", "l", "-0,6", "bar"},
      {"100", "l/min", " \t", "l", "-0,6", "bar"},
      {"100", "l/min", "10", "l", " ", "bar"},
  };
  for (const EvakInputs& page : pages) {
    const EvakResults r = CalcEvak(page, 4);
    EXPECT_TRUE(r.status.stopped);
    EXPECT_EQ(r.status.code, "");
  }
}

struct SVCase {
  SVInputs page;
  const char* code;
  const char* result;  // 4 decimals
};

TEST_P(VacuumSV, WorkedExamples)
{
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
    SVInputs page = c.page;
    for (std::string* text : {&page.Ed_SVInputEvak, &page.Ed_SVInputVol, &page.Ed_SVInputVak}) *text = local(*text);
    const SVResults r = CalcSV(page, 4);
    EXPECT_FALSE(r.status.stopped);
    EXPECT_EQ(r.status.code, c.code) << c.page.Ed_SVInputEvak << " " << c.page.CB_SVResUnit;
    EXPECT_EQ(r.Ed_SVResult.text, local(c.result)) << c.page.Ed_SVInputEvak << " " << c.page.CB_SVResUnit;
  }
}

TEST_P(VacuumSV, TooltipAndBlankInput)
{
  EXPECT_EQ(CalcSV({"2", "10", "l", "-0,6", "bar", "m³/h"}, 2).Ed_SVResult.tooltip, local("20,995039524131"));
  EXPECT_TRUE(CalcSV({"2", "", "l", "-0,6", "bar", "m³/h"}, 4).status.stopped);
}

}  // namespace
