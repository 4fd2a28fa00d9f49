#include "CalcPageFixture.h"

namespace {

using KraftPage = CalcPageTest;

TEST_F(KraftPage, ForcesInNewtonAndPoundForce)
{
  typeInto(Form1->Ed_KraftInputFl, "50");
  EXPECT_EQ(Form1->Ed_KraftResHorz->text(), "117,81");
  EXPECT_EQ(Form1->Ed_KraftResVert->text(), "58,905");

  // A force unit reruns the calculation: the horizontal force in lbf, the vertical one stays in N.
  chooseEntry(Form1->CB_KraftRes1, "lbf");
  EXPECT_EQ(Form1->Ed_KraftResHorz->text(), "26,4847");
  EXPECT_EQ(Form1->Ed_KraftResVert->text(), "58,905");
  EXPECT_EQ(Form1->FBackUnitsNeu.value("CB_KraftRes1"), "lbf");

  // Friction above 1 is invalid here.
  typeInto(Form1->Ed_KraftInputReib, "1,01");
  EXPECT_TRUE(orange(Form1->Ed_KraftInputReib));
  EXPECT_EQ(Form1->Ed_KraftResHorz->text(), "---");
  EXPECT_EQ(Form1->Ed_KraftResVert->text(), "---");
}

TEST_F(KraftPage, DefaultsMarkTheSize)
{
  typeInto(Form1->Ed_KraftInputReib, "0,50");
  EXPECT_TRUE(white(Form1->Ed_KraftInputDruck));
  EXPECT_TRUE(orange(Form1->Ed_KraftInputFl));
  EXPECT_TRUE(white(Form1->Ed_KraftInputReib));
}

TEST_F(KraftPage, AreaFormOfTheSameCup)
{
  typeInto(Form1->Ed_KraftInputFl, "50");
  // The switch converts the size without a calculation.
  Form1->Ed_KraftResHorz->setText("unchanged");
  chooseEntry(Form1->CB_KraftInputFl, "Fläche");
  EXPECT_EQ(Form1->Ed_KraftInputFl->text(), "1963,4954");
  EXPECT_EQ(Form1->CB_KraftInputSize->currentText(), "mm²");
  EXPECT_EQ(Form1->FBackUnitsNeu.value("CB_KraftInputSize"), "mm²");
  EXPECT_EQ(Form1->Ed_KraftResHorz->text(), "unchanged");
  EXPECT_FALSE(Form1->FUnitChangeAuto);

  typeInto(Form1->Ed_KraftInputFl, "1963,4954");
  EXPECT_EQ(Form1->Ed_KraftResHorz->text(), "117,81");
  EXPECT_EQ(Form1->Ed_KraftResVert->text(), "58,905");
}

TEST_F(KraftPage, DiameterOrAreaSwitchKeepsTheUnitSystem)
{
  typeInto(Form1->Ed_KraftInputFl, "10");
  chooseEntry(Form1->CB_KraftInputFl, "Fläche");
  EXPECT_EQ(Form1->Ed_KraftInputFl->text(), "78,5398");
  // Picking the area again leaves the area as it is.
  chooseEntry(Form1->CB_KraftInputFl, "Fläche");
  EXPECT_EQ(Form1->Ed_KraftInputFl->text(), "78,5398");
  chooseEntry(Form1->CB_KraftInputFl, "Ø");
  EXPECT_EQ(Form1->Ed_KraftInputFl->text(), "10");
  EXPECT_EQ(Form1->CB_KraftInputSize->currentText(), "mm");

  // In inches the area comes in square inches, and an area converts as an area.
  chooseEntry(Form1->CB_KraftInputSize, "in");
  chooseEntry(Form1->CB_KraftInputFl, "Fläche");
  EXPECT_EQ(Form1->CB_KraftInputSize->currentText(), "in²");
  typeInto(Form1->Ed_KraftInputFl, "1");
  chooseEntry(Form1->CB_KraftInputSize, "mm²");
  EXPECT_EQ(Form1->Ed_KraftInputFl->text(), "645,1613");
  EXPECT_EQ(Form1->FBackUnitsNeu.value("CB_KraftInputSize"), "mm²");
}

}  // namespace
