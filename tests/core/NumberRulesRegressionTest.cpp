// Inputs the fuzzers found that once gave a wrong answer or a fault in the
// number rules; each stays here so the fault cannot come back unseen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numbers/NumberRules.h"

using namespace fenwold;

// Rounding a value near the largest double to a negative number of decimals
// (to hundreds of powers of ten) carried it to infinity.
TEST(NumberRulesRegression, RoundingNeverCarriesAFiniteValuePastTheLargestDouble)
{
  const double nearMax = 1.5841543275533733e308;
  const double largest = std::numeric_limits<double>::max();
  struct Case {
    std::int32_t decimals;
    double x;
  };
  for (const Case& c : {Case{-308, nearMax}, Case{-308, -nearMax}, Case{-308, largest}, Case{-300, -largest}}) {
    const double r = RoundDecimals(c.decimals, c.x);
    EXPECT_TRUE(std::isfinite(r)) << c.decimals << " " << c.x;
  }
  EXPECT_EQ(RoundDecimals(-308, -nearMax), -nearMax);
  EXPECT_EQ(NumberToText(RoundDecimals(-308, -nearMax)), "-1,58415432755337E308");
  // Rounding that stays in range still works at these decimals.
  EXPECT_DOUBLE_EQ(RoundDecimals(-307, 1.4e307), 1e307);
}
