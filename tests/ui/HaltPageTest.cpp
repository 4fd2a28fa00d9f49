/*
 * Drives the holding-force page through its input fields and compares its three result fields as
 * one list. The fixture opens the page, and each test then types a mass, mostly 10 kg, and checks
 * how the results react to decimals, units, invalid inputs and the settings flag. Results appear
 * as rounded texts, while their tooltips carry the longer value.
 */
#include <QStackedWidget>

#include "CalcPageFixture.h"
#include "Controls.h"

namespace {

class HaltPage : public CalcPageTest {
 protected:
  void SetUp() override
  {
    // The base set-up must come first because the next line already uses Form1. If the page does
    // not open, the fatal assertion keeps the test body from running.
    CalcPageTest::SetUp();
    pickEntry(Form1->CB_BerArten, QStringLiteral("Theoretische Haltekraft"));
    ASSERT_EQ(Form1->PageControl2->currentWidget(), Form1->TS_Haltekraft);
  }

  static QStringList texts(std::initializer_list<QLineEdit*> fields)
  {
    QStringList result;
    for (QLineEdit* field : fields) result << field->text();
    return result;
  }
  static QStringList results() { return texts({Form1->Ed_HaltRes1, Form1->Ed_HaltRes2, Form1->Ed_HaltRes3}); }
};

TEST_F(HaltPage, ThreeLoadCasesWithAtMostTwoDecimals)
{
  // With four decimals set, the two seen below can only come from the page's own limit.
  ASSERT_EQ(Form1->FAnzNachkomma, 4);
  EXPECT_EQ(
      texts({Form1->Ed_HaltInputMasse, Form1->Ed_HaltInputBesch, Form1->Ed_HaltInputReib, Form1->Ed_HaltInputSich}),
      QStringList({"0", "1", "0,5", "2"}));
  EXPECT_EQ(Form1->Ed_HaltInputReib->toolTip(), QStringLiteral("Werte von 0,1 bis 1"));

  typeInto(Form1->Ed_HaltInputMasse, QStringLiteral("10"));
  // With a = 1, friction 0,5 and safety 2: 10 · (9,81 + 1) · 2 = 216,2; 10 · (9,81 + 1 / 0,5) · 2
  // = 236,2; 10 / 0,5 · (9,81 + 1) · 2 = 432,4.
  EXPECT_EQ(results(), QStringList({"216,2", "236,2", "432,4"}));
  EXPECT_EQ(Form1->Ed_HaltRes2->toolTip(), QStringLiteral("236,2"));

  // 2,345 kg: the texts are cut to 2 decimals, the hints keep every digit.
  typeInto(Form1->Ed_HaltInputMasse, QStringLiteral("2,345"));
  EXPECT_EQ(results(), QStringList({"50,7", "55,39", "101,4"}));
  EXPECT_EQ(Form1->Ed_HaltRes2->toolTip(), QStringLiteral("55,3889"));
  EXPECT_EQ(Form1->Ed_HaltRes3->toolTip(), QStringLiteral("101,3978"));

  // Fewer decimals chosen than 2 are honoured.
  Form1->FAnzNachkomma = 1;
  // Same mass as before: typing it again makes the new setting take effect, so 55,3889 now shows
  // as 55,4.
  typeInto(Form1->Ed_HaltInputMasse, QStringLiteral("2,345"));
  EXPECT_EQ(results(), QStringList({"50,7", "55,4", "101,4"}));
}

TEST_F(HaltPage, ForceUnitReRunsTheCalculationForItsCaseOnly)
{
  typeInto(Form1->Ed_HaltInputMasse, QStringLiteral("10"));
  // A text that no calculation gives: the rerun, not a conversion of it, fills the field.
  Form1->Ed_HaltRes2->setText(QStringLiteral("999"));
  pickEntry(Form1->CB_HaltRes2, QStringLiteral("lbf"));
  EXPECT_EQ(results(), QStringList({"216,2", "53,1", "432,4"}));
  EXPECT_EQ(Form1->FBackUnitsNeu.value("CB_HaltRes2"), QStringLiteral("lbf"));
  pickEntry(Form1->CB_HaltRes2, QStringLiteral("N"));
  EXPECT_EQ(results(), QStringList({"216,2", "236,2", "432,4"}));
}

TEST_F(HaltPage, InvalidInputsAreMarkedAndShowNoResult)
{
  // Friction is tested on both sides of its upper limit: 2 still calculates, 2,01 does not.
  const struct {
    QLineEdit* field;
    const char* text;
    bool valid;
  } cases[] = {{Form1->Ed_HaltInputMasse, "0", false},  {Form1->Ed_HaltInputSich, "0", false},
               {Form1->Ed_HaltInputReib, "2", true},    {Form1->Ed_HaltInputReib, "2,01", false},
               {Form1->Ed_HaltInputReib, "0,01", true}, {Form1->Ed_HaltInputBesch, "0", false}};
  for (const auto& c : cases) {
    typeInto(Form1->Ed_HaltInputMasse, QStringLiteral("10"));
    // Read after the mass is set, so that restoring it at the end of the pass leaves one field at
    // most invalid at a time.
    const QString before = c.field->text();
    typeInto(c.field, QString::fromUtf8(c.text));
    const std::string what = c.field->objectName().toStdString() + " = " + c.text;
    EXPECT_EQ(ui::FieldColor(c.field), c.valid ? ui::kValidColor : ui::kInvalidColor) << what;
    // Works both ways: an invalid input must give three dashes, a valid one must not.
    EXPECT_EQ(results() == QStringList({"---", "---", "---"}), !c.valid) << what;
    if (!c.valid) {
      EXPECT_TRUE(Form1->Ed_HaltRes1->toolTip().isEmpty()) << what;
    }
    typeInto(c.field, before);
  }
}

TEST_F(HaltPage, CalculatesEvenWhileTheSettingsAreApplied)
{
  // The EvakPage tests expect this same flag to hold their calculation back; here it must not.
  Form1->FINIReadActive = true;
  typeInto(Form1->Ed_HaltInputMasse, QStringLiteral("10"));
  EXPECT_EQ(results(), QStringList({"216,2", "236,2", "432,4"}));
}

TEST_F(HaltPage, MassUnitChangeConvertsTheMass)
{
  typeInto(Form1->Ed_HaltInputMasse, QStringLiteral("10"));
  pickEntry(Form1->CB_HaltInputMasse, QStringLiteral("g"));
  EXPECT_EQ(Form1->Ed_HaltInputMasse->text(), QStringLiteral("10000"));
  EXPECT_EQ(results(), QStringList({"216,2", "236,2", "432,4"}));
}

}  // namespace
