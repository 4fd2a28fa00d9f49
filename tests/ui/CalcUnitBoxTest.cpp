/*
 * Changes the units on the calculation pages and checks what becomes of the numbers beside them:
 * converted, rounded, or left alone where there is nothing to convert. CalcPageTest supplies the
 * started form with German captions and the calculator open. A pick through chooseEntry sets the
 * box and emits activated, as a user's choice does, and leaves the new unit in Form1's
 * FBackUnitsNeu under the box's object name. The last two tests call Form1's own functions for the
 * first entries and the imperial vacuum defaults directly.
 */
#include <QAbstractItemView>

#include "CalcPageFixture.h"
#include "form1/CalculatorUnitBoxes.h"
#include "vacuum/UnitSystemTable.h"

namespace {

using CalcUnitBox = CalcPageTest;

TEST_F(CalcUnitBox, PickingAUnitConvertsItsFieldAndRemembersTheUnit)
{
  // The thresholds show in pairs: -400 inH2O passes unchanged, while -399 becomes -0,9939 bar. A
  // negative mass passes unchanged too, so -5 kg reads -5 after the change to g.
  const struct {
    const char* box;
    const char* field;
    const char* from;
    const char* text;
    const char* to;
    const char* expected;
  } cases[] = {
      {"CB_EvakInputDruck", "Ed_EvakInputVak", "bar", "-0,6", "mbar", "-600"},
      // At or below the threshold of the source unit a pressure passes unchanged.
      {"CB_EvakInputDruck", "Ed_EvakInputVak", "bar", "-1", "mbar", "-1"},
      {"CB_KraftInputDruck", "Ed_KraftInputDruck", "mbar", "-1000", "bar", "-1000"},
      {"CB_SVInputVak", "Ed_SVInputVak", "inH2O", "-400", "bar", "-400"},
      {"CB_SVInputVak", "Ed_SVInputVak", "inH2O", "-399", "bar", "-0,9939"},
      {"CB_DurchInputMasse", "Ed_DurchInputMasse", "kg", "5", "lbs", "11,0231"},
      {"CB_DurchInputMasse", "Ed_DurchInputMasse", "kg", "-5", "g", "-5"},
      {"CB_EvakInputVerm", "Ed_EvakInputVerm", "m³/h", "1", "l/min", "16,6667"},
      {"CB_SchlInputVerm", "Ed_SchlInputVerm", "l/min", "10", "CFM", "0,35"},
      {"CB_DurchInputBesch", "Ed_DurchInputBesch", "m/s²", "1", "ft/s²", "3,2808"},
      {"CB_SVInputVol", "Ed_SVInputVol", "cm³", "1000", "l", "1"},
      {"CB_SchlInputLng", "Ed_SchlInputLng", "m", "2", "ft", "6,5616"},
      // A text that is no number counts as 0.
      {"CB_SchlInputLng", "Ed_SchlInputLng", "m", "abc", "mm", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.text + " " + c.from + " -> " + c.to);
    auto* box = find<QComboBox>(c.box);
    auto* field = find<QLineEdit>(c.field);
    // The source unit comes before the text: this pick may convert what an earlier row left in the
    // field, and typing then replaces it with a number meant in that unit. The other way round,
    // the typed number itself could be converted.
    chooseEntry(box, QString::fromUtf8(c.from));
    typeInto(field, QString::fromUtf8(c.text));
    chooseEntry(box, QString::fromUtf8(c.to));
    EXPECT_EQ(field->text(), QString::fromUtf8(c.expected));
    EXPECT_EQ(Form1->FBackUnitsNeu.value(c.box), QString::fromUtf8(c.to));
  }
}

// The drop-down list is built on the first opening: it must come with the
// box's font and pick like any list.
TEST_F(CalcUnitBox, TheDropDownListOpensInTheBoxFontAndPicks)
{
  QComboBox* box = Form1->CB_EvakInputDruck;
  typeInto(Form1->Ed_EvakInputVak, QStringLiteral("-0,6"));
  QTest::mouseClick(box, Qt::LeftButton);
  QAbstractItemView* list = box->view();
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(list->font(), box->font());
  // The fixed size is checked as well, since the list and the box could agree on a wrong font.
  EXPECT_EQ(list->font().pixelSize(), 15);
  // Down goes from bar, the current entry, to mbar, and Return picks it; -0,6 bar then reads -600.
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(box->currentText(), QStringLiteral("mbar"));
  EXPECT_EQ(Form1->Ed_EvakInputVak->text(), QStringLiteral("-600"));
}

TEST_F(CalcUnitBox, UnitChangesRoundToTheChosenDecimals)
{
  // Set before the unit change, because the rounding happens when the field is rewritten: 1 m³/h
  // is 16,6667 l/min and shows as 16,67.
  Form1->FAnzNachkomma = 2;
  chooseEntry(Form1->CB_EvakInputVerm, "m³/h");
  typeInto(Form1->Ed_EvakInputVerm, "1");
  chooseEntry(Form1->CB_EvakInputVerm, "l/min");
  EXPECT_EQ(Form1->Ed_EvakInputVerm->text(), "16,67");
}

// A result with no value has nothing to convert: a unit change must not turn
// its "---" into a "0" that reads as a result.
TEST_F(CalcUnitBox, ResultWithoutValueKeepsItsNoResultText)
{
  const struct {
    const char* input;  // made invalid
    const char* result;
    const char* box;
    const char* to;
  } cases[] = {
      {"Ed_SVInputEvak", "Ed_SVResult", "CB_SVResUnit", "m³/h"},
      {"Ed_SchlInputVerm", "Ed_SchlResult", "CB_SchlResultDurch", "in"},
      {"Ed_SchlVertInputAnz", "Ed_SchlVertResDurch", "CB_SchlVertResDurch", "in"},
      {"Ed_DrSchlInputLng", "Ed_DrSchlResDurchm", "CB_DrSchlResDurchm", "in"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    auto* result = find<QLineEdit>(c.result);
    // Zero is out of range for each of these inputs, so the calculation leaves "---" in the result
    // before its unit is changed.
    typeInto(find<QLineEdit>(c.input), "0");
    ASSERT_EQ(result->text(), "---");
    chooseEntry(find<QComboBox>(c.box), QString::fromUtf8(c.to));
    EXPECT_EQ(result->text(), "---");
    // With no value there are no further digits for the tool tip to show either.
    EXPECT_TRUE(result->toolTip().isEmpty());
  }
}

TEST_F(CalcUnitBox, StartUpSelectsTheFirstEntries)
{
  // Three boxes are moved off their first entry, so that the reset has something to undo.
  chooseEntry(Form1->CB_DurchInputMasse, "lbs");
  chooseEntry(Form1->CB_KraftRes2, "lbf");
  chooseEntry(Form1->CB_SchlInputLng, "in");
  Form1->SelectFirstCalculatorUnits();
  int found = 0;
  for (std::string_view name : fenwold::kCalcListBoxNames) {
    if (QComboBox* box = Form1->findChild<QComboBox*>(QString::fromUtf8(name.data(), qsizetype(name.size())))) {
      // Names without a box on the form are skipped. The count keeps the test from passing when
      // few or none were found.
      ++found;
      EXPECT_EQ(box->currentIndex(), 0) << name;
    }
  }
  // Those of the five pages here at least; the other pages' boxes are found the same way.
  EXPECT_GE(found, 21);
  for (std::string_view name : fenwold::CalcUnitBoxNames()) {
    const QString boxName = QString::fromUtf8(name.data(), static_cast<int>(name.size()));
    if (QComboBox* box = Form1->findChild<QComboBox*>(boxName)) {
      // The remembered unit must move with the reset. If it stayed at lbs while the box shows its
      // first entry, the next pick would start from the wrong unit.
      EXPECT_EQ(Form1->FBackUnitsNeu.value(boxName), box->currentText()) << boxName.toStdString();
    }
  }
  EXPECT_EQ(Form1->CB_KraftInputFl->currentText(), "Ø");
}

TEST_F(CalcUnitBox, ImperialVacuumDefaultsFollowThePressureUnits)
{
  typeAll({{Form1->Ed_EvakInputVerm, "100"}, {Form1->Ed_EvakInputVol, "10000"}});
  const QString before = Form1->Ed_EvakResult->text();
  // A real number is needed here: two results of "---" would also be equal at the end and prove
  // nothing.
  ASSERT_EQ(before, "6,9983");
  // The flag is held over the box changes and the defaults alike. The result checked at the end
  // must still be the one from before.
  Form1->FINIReadActive = true;
  Form1->CB_EvakInputDruck->setCurrentIndex(2);   // inHg
  Form1->CB_SVInputVak->setCurrentIndex(3);       // inH2O
  Form1->CB_DurchInputDruck->setCurrentIndex(1);  // mbar
  Form1->SetImperialVacuumDefaults();
  Form1->FINIReadActive = false;
  // Only the fields whose box stands at inHg or inH2O get a new default. The one set to mbar keeps
  // its -0,6 unconverted, and so does the force page's field, whose box was not touched.
  EXPECT_EQ(Form1->Ed_EvakInputVak->text(), "-17,7");
  EXPECT_EQ(Form1->Ed_SVInputVak->text(), "-240");
  EXPECT_EQ(Form1->Ed_DurchInputDruck->text(), "-0,6");
  EXPECT_EQ(Form1->Ed_KraftInputDruck->text(), "-0,6");
  // Nothing was calculated on the way.
  EXPECT_EQ(Form1->Ed_EvakResult->text(), before);
}

}  // namespace
