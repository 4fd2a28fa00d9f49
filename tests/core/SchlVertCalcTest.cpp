/*
 * Checks the conversion between one main hose and several branch hoses of equal total
 * cross-section, in both directions. A page of texts and a direction go into CalcSchlVert, and the
 * diameter, its tooltip and the validity code come out. The direction also selects the layout and
 * captions, which are tested without a calculation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalcCase.h"
#include "numbers/NumberRules.h"
#include "vacuum/CalcSchlVert.h"

using namespace fenwold;

namespace {

constexpr auto kMainToBranch = SchlVertDirection::MainToBranch;
constexpr auto kBranchToMain = SchlVertDirection::BranchToMain;
constexpr auto kResult = calc::SchlVertOut::Diameter;

// The direction is not one of the page's texts, so it is set after the texts are filled in.
SchlVertTexts Page(const std::vector<std::string>& flat, SchlVertDirection direction)
{
  SchlVertTexts texts = test_support::PageTexts<SchlVertTexts>(calc::PageId::SchlVert, flat);
  texts.direction = direction;
  return texts;
}
// The first digit stands for the diameter and the second for the number of hoses; 1 means invalid.
std::string Code(const SchlVertOutcome& r)
{
  return test_support::CodeOf(calc::PageId::SchlVert, r.valid);
}

// The separator is global to the process and the expected texts are written with a comma. It is
// therefore set before each test and put back to the comma for whatever runs next.
class SchlVertCalc : public ::testing::Test {
 protected:
  void SetUp() override { SetSystemDecimalSeparator(","); }
  void TearDown() override { SetSystemDecimalSeparator(","); }
};

TEST_F(SchlVertCalc, OtherSideKeepsTheTotalCrossSection)
{
  struct Case {
    std::vector<std::string> page;
    SchlVertDirection direction;
    std::int32_t decimals;
    const char* text;
    const char* tooltip;
  };
  // Equal area means dividing by the root of the count towards the branches and multiplying by it
  // towards the main hose: 20 mm and 4 hoses give 10 or 40. The inch result shows 0,5 but its
  // tooltip 0,50000027, because the unit factors are not exact inverses. The last count is the
  // largest 32-bit signed integer, whose root of about 46340,95 gives 463409,5.
  const Case cases[] = {
      {{"20", "mm", "4", "mm"}, kMainToBranch, 4, "10", "10"},
      {{"20", "mm", "4", "mm"}, kBranchToMain, 4, "40", "40"},
      {{"10", "mm", "6", "mm"}, kMainToBranch, 4, "4,0825", "4,08248290463863"},
      {{"10", "mm", "6", "mm"}, kMainToBranch, 2, "4,08", "4,08248290463863"},
      {{"1", "in", "4", "mm"}, kMainToBranch, 4, "12,7", "12,7"},
      {{"1", "in", "4", "in"}, kMainToBranch, 4, "0,5", "0,50000027"},
      {{"1", "in", "4", "mm"}, kBranchToMain, 4, "50,8", "50,8"},
      {{"7", "mm", "1", "mm"}, kMainToBranch, 4, "7", "7"},
      {{"7", "mm", "1", "mm"}, kBranchToMain, 4, "7", "7"},
      {{"10", "mm", "2147483647", "mm"}, kBranchToMain, 4, "463409,5", "463409,50001052"},
  };
  for (const Case& c : cases) {
    const SchlVertOutcome r = CalcSchlVert(Page(c.page, c.direction), c.decimals);
    const std::string what = test_support::Described(c.page) +
                             (c.direction == kMainToBranch ? " main to branch, " : " branch to main, ") +
                             std::to_string(c.decimals) + " decimals";
    EXPECT_FALSE(r.stopped) << what;
    EXPECT_EQ(Code(r), "00") << what;
    EXPECT_EQ(r.results[kResult].text, c.text) << what;
    EXPECT_EQ(r.results[kResult].tooltip, c.tooltip) << what;
  }
}

TEST_F(SchlVertCalc, InvalidInputsAreMarkedAndShowNoDiameter)
{
  struct Case {
    const char* diameter;
    const char* count;
    const char* code;
  };
  // 2147483648 is one more than a 32-bit signed integer holds and has to be rejected, not wrapped
  // to a negative count.
  const Case cases[] = {
      {"0", "0", "11"},  // the defaults
      {"0", "3", "10"},           {"-5", "3", "10"},   {"20", "0", "01"},
      {"20", "-2", "01"},         {"20", "2,5", "01"},  // the number of hoses is a whole number
      {"20", "2147483648", "01"}, {"abc", "x", "11"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> page = {c.diameter, "mm", c.count, "mm"};
    const SchlVertOutcome r = CalcSchlVert(Page(page, kMainToBranch), 4);
    const std::string what = test_support::Described(page);
    EXPECT_EQ(Code(r), c.code) << what;
    EXPECT_EQ(r.results[kResult].text, "---") << what;
    // An invalid page has no tooltip either, so no number is left behind the "---".
    EXPECT_EQ(r.results[kResult].tooltip, "") << what;
  }
}

// Blank differs from invalid: an empty text or a lone space in either number sets stopped, whereas
// "abc" is only marked.
TEST_F(SchlVertCalc, ABlankInputLeavesThePageAlone)
{
  EXPECT_TRUE(CalcSchlVert(Page({"", "mm", "4", "mm"}, kMainToBranch), 4).stopped);
  EXPECT_TRUE(CalcSchlVert(Page({"20", "mm", " ", "mm"}, kBranchToMain), 4).stopped);
}

TEST_F(SchlVertCalc, DirectionDecidesPictureAndCaptions)
{
  // The side that is entered gets the smaller top value: the main hose at 32 before 88, or the
  // branches at 36 before 64. The input caption names that same side.
  const SchlVertLayout down = SchlVertLayoutFor(kMainToBranch);
  EXPECT_EQ(down.mainTop, 32);
  EXPECT_EQ(down.branchTop, 88);
  EXPECT_EQ(down.inputCaption, "Innen-Ø Hauptschlauch:");
  EXPECT_EQ(down.resultCaption, "Innen-Ø Nebenschlauch / Stck.");
  const SchlVertLayout up = SchlVertLayoutFor(kBranchToMain);
  EXPECT_EQ(up.mainTop, 64);
  EXPECT_EQ(up.branchTop, 36);
  EXPECT_EQ(up.inputCaption, "Innen-Ø Nebenschlauch:");
  EXPECT_EQ(up.resultCaption, "Innen-Ø Hauptschlauch");
}

}  // namespace
