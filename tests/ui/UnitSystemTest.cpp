/*
 * Checks how the calculator moves between metric and imperial units, by clicking its radio
 * buttons, picking single unit boxes or calling the form directly. A switch by click changes the
 * unit boxes and converts the numbers beside them, while applying the defaults changes the boxes
 * and leaves the numbers. Four pieces of state are compared along the way: the box texts, two sets
 * of radio buttons, FUnitSystemCode and the remembered units in FBackUnitsNeu. The code and the
 * buttons may disagree, because picking a unit by hand can move the buttons back without resetting
 * the code.
 */
#include <QRadioButton>

#include "Controls.h"
#include "FormFixture.h"
#include "texts/LanguageUnit.h"

namespace {

class UnitSystem : public FormTest {
 protected:
  void SetUp() override
  {
    FormTest::SetUp();
    start();
    QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  }

  QString unitOf(const char* box) { return find<QComboBox>(box)->currentText(); }

  // Every unit box agrees with its remembered unit.
  void expectBackupMatchesBoxes()
  {
    for (std::string_view name : fenwold::CalcUnitBoxNames()) {
      // A string_view need not end in a null character, so its length is passed along.
      const QString boxName = QString::fromUtf8(name.data(), static_cast<int>(name.size()));
      const QComboBox* box = Form1->findChild<QComboBox*>(boxName);
      if (!box) continue;  // a page not built yet
      EXPECT_EQ(Form1->FBackUnitsNeu.value(boxName), box->currentText()) << boxName.toStdString();
    }
  }
};

TEST_F(UnitSystem, SwitchToImperialConvertsInputsAndBack)
{
  QLineEdit* vacuum = find<QLineEdit>("Ed_EvakInputVak");
  QLineEdit* volume = find<QLineEdit>("Ed_EvakInputVol");
  // The unit is picked before the number is typed, so 10 means 10 l and the pick itself cannot
  // convert it. The switch then gives 10 / 3.785 = 2,642 gal.
  pickEntry(find<QComboBox>("CB_EvakInputVol"), QStringLiteral("l"));
  typeInto(volume, QStringLiteral("10"));
  EXPECT_EQ(vacuum->text(), QStringLiteral("-0,6"));

  QTest::mouseClick(Form1->RB_CalcImperial, Qt::LeftButton);
  EXPECT_EQ(vacuum->text(), QStringLiteral("-17,7"));
  EXPECT_EQ(unitOf("CB_EvakInputDruck"), QStringLiteral("inHg"));
  EXPECT_EQ(volume->text(), QStringLiteral("2,642"));
  EXPECT_EQ(unitOf("CB_EvakInputVol"), QStringLiteral("gal"));
  EXPECT_EQ(Form1->FUnitSystemCode, 1);
  EXPECT_TRUE(Form1->RB_imperial->isChecked());
  expectBackupMatchesBoxes();

  // A second click on the selected button does nothing.
  QTest::mouseClick(Form1->RB_CalcImperial, Qt::LeftButton);
  EXPECT_EQ(vacuum->text(), QStringLiteral("-17,7"));

  QTest::mouseClick(Form1->RB_CalcMetric, Qt::LeftButton);
  EXPECT_EQ(unitOf("CB_EvakInputDruck"), QStringLiteral("bar"));
  EXPECT_EQ(vacuum->text(), QStringLiteral("-0,6"));
  // The way back lands on the metric default cm³, not on the l picked at the start.
  EXPECT_EQ(unitOf("CB_EvakInputVol"), QStringLiteral("cm³"));
  EXPECT_EQ(Form1->FUnitSystemCode, 0);
  EXPECT_TRUE(Form1->RB_metrisch->isChecked());
  expectBackupMatchesBoxes();
}

TEST_F(UnitSystem, SwitchRoundsEachFieldToItsOwnDecimals)
{
  QLineEdit* cupSize = find<QLineEdit>("Ed_AnzInputSize");
  typeInto(cupSize, QString());
  QTest::mouseClick(Form1->RB_CalcImperial, Qt::LeftButton);
  // Both fields show -0.6 bar in inHg, 0.6 × 29.53 = 17.718, one with three decimals and one with
  // a single decimal.
  EXPECT_EQ(find<QLineEdit>("Ed_DurchInputDruck")->text(), QStringLiteral("-17,718"));
  EXPECT_EQ(find<QLineEdit>("Ed_EvakInputVak")->text(), QStringLiteral("-17,7"));
  // An empty field reads as 0 once its box switches.
  EXPECT_EQ(cupSize->text(), QStringLiteral("0"));
  EXPECT_EQ(unitOf("CB_AnzInputSize"), QStringLiteral("in"));
  expectBackupMatchesBoxes();
}

TEST_F(UnitSystem, AreaChoiceMakesTheImperialSizeDefaultSquareInches)
{
  // The entry is looked up in the form's current language, so the pick does not depend on which
  // one is active.
  pickEntry(find<QComboBox>("CB_KraftInputFl"), QString::fromStdString(fenwold::LangText("Fläche", Form1->FSprache)));
  EXPECT_EQ(unitOf("CB_KraftInputSize"), QStringLiteral("mm²"));
  // setChecked emits no clicked signal, unlike a mouse click, so the defaults are applied by an
  // explicit call.
  Form1->RB_CalcImperial->setChecked(true);
  Form1->ApplyDefaultUnitSystem();
  EXPECT_EQ(unitOf("CB_KraftInputSize"), QStringLiteral("in²"));
  expectBackupMatchesBoxes();
}

TEST_F(UnitSystem, ValuesBeyondTheThresholdAreOnlyRounded)
{
  QLineEdit* vacuum = find<QLineEdit>("Ed_EvakInputVak");
  typeInto(vacuum, QStringLiteral("-2"));
  QTest::mouseClick(Form1->RB_CalcImperial, Qt::LeftButton);
  // Converted, -2 bar would read about -59,1 inHg; here the number stays and the unit box still
  // changes.
  EXPECT_EQ(vacuum->text(), QStringLiteral("-2"));
  EXPECT_EQ(unitOf("CB_EvakInputDruck"), QStringLiteral("inHg"));
}

TEST_F(UnitSystem, OneImperialBoxMakesTheCalculatorMixed)
{
  QComboBox* pressure = find<QComboBox>("CB_EvakInputDruck");
  QLineEdit* vacuum = find<QLineEdit>("Ed_EvakInputVak");
  pickEntry(pressure, QStringLiteral("inHg"));
  EXPECT_TRUE(Form1->RB_CalcMixed->isChecked());
  EXPECT_TRUE(Form1->RB_mixed->isChecked());
  EXPECT_EQ(Form1->FUnitSystemCode, 2);
  const QString converted = vacuum->text();

  // Back to bar: metric again, by detection only; the code stays mixed.
  pickEntry(pressure, QStringLiteral("bar"));
  EXPECT_TRUE(Form1->RB_CalcMetric->isChecked());
  EXPECT_TRUE(Form1->RB_metrisch->isChecked());
  EXPECT_EQ(Form1->FUnitSystemCode, 2);
  EXPECT_NE(vacuum->text(), converted);  // the unit change itself converted back
  EXPECT_EQ(unitOf("CB_EvakInputVol"), QStringLiteral("cm³"));
  expectBackupMatchesBoxes();
}

TEST_F(UnitSystem, SwitchDoesNothingWhenTheCodeNamesTheTarget)
{
  // The code is set by hand while the boxes are still metric. The switch compares its target with
  // this code, not with the boxes, and so leaves units and numbers alone.
  Form1->FUnitSystemCode = 1;
  Form1->SwitchUnitSystem(fenwold::CalcUnitSystem::Imperial);
  EXPECT_EQ(unitOf("CB_EvakInputDruck"), QStringLiteral("bar"));
  EXPECT_EQ(find<QLineEdit>("Ed_EvakInputVak")->text(), QStringLiteral("-0,6"));
}

TEST_F(UnitSystem, DefaultsOfASystemChangeBoxesButNotNumbers)
{
  QLineEdit* volume = find<QLineEdit>("Ed_EvakInputVol");
  pickEntry(find<QComboBox>("CB_EvakInputVol"), QStringLiteral("l"));
  typeInto(volume, QStringLiteral("10"));
  Form1->RB_CalcMetric->setChecked(true);
  Form1->ApplyDefaultUnitSystem();
  EXPECT_EQ(unitOf("CB_EvakInputVol"), QStringLiteral("cm³"));
  // Compare the click in the first test, which turns the same 10 l into 2,642 gal: here 10 stays
  // 10 though its unit goes from l to cm³.
  EXPECT_EQ(volume->text(), QStringLiteral("10"));
  expectBackupMatchesBoxes();
}

}  // namespace
