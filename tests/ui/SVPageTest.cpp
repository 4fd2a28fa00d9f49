#include "CalcPageFixture.h"

namespace {

using SVPage = CalcPageTest;

TEST_F(SVPage, CapacityInLitresPerMinuteAndCFM)
{
  pickEntry(Form1->CB_SVInputVol, "l");
  typeAll({{Form1->Ed_SVInputVol, "10"}, {Form1->Ed_SVInputEvak, "2"}});
  EXPECT_EQ(Form1->Ed_SVResult->text(), "349,9173");
  EXPECT_TRUE(white(Form1->Ed_SVInputEvak));

  // A result unit converts the shown number; it does not recalculate.
  chooseEntry(Form1->CB_SVResUnit, "CFM");
  EXPECT_EQ(Form1->Ed_SVResult->text(), "12,2471");
  // Calculated in CFM from the start.
  typeInto(Form1->Ed_SVInputEvak, "2,0");
  EXPECT_EQ(Form1->Ed_SVResult->text(), "12,2477");
}

TEST_F(SVPage, DefaultsMarkVolumeAndTime)
{
  typeInto(Form1->Ed_SVInputEvak, "0,0");
  EXPECT_TRUE(white(Form1->Ed_SVInputVak));
  EXPECT_TRUE(orange(Form1->Ed_SVInputVol));
  EXPECT_TRUE(orange(Form1->Ed_SVInputEvak));
  EXPECT_EQ(Form1->Ed_SVResult->text(), "---");
}

}  // namespace
