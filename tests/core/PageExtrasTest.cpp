/*
 * Checks what a page shows besides its numbers: headings, drawings, the friction scale and the
 * vacuum hint. The tests read constant tables through lookup functions and share no state, so
 * their order does not matter. Keys are compared with the language table, because a key without a
 * row there would have no translation to show.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "texts/LanguageRows.h"
#include "vacuum/PageExtras.h"

using namespace fenwold;
using namespace fenwold::calc;

namespace {

// Looks through the row keys one by one for an exact match, so case and blanks count.
bool IsKey(std::string_view key)
{
  for (std::string_view row : rows::RowKeys)
    if (row == key) return true;
  return false;
}

}  // namespace

// A heading names a row of the language table and stands before a result of
// its page, in the order of the results.
TEST(PageExtras, HeadingsAreKeysBeforeResultsOfTheirPage)
{
  // The count keeps the loop from passing unnoticed when no page returns a heading.
  int pagesWithHeadings = 0;
  for (const PageDescription& page : kPages) {
    const auto headings = ResultHeadings(page.id);
    pagesWithHeadings += !headings.empty();
    std::size_t last = 0;
    for (std::size_t i = 0; i < headings.size(); ++i) {
      EXPECT_TRUE(IsKey(headings[i].key)) << headings[i].key;
      EXPECT_LT(headings[i].beforeResult, page.results.size()) << page.name;
      // The first heading may stand before result 0, so there is nothing to compare it with; later
      // ones must lie strictly further down.
      if (i > 0) {
        EXPECT_GT(headings[i].beforeResult, last) << page.name;
      }
      last = headings[i].beforeResult;
    }
  }
  EXPECT_EQ(pagesWithHeadings, 4);
  EXPECT_EQ(ResultHeadings(PageId::Durch)[1].beforeResult, std::size_t(DurchOut::VerticalDiameter));
}

TEST(PageExtras, DrawingsGoWithTheLoadCasesAndTheForces)
{
  EXPECT_EQ(ResultPicture(PageId::Halt, std::size_t(HaltOut::Case3)), "load_case3");
  EXPECT_EQ(ResultPicture(PageId::Kraft, std::size_t(KraftOut::Vertical)), "force_vertical");
  // A result without a drawing gives an empty name, even on a page where other results have one.
  EXPECT_EQ(ResultPicture(PageId::Halt, 3), "");
  EXPECT_EQ(ResultPicture(PageId::Evak, 0), "");
}

TEST(PageExtras, FrictionScaleRunsFromPerfectGripToNone)
{
  const auto scale = FrictionScale();
  // This must be an ASSERT: front() and back() below are undefined on an empty scale.
  ASSERT_EQ(scale.size(), 6u);
  for (const FrictionScaleLine& line : scale) EXPECT_TRUE(IsKey(line.key)) << line.key;
  EXPECT_EQ(scale.front().number, "1");
  EXPECT_EQ(scale.back().number, "0");
}

TEST(PageExtras, VacuumHintFollowsTheDefaultSystem)
{
  // A set makes the comparison independent of the order of pages and rows.
  std::set<std::string> fields;
  for (const PageDescription& page : kPages)
    for (const InputRow& row : page.inputs)
      if (HasVacuumRangeHint(row)) fields.emplace(row.field);
  EXPECT_EQ(fields,
            (std::set<std::string>{"Ed_EvakInputVak", "Ed_DurchInputDruck", "Ed_KraftInputDruck", "Ed_SVInputVak"}));
  EXPECT_EQ(VacuumRangeHintKey(CalcUnitSystem::Metric), "Werte von -0,1 bis -0,98");
  EXPECT_EQ(VacuumRangeHintKey(CalcUnitSystem::Imperial), "Werte von -3 bis -28");
  // The mixed system has no hint key at all, so a caller must test the result before using it.
  EXPECT_FALSE(VacuumRangeHintKey(CalcUnitSystem::Mixed));
}
