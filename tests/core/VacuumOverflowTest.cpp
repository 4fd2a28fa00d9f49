#include <gtest/gtest.h>

#include <string>

#include "CalcCase.h"
#include "vacuum/CalcHalt.h"

using namespace fenwold;

namespace {

// Inputs near the end of the double range overflow the formulas; the result
// fields then show no result instead of "INF" or "NAN".
TEST(VacuumOverflow, OverflowingResultsShowNoResult)
{
  const std::string huge = "9" + std::string(300, '0');
  const HaltOutcome halt = CalcHalt(
      test_support::PageTexts<HaltTexts>(calc::PageId::Halt, {huge, "kg", huge, "m/s²", "0,5", "2", "N", "N", "N"}), 4);
  ASSERT_FALSE(halt.stopped);
  EXPECT_TRUE(halt.AllValid());  // every input is valid: only the result overflows
  for (const ResultField& field : halt.results) {
    EXPECT_EQ(field.text, "---");
    EXPECT_EQ(field.tooltip, "");
  }
}

}  // namespace
