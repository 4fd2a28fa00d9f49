#include "CalcPageFixture.h"

namespace {

using SchlPage = CalcPageTest;

TEST_F(SchlPage, HoseDiameterAndTheGeneratorOfTheVelocity)
{
  typeAll({{Form1->Ed_SchlInputLng, "2"}, {Form1->Ed_SchlInputVerm, "100"}, {Form1->Ed_SchlInputGeschw, "30"}});
  EXPECT_EQ(Form1->Ed_SchlResult->text(), "10,0084");
  EXPECT_EQ(Form1->CB_VakErzeuger->currentText(), "Ejektor");

  // Generator bands, closed as written; a velocity that is not positive
  // leaves the generator and marks the velocity.
  const struct {
    const char* velocity;
    const char* generator;
  } bands[] = {{"35", "Ejektor"}, {"35,5", "Gebläse"}, {"50", "Gebläse"}, {"70", "Pumpe"},
               {"70,5", " "},     {"19", " "},         {"20", "Ejektor"}, {"0", "Ejektor"}};
  for (const auto& band : bands) {
    typeInto(Form1->Ed_SchlInputGeschw, band.velocity);
    EXPECT_EQ(Form1->CB_VakErzeuger->currentText(), QString::fromUtf8(band.generator)) << band.velocity;
  }
  EXPECT_TRUE(orange(Form1->Ed_SchlInputGeschw));
  EXPECT_EQ(Form1->Ed_SchlResult->text(), "---");
}

TEST_F(SchlPage, ResultUnitConvertsTheShownDiameter)
{
  typeAll({{Form1->Ed_SchlInputLng, "2"}, {Form1->Ed_SchlInputVerm, "100"}, {Form1->Ed_SchlInputGeschw, "30"}});
  pickEntry(Form1->CB_SchlResultDurch, "in");
  EXPECT_EQ(Form1->Ed_SchlResult->text(), "0,394");
  // Its hint stays the unrounded millimetres until the next calculation.
  EXPECT_TRUE(tip(Form1->Ed_SchlResult).startsWith("10,008"));
}

TEST_F(SchlPage, GeneratorKindSetsTheVelocity)
{
  Form1->FSprache = 1;
  typeAll({{Form1->Ed_SchlInputLng, "2"}, {Form1->Ed_SchlInputVerm, "100"}});
  Form1->SelectVakErzeugerIndex(3);
  EXPECT_EQ(Form1->Ed_SchlInputGeschw->text(), "30");
  EXPECT_EQ(Form1->Ed_SchlResult->text(), "10,0084");
  Form1->ApplyVakErzeuger("Gebläse");
  EXPECT_EQ(Form1->Ed_SchlInputGeschw->text(), "40");
  // The blank entry and unknown texts leave the velocity.
  for (const char* text : {" ", "Pump", ""}) {
    Form1->ApplyVakErzeuger(QString::fromUtf8(text));
    EXPECT_EQ(Form1->Ed_SchlInputGeschw->text(), "40") << text;
  }
  EXPECT_EQ(Form1->VakErzeugerToGerman("Pumpe"), "Pumpe");
  EXPECT_EQ(Form1->VakErzeugerToGerman(" "), "");
  // An index outside the list changes nothing.
  Form1->SelectVakErzeugerIndex(4);
  EXPECT_EQ(Form1->Ed_SchlInputGeschw->text(), "40");
}

}  // namespace
