/*
 * Drives the page that counts suction cups through its real controls: text is typed, box entries
 * are picked, and the result fields, tooltips and field colors are read back. Typing recalculates
 * at once unless the size is blank or settings are being applied. Each test starts on the freshly
 * selected page with its default values, and typeExample fills in the two inputs it varies most,
 * mass and size.
 */
#include <QGroupBox>
#include <QStackedWidget>

#include "CalcPageFixture.h"
#include "Controls.h"

namespace {

class AnzPage : public CalcPageTest {
 protected:
  void SetUp() override
  {
    // The base fixture has to run first, as it provides Form1 for the steps below.
    CalcPageTest::SetUp();
    pickEntry(Form1->CB_BerArten, QStringLiteral("Anzahl Sauggreifer"));
    // Fatal on purpose of the other tests: on a wrong page their failures would mislead.
    ASSERT_EQ(Form1->PageControl2->currentWidget(), Form1->TS_AnzahlSauger);
  }

  // The example workpiece: 10 kg, safety 2, friction 0,5, -0,6 bar, 1 m/s².
  void typeExample(const QString& size)
  {
    typeInto(Form1->Ed_AnzInputMasse, QStringLiteral("10"));
    typeInto(Form1->Ed_AnzInputSize, size);
  }

  void expectCounts(const char* horizontal, const char* vertical)
  {
    EXPECT_EQ(Form1->Ed_AnzResHorz->text(), QLatin1String(horizontal));
    EXPECT_EQ(Form1->Ed_AnzResVert->text(), QLatin1String(vertical));
  }
};

TEST_F(AnzPage, NoResultUntilASizeIsGiven)
{
  EXPECT_TRUE(Form1->Ed_AnzInputSize->text().isEmpty());
  // The empty size stops the calculation: an invalid mass is not even marked.
  typeInto(Form1->Ed_AnzInputMasse, QStringLiteral("-1"));
  EXPECT_EQ(ui::FieldColor(Form1->Ed_AnzInputMasse), ui::kValidColor);
  expectCounts("0", "0");
}

TEST_F(AnzPage, CountsAreRoundedUpToWholeCups)
{
  typeExample(QStringLiteral("50"));
  // A single 70,7915 mm cup falls just short horizontally, so about 3936 mm² are needed. A 50 mm
  // cup has 1963,4954 mm²: 2,005 cups round up to 3, and twice the area for vertical lifting,
  // 4,009 cups, to 5.
  expectCounts("3", "5");
  EXPECT_EQ(Form1->Ed_AnzResHorz->toolTip(), QStringLiteral("3"));
  EXPECT_EQ(Form1->Ed_AnzResVert->toolTip(), QStringLiteral("5"));

  // The rounded diameter of one cup exceeds one cup by a hair: two cups.
  typeInto(Form1->Ed_AnzInputSize, QStringLiteral("70,7915"));
  expectCounts("2", "3");
}

TEST_F(AnzPage, InvalidInputsAreMarkedAndShowNoResult)
{
  // Rows at the edges: -0,9 bar and a friction of 2 are still accepted, -0,95 bar and 2,01 are
  // not. A vacuum can also be too weak, as -0,05 bar shows.
  const struct {
    QLineEdit* field;
    const char* text;
    bool valid;
  } cases[] = {
      {Form1->Ed_AnzInputDruck, "-0,9", true},   {Form1->Ed_AnzInputDruck, "-0,95", false},
      {Form1->Ed_AnzInputDruck, "-0,05", false}, {Form1->Ed_AnzInputReib, "2", true},
      {Form1->Ed_AnzInputReib, "2,01", false},   {Form1->Ed_AnzInputSich, "0", false},
      {Form1->Ed_AnzInputBesch, "0", false},     {Form1->Ed_AnzInputSize, "abc", false},
      {Form1->Ed_AnzInputMasse, "0", false},
  };
  for (const auto& c : cases) {
    // Kept so that the row can be undone at its end. typeExample resets only mass and size;
    // without the restore, a bad pressure or friction would stay and spoil the next row.
    const QString before = c.field->text();
    typeExample(QStringLiteral("50"));
    typeInto(c.field, QString::fromUtf8(c.text));
    const std::string what = c.field->objectName().toStdString() + " = " + c.text;
    EXPECT_EQ(ui::FieldColor(c.field), c.valid ? ui::kValidColor : ui::kInvalidColor) << what;
    // Checks both directions: an invalid input must give "---", and a valid one must not.
    EXPECT_EQ(Form1->Ed_AnzResHorz->text() == QStringLiteral("---"), !c.valid) << what;
    if (!c.valid) {
      EXPECT_TRUE(Form1->Ed_AnzResVert->toolTip().isEmpty()) << what;
    }
    // Only the offending field is orange.
    for (QLineEdit* other : {Form1->Ed_AnzInputMasse, Form1->Ed_AnzInputSich, Form1->Ed_AnzInputSize,
                             Form1->Ed_AnzInputReib, Form1->Ed_AnzInputDruck, Form1->Ed_AnzInputBesch})
      if (other != c.field) {
        EXPECT_EQ(ui::FieldColor(other), ui::kValidColor) << what;
      }
    typeInto(c.field, before);
  }
}

TEST_F(AnzPage, CountBeyondThe32BitRangeShowsNoResult)
{
  typeInto(Form1->Ed_AnzInputMasse, QStringLiteral("9999999999999999"));
  // Going from 50 to 0,0001 mm shrinks the cup area by 500000², or 2,5 · 10^11. That alone takes
  // the count past 2147483647, although every input is valid.
  typeInto(Form1->Ed_AnzInputSize, QStringLiteral("0,0001"));
  expectCounts("---", "---");
  EXPECT_TRUE(Form1->Ed_AnzResHorz->toolTip().isEmpty());
  EXPECT_EQ(ui::FieldColor(Form1->Ed_AnzInputMasse), ui::kValidColor);
}

TEST_F(AnzPage, AreaSwitchConvertsTheSizeWithoutCalculating)
{
  typeExample(QStringLiteral("50"));
  typeInto(Form1->Ed_AnzInputMasse, QStringLiteral("0"));
  expectCounts("---", "---");

  pickEntry(Form1->CB_AnzInputSizeDFl, QStringLiteral("Fläche"));
  EXPECT_EQ(Form1->Ed_AnzInputSize->text(), QStringLiteral("1963,4954"));
  EXPECT_EQ(Form1->CB_AnzInputSize->currentText(), QStringLiteral("mm²"));
  EXPECT_EQ(Form1->CB_AnzInputSize->itemText(1), QStringLiteral("in²"));
  // Holds the unit now in use under the name of its box; the kind switch has to update it along
  // with the box.
  EXPECT_EQ(Form1->FBackUnitsNeu.value("CB_AnzInputSize"), QStringLiteral("mm²"));
  EXPECT_FALSE(Form1->FUnitChangeAuto);
  // The mass is still marked from before: nothing was calculated.
  EXPECT_EQ(ui::FieldColor(Form1->Ed_AnzInputMasse), ui::kInvalidColor);

  // An area is turned into its diameter before the formula.
  typeInto(Form1->Ed_AnzInputMasse, QStringLiteral("10"));
  expectCounts("3", "5");

  pickEntry(Form1->CB_AnzInputSizeDFl, QStringLiteral("Ø"));
  EXPECT_EQ(Form1->Ed_AnzInputSize->text(), QStringLiteral("50"));
  EXPECT_EQ(Form1->CB_AnzInputSize->currentText(), QStringLiteral("mm"));
}

TEST_F(AnzPage, UnitChangeConvertsTheFieldAndRecalculates)
{
  typeExample(QStringLiteral("50"));
  pickEntry(Form1->CB_AnzInputDruck, QStringLiteral("mbar"));
  EXPECT_EQ(Form1->Ed_AnzInputDruck->text(), QStringLiteral("-600"));
  EXPECT_EQ(Form1->FBackUnitsNeu.value("CB_AnzInputDruck"), QStringLiteral("mbar"));
  expectCounts("3", "5");

  // The size as area in square inches: 1963,4954 mm² = 3,0434 in².
  pickEntry(Form1->CB_AnzInputSizeDFl, QStringLiteral("Fläche"));
  pickEntry(Form1->CB_AnzInputSize, QStringLiteral("in²"));
  EXPECT_EQ(Form1->Ed_AnzInputSize->text(), QStringLiteral("3,0434"));
  // Rounding to 3,0434 in² loses about 0,01 mm² of cup area, too little to change the rounded-up
  // counts.
  expectCounts("3", "5");
}

TEST_F(AnzPage, NoCalculationWhileTheSettingsAreApplied)
{
  // With this flag set, typing leaves the results at their initial "0", which differs from the
  // "---" of a failed calculation.
  Form1->FINIReadActive = true;
  typeExample(QStringLiteral("50"));
  expectCounts("0", "0");
}

}  // namespace
