#include <gtest/gtest.h>

#include <string>

#include "SeparatorFixture.h"
#include "vacuum/CalcDurch.h"
#include "vacuum/CalcKraft.h"

using namespace fenwold;

namespace {

class VacuumDurch : public test_support::BothSeparators {
 protected:
  // The worked example: 10 kg, safety 2, one cup, friction 0,5, -0,6 bar, 1 m/s².
  static DurchInputs example() { return {"10", "kg", "2", "1", local("0,5"), local("-0,6"), "bar", "1", "m/s²", "mm"}; }
};
class VacuumKraft : public test_support::BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, VacuumDurch, ::testing::Values(",", "."));
INSTANTIATE_TEST_SUITE_P(Separators, VacuumKraft, ::testing::Values(",", "."));

TEST_P(VacuumDurch, WorkedExampleInMillimetres)
{
  const DurchResults r = CalcDurch(example(), 4);
  EXPECT_EQ(r.status.code, "000000");
  EXPECT_EQ(r.Ed_DurchResHorzD.text, local("70,7915"));
  EXPECT_EQ(r.Ed_DurchResHorzFl.text, local("3935,9754"));
  EXPECT_EQ(r.Ed_DurchResVertD.text, local("100,1143"));
  EXPECT_EQ(r.Ed_DurchResVertFl.text, local("7871,9508"));  // the horizontal area over the friction
  EXPECT_EQ(r.Ed_DurchResHorzD.tooltip, local("70,7915214634205"));
}

// The first result box decides the units of all four.
TEST_P(VacuumDurch, WorkedExampleInInches)
{
  DurchInputs page = example();
  page.CB_DurchResHorzD = "in";
  const DurchResults r = CalcDurch(page, 4);
  EXPECT_EQ(r.Ed_DurchResHorzD.text, local("2,7871"));
  EXPECT_EQ(r.Ed_DurchResHorzFl.text, local("6,1008"));
  EXPECT_EQ(r.Ed_DurchResVertD.text, local("3,9415"));
  EXPECT_EQ(r.Ed_DurchResVertFl.text, local("12,2015"));
}

TEST_P(VacuumDurch, OtherInputUnitsGiveTheSameCup)
{
  DurchInputs page = example();
  page.Ed_DurchInputMasse = "10000";
  page.CB_DurchInputMasse = "g";
  page.Ed_DurchInputDruck = "-600";
  page.CB_DurchInputDruck = "mbar";
  EXPECT_EQ(CalcDurch(page, 4).Ed_DurchResHorzD.text, local("70,7915"));
}

// One field changed from the example at a time: its own position of the code.
TEST_P(VacuumDurch, RangesOfTheInputs)
{
  struct Case {
    std::string DurchInputs::*field;
    const char* text;
    const char* code;
  };
  const Case cases[] = {
      {&DurchInputs::Ed_DurchInputMasse, "0", "001000"},  // the page's defaults
      {&DurchInputs::Ed_DurchInputDruck, "-0,982", "100000"}, {&DurchInputs::Ed_DurchInputDruck, "-0,981", "000000"},
      {&DurchInputs::Ed_DurchInputAnz, "1,5", "010000"},  // not a whole number
      {&DurchInputs::Ed_DurchInputAnz, "0", "010000"},        {&DurchInputs::Ed_DurchInputSich, "0", "000100"},
      {&DurchInputs::Ed_DurchInputReib, "2", "000000"},       {&DurchInputs::Ed_DurchInputReib, "2,01", "000010"},
      {&DurchInputs::Ed_DurchInputReib, "0,01", "000000"},    {&DurchInputs::Ed_DurchInputReib, "0,009", "000010"},
      {&DurchInputs::Ed_DurchInputBesch, "0", "000001"},
  };
  for (const Case& c : cases) {
    DurchInputs page = example();
    page.*c.field = local(c.text);
    const DurchResults r = CalcDurch(page, 4);
    EXPECT_EQ(r.status.code, c.code) << c.text;
    if (std::string(c.code) != "000000")
      for (const ResultField* f :
           {&r.Ed_DurchResHorzD, &r.Ed_DurchResHorzFl, &r.Ed_DurchResVertD, &r.Ed_DurchResVertFl}) {
        EXPECT_EQ(f->text, "---") << c.text;
        EXPECT_EQ(f->tooltip, "") << c.text;
      }
  }
}

TEST_P(VacuumDurch, TinyGramMassRoundsToZeroKilogram)
{
  DurchInputs page = example();
  page.Ed_DurchInputMasse = local("0,04");
  page.CB_DurchInputMasse = "g";
  EXPECT_EQ(CalcDurch(page, 4).status.code, "001000");
}

TEST_P(VacuumDurch, BlankInputStopsTheCalculation)
{
  for (std::string DurchInputs::*field :
       {&DurchInputs::Ed_DurchInputMasse, &DurchInputs::Ed_DurchInputSich, &DurchInputs::Ed_DurchInputAnz,
        &DurchInputs::Ed_DurchInputReib, &DurchInputs::Ed_DurchInputDruck, &DurchInputs::Ed_DurchInputBesch}) {
    DurchInputs page = example();
    page.*field = " ";
    EXPECT_TRUE(CalcDurch(page, 4).status.stopped);
  }
}

struct KraftCase {
  KraftInputs page;
  const char* code;
  const char* horz;  // 4 decimals
  const char* vert;
};

TEST_P(VacuumKraft, WorkedExamples)
{
  const KraftCase cases[] = {
      {{"0", "mm", "0,5", "-0,6", "bar", "N", "N"}, "010", "---", "---"},  // the page's defaults
      {{"50", "mm", "0,5", "-0,6", "bar", "N", "N"}, "000", "117,81", "58,905"},
      {{"50", "mm", "0,5", "-0,6", "bar", "lbf", "N"}, "000", "26,4847", "58,905"},
      {{"1963,4954", "mm²", "0,5", "-0,6", "bar", "N", "N"}, "000", "117,81", "58,905"},
      {{"1963,4954", "Fläche", "0,5", "-0,6", "bar", "N", "N"}, "000", "117,81", "58,905"},  // unknown: mm²
      {{"2", "in", "0,5", "-600", "mbar", "N", "N"}, "000", "121,6098", "60,8049"},
      {{"3,0434", "in²", "0,5", "-0,6", "bar", "N", "N"}, "000", "117,8088", "58,9044"},  // 19.6348 cm²
      {{"50", "mm", "1", "-0,6", "bar", "N", "N"}, "000", "117,81", "117,81"},
      {{"50", "mm", "1,01", "-0,6", "bar", "N", "N"}, "001", "---", "---"},  // at most 1 here
      {{"50", "mm", "0,009", "-0,6", "bar", "N", "N"}, "001", "---", "---"},
      {{"-50", "mm", "0,5", "-0,05", "bar", "N", "N"}, "110", "---", "---"},
  };
  for (const KraftCase& c : cases) {
    KraftInputs page = c.page;
    for (std::string* text : {&page.Ed_KraftInputFl, &page.Ed_KraftInputReib, &page.Ed_KraftInputDruck})
      *text = local(*text);
    const KraftResults r = CalcKraft(page, 4);
    EXPECT_EQ(r.status.code, c.code) << c.page.Ed_KraftInputFl << " " << c.page.CB_KraftInputSize;
    EXPECT_EQ(r.Ed_KraftResHorz.text, local(c.horz)) << c.page.Ed_KraftInputFl << " " << c.page.CB_KraftInputSize;
    EXPECT_EQ(r.Ed_KraftResVert.text, local(c.vert)) << c.page.Ed_KraftInputFl << " " << c.page.CB_KraftInputSize;
  }
}

TEST_P(VacuumKraft, TooltipsAndBlankInput)
{
  const KraftResults r = CalcKraft({"50", "mm", "0.5", "-0.6", "bar", "lbf", "N"}, 2);
  EXPECT_EQ(r.Ed_KraftResHorz.text, local("26,48"));
  EXPECT_EQ(r.Ed_KraftResHorz.tooltip, local("26,484741586611"));
  EXPECT_EQ(r.Ed_KraftResVert.tooltip, local("58,905"));
  EXPECT_TRUE(CalcKraft({"50", "mm", "", "-0.6", "bar", "N", "N"}, 4).status.stopped);
}

}  // namespace
