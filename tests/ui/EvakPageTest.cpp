#include "CalcPageFixture.h"

namespace {

using EvakPage = CalcPageTest;

TEST_F(EvakPage, DefaultsMarkCapacityAndVolume)
{
  // The defaults are marked from the start.
  EXPECT_TRUE(orange(Form1->Ed_EvakInputVerm));
  EXPECT_TRUE(orange(Form1->Ed_EvakInputVol));
  EXPECT_EQ(Form1->Ed_EvakResult->text(), "---");
  // Emptying a field stops the calculation: the last result stays; putting
  // "0" back runs it on the defaults.
  typeAll({{Form1->Ed_EvakInputVerm, "100"}, {Form1->Ed_EvakInputVol, "10000"}});
  typeInto(Form1->Ed_EvakInputVol, "");
  EXPECT_EQ(Form1->Ed_EvakResult->text(), "6,9983");
  EXPECT_TRUE(white(Form1->Ed_EvakInputVerm));
  typeInto(Form1->Ed_EvakInputVerm, "0");
  typeInto(Form1->Ed_EvakInputVol, "0");
  EXPECT_TRUE(orange(Form1->Ed_EvakInputVerm));
  EXPECT_TRUE(orange(Form1->Ed_EvakInputVol));
  EXPECT_TRUE(white(Form1->Ed_EvakInputVak));
  EXPECT_EQ(Form1->Ed_EvakResult->text(), "---");
  EXPECT_EQ(tip(Form1->Ed_EvakResult), "");
}

TEST_F(EvakPage, ExampleGivesSecondsAndKeepsThemOnAUnitChange)
{
  pickEntry(Form1->CB_EvakInputVol, "l");
  typeAll({{Form1->Ed_EvakInputVerm, "100"}, {Form1->Ed_EvakInputVol, "10"}});
  EXPECT_EQ(Form1->Ed_EvakResult->text(), "6,9983");
  EXPECT_TRUE(tip(Form1->Ed_EvakResult).startsWith("6,9983")) << tip(Form1->Ed_EvakResult).toStdString();
  EXPECT_TRUE(white(Form1->Ed_EvakInputVerm));
  EXPECT_TRUE(white(Form1->Ed_EvakInputVol));

  // -0,6 bar becomes -600 mbar and the same time follows.
  pickEntry(Form1->CB_EvakInputDruck, "mbar");
  EXPECT_EQ(Form1->Ed_EvakInputVak->text(), "-600");
  EXPECT_EQ(Form1->Ed_EvakResult->text(), "6,9983");

  // An out-of-range vacuum: only that field turns orange.
  typeInto(Form1->Ed_EvakInputVak, "-990");
  EXPECT_TRUE(orange(Form1->Ed_EvakInputVak));
  EXPECT_TRUE(white(Form1->Ed_EvakInputVerm));
  EXPECT_EQ(Form1->Ed_EvakResult->text(), "---");

  // A blank input leaves everything as it was.
  typeInto(Form1->Ed_EvakInputVerm, " ");
  EXPECT_EQ(Form1->Ed_EvakResult->text(), "---");
  EXPECT_TRUE(orange(Form1->Ed_EvakInputVak));
}

// A result wider than its field is read from its first digit.
TEST_F(EvakPage, LongResultShowsItsFirstDigit)
{
  pickEntry(Form1->CB_EvakInputVol, "l");
  typeAll({{Form1->Ed_EvakInputVerm, "100"}, {Form1->Ed_EvakInputVol, "10000000"}});
  ASSERT_GT(Form1->Ed_EvakResult->text().size(), 10) << Form1->Ed_EvakResult->text().toStdString();
  EXPECT_EQ(Form1->Ed_EvakResult->cursorPosition(), 0);
  EXPECT_EQ(Form1->Ed_EvakInputVol->cursorPosition(), 8);  // typing leaves the cursor where it was
}

TEST_F(EvakPage, NoCalculationWhileTheSettingsAreApplied)
{
  const QString before = Form1->Ed_EvakResult->text();
  Form1->FINIReadActive = true;
  Form1->Ed_EvakInputVerm->setText("100");
  Form1->Ed_EvakInputVol->setText("10000");
  EXPECT_EQ(Form1->Ed_EvakResult->text(), before);
  Form1->FINIReadActive = false;
  typeInto(Form1->Ed_EvakInputVerm, "100,0");
  EXPECT_EQ(Form1->Ed_EvakResult->text(), "6,9983");
}

}  // namespace
