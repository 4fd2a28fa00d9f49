#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcCase.h"
#include "SeparatorFixture.h"
#include "vacuum/CalcDurch.h"

using namespace fenwold;
using calc::DurchIn;
using calc::DurchOut;
using calc::PageId;

namespace {

DurchTexts Page(const std::vector<std::string>& flat)
{
  return test_support::PageTexts<DurchTexts>(PageId::Durch, flat);
}
std::string Code(const DurchOutcome& r)
{
  return test_support::CodeOf(PageId::Durch, r.valid);
}

class DurchCalc : public test_support::BothSeparators {
 protected:
  // The worked example: 10 kg, safety 2, one cup, friction 0,5, -0,6 bar, 1 m/s².
  static DurchTexts Example()
  {
    return Page({"10", "kg", "2", "1", local("0,5"), local("-0,6"), "bar", "1", "m/s²", "mm"});
  }
};
INSTANTIATE_TEST_SUITE_P(Separators, DurchCalc, ::testing::Values(",", "."));

TEST_P(DurchCalc, WorkedExampleInMillimetres)
{
  using enum DurchOut;
  const DurchOutcome r = CalcDurch(Example(), 4);
  EXPECT_EQ(Code(r), "000000");
  EXPECT_EQ(r.results[HorizontalDiameter].text, local("70,7915"));
  EXPECT_EQ(r.results[HorizontalArea].text, local("3935,9754"));
  EXPECT_EQ(r.results[VerticalDiameter].text, local("100,1143"));
  EXPECT_EQ(r.results[VerticalArea].text, local("7871,9508"));  // the horizontal area over the friction
  EXPECT_EQ(r.results[HorizontalDiameter].tooltip, local("70,7915214634205"));
}

// The first result box decides the units of all four.
TEST_P(DurchCalc, WorkedExampleInInches)
{
  using enum DurchOut;
  DurchTexts page = Example();
  page.resultUnit[HorizontalDiameter] = "in";
  const DurchOutcome r = CalcDurch(page, 4);
  EXPECT_EQ(r.results[HorizontalDiameter].text, local("2,7871"));
  EXPECT_EQ(r.results[HorizontalArea].text, local("6,1008"));
  EXPECT_EQ(r.results[VerticalDiameter].text, local("3,9415"));
  EXPECT_EQ(r.results[VerticalArea].text, local("12,2015"));
}

TEST_P(DurchCalc, OtherInputUnitsGiveTheSameCup)
{
  DurchTexts page = Example();
  page.text[DurchIn::Mass] = "10000";
  page.unit[DurchIn::Mass] = "g";
  page.text[DurchIn::Vacuum] = "-600";
  page.unit[DurchIn::Vacuum] = "mbar";
  EXPECT_EQ(CalcDurch(page, 4).results[DurchOut::HorizontalDiameter].text, local("70,7915"));
}

// One field changed from the example at a time: its own position of the code.
TEST_P(DurchCalc, RangesOfTheInputs)
{
  struct Case {
    DurchIn field;
    const char* text;
    const char* code;
  };
  using enum DurchIn;
  const Case cases[] = {
      {Mass, "0", "001000"},                                                                 // the page's defaults
      {Vacuum, "-0,982", "100000"},  {Vacuum, "-0,981", "000000"}, {Cups, "1,5", "010000"},  // not a whole number
      {Cups, "0", "010000"},         {Safety, "0", "000100"},      {Friction, "2", "000000"},
      {Friction, "2,01", "000010"},  {Friction, "0,01", "000000"}, {Friction, "0,009", "000010"},
      {Acceleration, "0", "000001"},
  };
  for (const Case& c : cases) {
    DurchTexts page = Example();
    page.text[c.field] = local(c.text);
    const DurchOutcome r = CalcDurch(page, 4);
    const std::string what = "input " + std::to_string(static_cast<int>(c.field)) + " " + c.text;
    EXPECT_EQ(Code(r), c.code) << what;
    if (std::string(c.code) != "000000")
      for (const ResultField& f : r.results) {
        EXPECT_EQ(f.text, "---") << what;
        EXPECT_EQ(f.tooltip, "") << what;
      }
  }
}

TEST_P(DurchCalc, TinyGramMassRoundsToZeroKilogram)
{
  DurchTexts page = Example();
  page.text[DurchIn::Mass] = local("0,04");
  page.unit[DurchIn::Mass] = "g";
  EXPECT_EQ(Code(CalcDurch(page, 4)), "001000");
}

TEST_P(DurchCalc, BlankInputStopsTheCalculation)
{
  for (std::size_t field = 0; field < DurchTexts().text.size(); ++field) {
    DurchTexts page = Example();
    page.text.items[field] = " ";
    EXPECT_TRUE(CalcDurch(page, 4).stopped) << field;
  }
}

}  // namespace
