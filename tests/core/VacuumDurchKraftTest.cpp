/*
 * Tests two vacuum calculations, one giving cup diameters and areas and one giving holding forces,
 * from the texts of their pages to the formatted results. The suites run once with a comma and
 * once with a point as decimal separator; numbers are mostly written with a comma here and passed
 * through local() to match the active one. The validity of the inputs is compared as a string of
 * digits, with a 1 at the position of each rejected input. A blank input is a separate outcome
 * that stops the calculation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcCase.h"
#include "SeparatorFixture.h"
#include "vacuum/CalcDurch.h"
#include "vacuum/CalcKraft.h"

using namespace fenwold;
using calc::DurchIn;
using calc::DurchOut;
using calc::PageId;

namespace {

// The digits stand for vacuum, cups, mass, safety, friction and acceleration, in that order. This
// is not the order of the fields in example(), so a new case should not be derived from there.
std::string Code(const DurchOutcome& r)
{
  return test_support::CodeOf(PageId::Durch, r.valid);
}

class VacuumDurch : public test_support::BothSeparators {
 protected:
  // The worked example: 10 kg, safety 2, one cup, friction 0,5, -0,6 bar, 1 m/s².
  static DurchTexts example()
  {
    // The flat list follows the page: each number comes before its unit if it has one, safety
    // before cups, and the unit of the first result last.
    return test_support::PageTexts<DurchTexts>(
        PageId::Durch, {"10", "kg", "2", "1", local("0,5"), local("-0,6"), "bar", "1", "m/s²", "mm"});
  }
};
class VacuumKraft : public test_support::BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, VacuumDurch, ::testing::Values(",", "."));
INSTANTIATE_TEST_SUITE_P(Separators, VacuumKraft, ::testing::Values(",", "."));

TEST_P(VacuumDurch, WorkedExampleInMillimetres)
{
  using enum DurchOut;
  const DurchOutcome r = CalcDurch(example(), 4);
  EXPECT_EQ(Code(r), "000000");
  EXPECT_EQ(r.results[HorizontalDiameter].text, local("70,7915"));
  EXPECT_EQ(r.results[HorizontalArea].text, local("3935,9754"));
  // Twice the area widens the diameter by the square root of two: 70,7915 times 1,4142 is about
  // 100,114.
  EXPECT_EQ(r.results[VerticalDiameter].text, local("100,1143"));
  EXPECT_EQ(r.results[VerticalArea].text, local("7871,9508"));  // the horizontal area over the friction
  // The tooltip carries the unrounded value, whatever number of decimals is asked for the text.
  EXPECT_EQ(r.results[HorizontalDiameter].tooltip, local("70,7915214634205"));
}

// The first result box decides the units of all four.
TEST_P(VacuumDurch, WorkedExampleInInches)
{
  using enum DurchOut;
  DurchTexts page = example();
  // The other result units are left alone, yet all four values change: 70,7915 / 25,4 = 2,7871 in
  // and 3935,9754 / 645,16 = 6,1008 in².
  page.resultUnit[HorizontalDiameter] = "in";
  const DurchOutcome r = CalcDurch(page, 4);
  EXPECT_EQ(r.results[HorizontalDiameter].text, local("2,7871"));
  EXPECT_EQ(r.results[HorizontalArea].text, local("6,1008"));
  EXPECT_EQ(r.results[VerticalDiameter].text, local("3,9415"));
  EXPECT_EQ(r.results[VerticalArea].text, local("12,2015"));
}

TEST_P(VacuumDurch, OtherInputUnitsGiveTheSameCup)
{
  DurchTexts page = example();
  page.text[DurchIn::Mass] = "10000";
  page.unit[DurchIn::Mass] = "g";
  page.text[DurchIn::Vacuum] = "-600";
  page.unit[DurchIn::Vacuum] = "mbar";
  EXPECT_EQ(CalcDurch(page, 4).results[DurchOut::HorizontalDiameter].text, local("70,7915"));
}

// One field changed from the example at a time: its own position of the code.
TEST_P(VacuumDurch, RangesOfTheInputs)
{
  struct Case {
    DurchIn field;
    const char* text;
    const char* code;
  };
  using enum DurchIn;
  // The pairs of cases mark the limits, which are themselves allowed: vacuum down to -0,981 and
  // friction from 0,01 to 2.
  const Case cases[] = {
      {Mass, "0", "001000"},                                                                 // the page's defaults
      {Vacuum, "-0,982", "100000"},  {Vacuum, "-0,981", "000000"}, {Cups, "1,5", "010000"},  // not a whole number
      {Cups, "0", "010000"},         {Safety, "0", "000100"},      {Friction, "2", "000000"},
      {Friction, "2,01", "000010"},  {Friction, "0,01", "000000"}, {Friction, "0,009", "000010"},
      {Acceleration, "0", "000001"},
  };
  for (const Case& c : cases) {
    // A fresh page each time keeps the faults apart, so a code never shows more than the one
    // changed field.
    DurchTexts page = example();
    page.text[c.field] = local(c.text);
    const DurchOutcome r = CalcDurch(page, 4);
    EXPECT_EQ(Code(r), c.code) << c.text;
    // One rejected input blanks all the results and their tooltips, including those of the
    // horizontal case when only the friction is wrong.
    if (std::string(c.code) != "000000")
      for (const ResultField& f : r.results) {
        EXPECT_EQ(f.text, "---") << c.text;
        EXPECT_EQ(f.tooltip, "") << c.text;
      }
  }
}

TEST_P(VacuumDurch, TinyGramMassRoundsToZeroKilogram)
{
  DurchTexts page = example();
  // The typed number is above zero, but 0,04 g is only 0,00004 kg. The check sees the converted
  // and rounded mass, so the outcome is the same as for a typed 0.
  page.text[DurchIn::Mass] = local("0,04");
  page.unit[DurchIn::Mass] = "g";
  EXPECT_EQ(Code(CalcDurch(page, 4)), "001000");
}

TEST_P(VacuumDurch, BlankInputStopsTheCalculation)
{
  // Going by index instead of by name includes fields added later. A lone space counts as blank.
  for (std::size_t field = 0; field < DurchTexts().text.size(); ++field) {
    DurchTexts page = example();
    page.text.items[field] = " ";
    EXPECT_TRUE(CalcDurch(page, 4).stopped) << field;
  }
}

KraftTexts Kraft(const std::vector<std::string>& flat)
{
  return test_support::PageTexts<KraftTexts>(PageId::Kraft, flat);
}

struct KraftCase {
  std::vector<std::string> page;
  const char* code;
  const char* horz;  // 4 decimals
  const char* vert;
};

TEST_P(VacuumKraft, WorkedExamples)
{
  // With 50 mm the area is 1963,4954 mm², and 0,6 bar is 0,06 N/mm², giving 117,81 N; the vertical
  // force is that times the friction 0,5. Each result has its own unit here, so "lbf" in the first
  // box leaves the second in newtons. The code lists vacuum, size and friction; in the last case
  // -0,05 bar and the negative size are both rejected.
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
    KraftTexts page = Kraft(c.page);
    // Only the numbers are adapted to the separator; the units stay as listed.
    for (std::string& text : page.text) text = local(text);
    const KraftOutcome r = CalcKraft(page, 4);
    EXPECT_EQ(test_support::CodeOf(PageId::Kraft, r.valid), c.code) << c.page[0] << " " << c.page[1];
    EXPECT_EQ(r.results[calc::KraftOut::Horizontal].text, local(c.horz)) << c.page[0] << " " << c.page[1];
    EXPECT_EQ(r.results[calc::KraftOut::Vertical].text, local(c.vert)) << c.page[0] << " " << c.page[1];
  }
}

TEST_P(VacuumKraft, TooltipsAndBlankInput)
{
  using enum calc::KraftOut;
  // The numbers are typed with a point under both separators, so the point has to be read even
  // when the comma is active. Only the results follow the active separator.
  const KraftOutcome r = CalcKraft(Kraft({"50", "mm", "0.5", "-0.6", "bar", "lbf", "N"}), 2);
  EXPECT_EQ(r.results[Horizontal].text, local("26,48"));
  EXPECT_EQ(r.results[Horizontal].tooltip, local("26,484741586611"));
  EXPECT_EQ(r.results[Vertical].tooltip, local("58,905"));
  EXPECT_TRUE(CalcKraft(Kraft({"50", "mm", "", "-0.6", "bar", "N", "N"}), 4).stopped);
}

}  // namespace
