/*
 * Tests the hose page by typing into its four inputs and reading back the diameter, its tooltip
 * and the colours of the inputs. No test starts a calculation itself: typing or picking a unit
 * does. typeExample() supplies a valid starting point from which the tests change single values,
 * while result() and code() condense what the page shows into short strings.
 */
#include <QStackedWidget>

#include "CalcPageFixture.h"
#include "Controls.h"

namespace {

class DrSchlPage : public CalcPageTest {
 protected:
  void SetUp() override
  {
    CalcPageTest::SetUp();
    pickEntry(Form1->CB_BerArten, QStringLiteral("Druckluftschlauch"));
    // A failure here skips the test body, which would otherwise check fields of a page that is not
    // showing.
    ASSERT_EQ(Form1->PageControl2->currentWidget(), Form1->TS_Druckschlauch);
  }

  // 100 l/min, 4,5 bar wanted, 6 bar system pressure, 5 m hose.
  void typeExample()
  {
    // Typing replaces the whole text, so a second call also repairs values a test has spoiled. The
    // units stay as they are: after a change to feet, 5 means 5 ft.
    typeInto(Form1->Ed_DrSchlInputVerm, QStringLiteral("100"));
    typeInto(Form1->Ed_DrSchlInputDruckErz, QStringLiteral("4,5"));
    typeInto(Form1->Ed_DrSchlInputDruckKomp, QStringLiteral("6"));
    typeInto(Form1->Ed_DrSchlInputLng, QStringLiteral("5"));
  }

  static QString result() { return Form1->Ed_DrSchlResDurchm->text(); }

  // One digit per input in the order of typeExample(), 0 for the valid colour and 1 for any other;
  // "0110" means that both pressures are marked.
  static QString code()
  {
    QString code;
    for (QLineEdit* field : {Form1->Ed_DrSchlInputVerm, Form1->Ed_DrSchlInputDruckErz, Form1->Ed_DrSchlInputDruckKomp,
                             Form1->Ed_DrSchlInputLng})
      code += ui::FieldColor(field) == ui::kValidColor ? QLatin1Char('0') : QLatin1Char('1');
    return code;
  }
};

TEST_F(DrSchlPage, MinimumDiameterWithTwoDecimals)
{
  // The conversion to inches below depends on these four decimals.
  ASSERT_EQ(Form1->FAnzNachkomma, 4);
  typeExample();
  EXPECT_EQ(result(), QStringLiteral("3,65"));
  EXPECT_TRUE(Form1->Ed_DrSchlResDurchm->toolTip().startsWith(QStringLiteral("3,6463095")))
      << Form1->Ed_DrSchlResDurchm->toolTip().toStdString();
  EXPECT_EQ(code(), QStringLiteral("0000"));

  // The result box converts the shown text with the chosen decimals; the next
  // calculation brings back 2.
  pickEntry(Form1->CB_DrSchlResDurchm, QStringLiteral("in"));
  // The shown 3,65 is converted, not the exact value: 3.65 / 25.4 = 0.1437, whereas 3.6463095 /
  // 25.4 would give 0.1436.
  EXPECT_EQ(result(), QStringLiteral("0,1437"));
  typeInto(Form1->Ed_DrSchlInputLng, QStringLiteral("5"));
  EXPECT_EQ(result(), QStringLiteral("0,14"));
}

TEST_F(DrSchlPage, HoseLengthInFeet)
{
  typeExample();
  pickEntry(Form1->CB_DrSchlInputLng, QStringLiteral("ft"));
  // 5 / 0.3048 = 16.4042; the length is the same, so the diameter stays.
  EXPECT_EQ(Form1->Ed_DrSchlInputLng->text(), QStringLiteral("16,404"));
  EXPECT_EQ(result(), QStringLiteral("3,65"));
  typeInto(Form1->Ed_DrSchlInputLng, QStringLiteral("5"));
  // Now the hose is 5 ft, or 1.524 m. The diameter follows the fifth root of the length: 3.6463 *
  // 0.3048^(1/5) = 2.875.
  EXPECT_EQ(result(), QStringLiteral("2,88"));
}

TEST_F(DrSchlPage, InvalidInputsAreMarked)
{
  EXPECT_TRUE(Form1->Ed_DrSchlInputVerm->toolTip().isEmpty());
  const struct {
    QLineEdit* field;
    const char* text;
    const char* code;
  } cases[] = {{Form1->Ed_DrSchlInputDruckErz, "6", "0110"},
               {Form1->Ed_DrSchlInputDruckErz, "7", "0110"},
               {Form1->Ed_DrSchlInputVerm, "0", "1000"},
               {Form1->Ed_DrSchlInputLng, "0", "0001"}};
  for (const auto& c : cases) {
    // Restores all four inputs, so that each case has just one bad value.
    typeExample();
    typeInto(c.field, QString::fromUtf8(c.text));
    EXPECT_EQ(code(), QLatin1String(c.code)) << c.field->objectName().toStdString() << " = " << c.text;
    EXPECT_EQ(result(), QStringLiteral("---"));
    EXPECT_TRUE(Form1->Ed_DrSchlResDurchm->toolTip().isEmpty());
  }
  // Equal pressures and no length: all three marked.
  typeExample();
  typeInto(Form1->Ed_DrSchlInputDruckErz, QStringLiteral("7"));
  typeInto(Form1->Ed_DrSchlInputLng, QStringLiteral("0"));
  EXPECT_EQ(code(), QStringLiteral("0111"));

  // All defaults: each input on its own; the pressure difference is not judged.
  for (QLineEdit* field : {Form1->Ed_DrSchlInputVerm, Form1->Ed_DrSchlInputDruckErz, Form1->Ed_DrSchlInputDruckKomp,
                           Form1->Ed_DrSchlInputLng})
    typeInto(field, QStringLiteral("0"));
  EXPECT_EQ(code(), QStringLiteral("1111"));
}

TEST_F(DrSchlPage, NoCalculationWhileTheSettingsAreApplied)
{
  const QString before = result();
  // With this flag set, typing must not calculate; the example would otherwise bring 3,65.
  Form1->FINIReadActive = true;
  typeExample();
  EXPECT_EQ(result(), before);
}

}  // namespace
