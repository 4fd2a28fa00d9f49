/*
 * Runs CalcKraft on pages of seven texts, once with a comma and once with a point as the system
 * separator, and compares the horizontal and vertical force. The tables are written with commas;
 * inputs and expected texts both pass through local, so one table serves both runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcCase.h"
#include "SeparatorFixture.h"
#include "vacuum/CalcKraft.h"

using namespace fenwold;
using enum calc::KraftOut;
using calc::PageId;

namespace {

KraftTexts Page(const std::vector<std::string>& flat)
{
  return test_support::PageTexts<KraftTexts>(PageId::Kraft, flat);
}
// The digits stand for vacuum, cup size and friction, in that order; 1 marks an invalid one.
std::string Code(const KraftOutcome& r)
{
  return test_support::CodeOf(PageId::Kraft, r.valid);
}

class KraftCalc : public test_support::BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, KraftCalc, ::testing::Values(",", "."));

TEST_P(KraftCalc, WorkedExamples)
{
  struct Case {
    std::vector<std::string> page;
    const char* code;
    const char* horizontal;  // 4 decimals
    const char* vertical;
  };
  // The area is rounded to 4 decimals in cm² first: 50 mm gives 19,6350 cm², and at 0,6 bar that
  // is 19,635 * 6 = 117,81 N. Unrounded it would show 117,8097. The vertical force is the
  // horizontal one times friction, 117,81 * 0,5 = 58,905.
  const Case cases[] = {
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
  for (const Case& c : cases) {
    KraftTexts page = Page(c.page);
    for (std::string& text : page.text) text = local(text);
    const KraftOutcome r = CalcKraft(page, 4);
    const std::string what = test_support::Described(c.page);
    EXPECT_EQ(Code(r), c.code) << what;
    EXPECT_EQ(r.results[Horizontal].text, local(c.horizontal)) << what;
    EXPECT_EQ(r.results[Vertical].text, local(c.vertical)) << what;
  }
}

TEST_P(KraftCalc, TooltipsAndBlankInput)
{
  // These inputs keep their point under both separators, so reading must accept it either way. The
  // tooltips ignore the 2 chosen decimals.
  const KraftOutcome r = CalcKraft(Page({"50", "mm", "0.5", "-0.6", "bar", "lbf", "N"}), 2);
  EXPECT_EQ(r.results[Horizontal].text, local("26,48"));
  EXPECT_EQ(r.results[Horizontal].tooltip, local("26,484741586611"));
  EXPECT_EQ(r.results[Vertical].tooltip, local("58,905"));
  EXPECT_TRUE(CalcKraft(Page({"50", "mm", "", "-0.6", "bar", "N", "N"}), 4).stopped);
}

}  // namespace
