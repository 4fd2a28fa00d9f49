/*
 * Checks one calculator page by typing inputs and reading back texts, field colours and tooltips.
 * The tests cover a worked example, the marking of invalid fields, and the coupling of the four
 * result unit boxes. Expected texts use the decimal comma, and "---" stands for no result.
 */
#include "CalcPageFixture.h"

namespace {

using DurchPage = CalcPageTest;

TEST_F(DurchPage, ExampleGivesDiametersAndAreas)
{
  typeInto(Form1->Ed_DurchInputMasse, "10");
  // Each diameter is that of a circle with the area beside it: √(4 · 3935,9754 / π) = 70,7915. The
  // vertical area is twice the horizontal one, so its diameter is √2 times as large.
  EXPECT_EQ(Form1->Ed_DurchResHorzD->text(), "70,7915");
  EXPECT_EQ(Form1->Ed_DurchResHorzFl->text(), "3935,9754");
  EXPECT_EQ(Form1->Ed_DurchResVertD->text(), "100,1143");
  EXPECT_EQ(Form1->Ed_DurchResVertFl->text(), "7871,9508");
  for (QLineEdit* field : {Form1->Ed_DurchInputMasse, Form1->Ed_DurchInputSich, Form1->Ed_DurchInputAnz,
                           Form1->Ed_DurchInputReib, Form1->Ed_DurchInputDruck, Form1->Ed_DurchInputBesch})
    EXPECT_TRUE(white(field)) << field->objectName().toStdString();
}

TEST_F(DurchPage, InvalidInputsAreMarkedEachInItsPlace)
{
  typeInto(Form1->Ed_DurchInputMasse, "0,0");
  EXPECT_TRUE(orange(Form1->Ed_DurchInputMasse));
  EXPECT_TRUE(white(Form1->Ed_DurchInputAnz));
  EXPECT_EQ(Form1->Ed_DurchResVertFl->text(), "---");

  // The mass is valid again but two other fields are not: both must be marked in the same pass,
  // and the mass must lose its mark.
  typeAll({{Form1->Ed_DurchInputMasse, "10"}, {Form1->Ed_DurchInputAnz, "1,5"}, {Form1->Ed_DurchInputReib, "2,01"}});
  EXPECT_TRUE(white(Form1->Ed_DurchInputMasse));
  EXPECT_TRUE(orange(Form1->Ed_DurchInputAnz));
  EXPECT_TRUE(orange(Form1->Ed_DurchInputReib));
  EXPECT_EQ(Form1->Ed_DurchResHorzD->text(), "---");
  EXPECT_EQ(tip(Form1->Ed_DurchResHorzD), "");
}

TEST_F(DurchPage, ResultBoxesFollowOneAnother)
{
  typeInto(Form1->Ed_DurchInputMasse, "10");
  const QString hint = tip(Form1->Ed_DurchResHorzD);
  chooseEntry(Form1->CB_DurchResHorzD, "in");
  EXPECT_EQ(Form1->CB_DurchResVertD->currentText(), "in");
  EXPECT_EQ(Form1->CB_DurchResHorzFl->currentText(), "in²");
  EXPECT_EQ(Form1->CB_DurchResVertFl->currentText(), "in²");
  EXPECT_EQ(Form1->Ed_DurchResHorzD->text(), "2,7871");
  EXPECT_EQ(Form1->Ed_DurchResHorzFl->text(), "6,1008");
  EXPECT_EQ(Form1->Ed_DurchResVertD->text(), "3,9415");
  EXPECT_EQ(Form1->Ed_DurchResVertFl->text(), "12,2015");
  EXPECT_EQ(tip(Form1->Ed_DurchResHorzD), hint);
  for (const char* box : {"CB_DurchResHorzD", "CB_DurchResVertD", "CB_DurchResHorzFl", "CB_DurchResVertFl"})
    EXPECT_EQ(Form1->FBackUnitsNeu.value(box), find<QComboBox>(box)->currentText()) << box;

  // Back to metric from an area box: all four follow.
  chooseEntry(Form1->CB_DurchResVertFl, "mm²");
  EXPECT_EQ(Form1->CB_DurchResHorzD->currentText(), "mm");
  // Not the 7871,9508 of the calculation: the rounded text 12,2015 is converted back, and 12,2015
  // / 0,00155 = 7871,9355.
  EXPECT_EQ(Form1->Ed_DurchResVertFl->text(), "7871,9355");
}

}  // namespace
