/*
 * Checks what happens to texts and unit lists when a suction cup's size changes between diameter
 * and area or between metric and inch units. The functions work on texts and return new ones, so
 * the tests chain them, feeding the result of one switch into the next to see the way back. Both
 * decimal separators are covered.
 */
#include <gtest/gtest.h>

#include <string>

#include "SeparatorFixture.h"
#include "vacuum/SizeUnitSwitch.h"

using namespace fenwold;

namespace {

class VacuumSizeSwitch : public test_support::BothSeparators {};
INSTANTIATE_TEST_SUITE_P(Separators, VacuumSizeSwitch, ::testing::Values(",", "."));

TEST_P(VacuumSizeSwitch, DiameterAndAreaOfTheSameCup)
{
  // The first argument is the kind to switch to, so the text is read as the opposite kind: 10 mm
  // becomes π/4 · 10² = 78,5398 mm².
  const SizeSwitchResult toArea = SwitchDiameterOrArea("Fläche", "10", 4);
  EXPECT_EQ(toArea.fieldText, local("78,5398"));
  EXPECT_EQ(toArea.sizeUnits[0], "mm²");
  EXPECT_EQ(toArea.sizeUnits[1], "in²");
  const SizeSwitchResult back = SwitchDiameterOrArea("Ø", toArea.fieldText, 4);
  // The root of the rounded area is not exactly 10; rounding to 4 decimals restores it.
  EXPECT_EQ(back.fieldText, "10");
  EXPECT_EQ(back.sizeUnits[0], "mm");
  EXPECT_EQ(back.sizeUnits[1], "in");
  EXPECT_EQ(SwitchDiameterOrArea("Fläche", "", 4).fieldText, "0");  // the empty default reads as 0
}

TEST_P(VacuumSizeSwitch, CupSizeConvertsAsLengthOrArea)
{
  EXPECT_EQ(ConvertCupSizeText("Ø", "mm", "in", "10", 4), local("0,3937"));
  EXPECT_EQ(ConvertCupSizeText("Fläche", "mm²", "in²", "1000", 4), local("1,55"));
  EXPECT_EQ(ConvertCupSizeText("Fläche", "mm", "in", "10", 4), "10");  // no area pair: unchanged
}

TEST_P(VacuumSizeSwitch, ResultBoxesFollowIntoOneSystem)
{
  const DurchResultBoxes mm{"mm", "mm", "mm²", "mm²"};
  const DurchResultBoxes texts{local("70,7915"), local("100,1143"), local("3935,9754"), local("7871,9508")};
  // Changing one box pulls the other three along, and each takes the unit of its own kind: "in"
  // for diameters, "in²" for areas. The conversion starts from the displayed text: 70,7915 ·
  // 0,0393701 gives 2,7871.
  const DurchResultUnitChange r = ChangeDurchResultUnit(DurchResultBox::HorzD, "in", mm, texts, 4);
  EXPECT_EQ(r.units.HorzD, "in");
  EXPECT_EQ(r.units.VertD, "in");
  EXPECT_EQ(r.units.HorzFl, "in²");
  EXPECT_EQ(r.units.VertFl, "in²");
  EXPECT_EQ(r.texts.HorzD, local("2,7871"));
  EXPECT_EQ(r.texts.VertD, local("3,9415"));
  EXPECT_EQ(r.texts.HorzFl, local("6,1008"));
  EXPECT_EQ(r.texts.VertFl, local("12,2015"));

  // An area box can lead the change just as well, and the diameters follow it back to mm.
  const DurchResultUnitChange back = ChangeDurchResultUnit(DurchResultBox::VertFl, "mm²", r.units, r.texts, 2);
  EXPECT_EQ(back.units.HorzD, "mm");
  EXPECT_EQ(back.units.HorzFl, "mm²");
  EXPECT_EQ(back.texts.HorzD, local("70,79"));
  EXPECT_EQ(back.texts.VertFl, local("7871,94"));  // 12.2015 in² back: the factors are not exact inverses
}

// A result showing "---" reads as 0 once its unit changes.
TEST_P(VacuumSizeSwitch, NoResultBecomesZero)
{
  const DurchResultBoxes mm{"mm", "mm", "mm²", "mm²"};
  const DurchResultBoxes texts{"---", "---", "---", "---"};
  const DurchResultUnitChange r = ChangeDurchResultUnit(DurchResultBox::HorzFl, "in²", mm, texts, 4);
  EXPECT_EQ(r.units.VertD, "in");
  for (const std::string* t : {&r.texts.HorzD, &r.texts.VertD, &r.texts.HorzFl, &r.texts.VertFl}) EXPECT_EQ(*t, "0");
}

}  // namespace
