#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "vacuum/UnitSystemTable.h"

using namespace fenwold;

namespace {

TEST(UnitSystemTable, ImperialUnitsAreExactlyTheTen)
{
  EXPECT_EQ(ImperialUnitNames().size(), 10u);
  for (std::string_view unit : {"lbs", "in", "in²", "inHg", "inH2O", "ft/s²", "CFM", "gal", "ft", "lbf"})
    EXPECT_TRUE(IsImperialUnit(unit)) << unit;
  for (std::string_view unit : {"kg", "g", "bar", "mbar", "m/s²", "l/min", "m³/h", "cm³", "l", "m³", "m", "mm", "mm²",
                                "N", "IN", "in ", "", "Ø"})
    EXPECT_FALSE(IsImperialUnit(unit)) << unit;
}

// Each step must lead from a unit of the other system into the target
// system, name a real unit box, and convert a number exactly when it has a
// field: a slip in the table would leave a box or a number behind.
TEST(UnitSystemTable, EveryStepCrossesBetweenTheSystems)
{
  const auto boxNames = CalcUnitBoxNames();
  EXPECT_EQ(boxNames.size(), 36u);
  std::set<std::string_view> switched;
  for (const UnitSwitchStep& step : UnitSwitchSteps()) {
    const bool toImperial = step.target == CalcUnitSystem::Imperial;
    ASSERT_TRUE(toImperial || step.target == CalcUnitSystem::Metric) << step.unitBox;
    EXPECT_NE(std::find(boxNames.begin(), boxNames.end(), step.unitBox), boxNames.end()) << step.unitBox;
    EXPECT_EQ(IsImperialUnit(step.to), toImperial) << step.unitBox << " " << step.from;
    EXPECT_EQ(IsImperialUnit(step.from), !toImperial) << step.unitBox << " " << step.from;
    EXPECT_EQ(step.field.empty(), step.convert == nullptr) << step.unitBox;
    if (step.convert) {
      EXPECT_GT(step.decimals, 0) << step.unitBox;
    }
    switched.insert(step.unitBox);
  }
  for (const UnitSwitchFollower& follower : UnitSwitchFollowers()) {
    EXPECT_TRUE(switched.count(follower.leader)) << follower.unitBox;
    EXPECT_FALSE(IsImperialUnit(follower.metricUnit)) << follower.unitBox;
    EXPECT_TRUE(IsImperialUnit(follower.imperialUnit)) << follower.unitBox;
    switched.insert(follower.unitBox);
  }
  EXPECT_EQ(switched.size(), boxNames.size());
}

}  // namespace
