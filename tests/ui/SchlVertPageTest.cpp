/*
 * Drives the hose distribution page through the form's own controls and checks the texts, colours
 * and drawing it shows. The fixture selects the page before each test; the tests then type a
 * diameter and a count and read the result field back as text. Expected numbers follow from equal
 * cross-sections: the branch diameter is the main diameter divided by the square root of the
 * count, and the reverse direction multiplies instead.
 */
#include <QRadioButton>
#include <QStackedWidget>

#include "CalcPageFixture.h"
#include "Controls.h"

namespace {

class SchlVertPage : public CalcPageTest {
 protected:
  void SetUp() override
  {
    CalcPageTest::SetUp();
    pickEntry(Form1->CB_BerArten, QStringLiteral("Schlauchverteilung"));
    // A fatal failure here keeps the test body from running against a different page.
    ASSERT_EQ(Form1->PageControl2->currentWidget(), Form1->TS_SchlauchVert);
  }

  void typeInputs(const char* diameter, const char* count)
  {
    typeInto(Form1->Ed_SchlVertInputDurch, QString::fromUtf8(diameter));
    typeInto(Form1->Ed_SchlVertInputAnz, QString::fromUtf8(count));
  }

  static QString result() { return Form1->Ed_SchlVertResDurch->text(); }

  static void expectDirection(bool mainToBranch)
  {
    EXPECT_EQ(Form1->Lab_SchlVertInputDurch->text(),
              mainToBranch ? QStringLiteral("Innen-Ø Hauptschlauch:") : QStringLiteral("Innen-Ø Nebenschlauch:"));
    EXPECT_EQ(Form1->Lab_SchlVertResult->text(),
              mainToBranch ? QStringLiteral("Innen-Ø Nebenschlauch / Stck.") : QStringLiteral("Innen-Ø Hauptschlauch"));
    // The drawing flips with the direction: the main hose lies above the branches at 32 against
    // 88, or below them at 64 against 36.
    EXPECT_EQ(Form1->Shp_Main->y(), mainToBranch ? 32 : 64);
    for (const TShape* branch : Form1->Shp_Sub) EXPECT_EQ(branch->y(), mainToBranch ? 88 : 36);
  }
};

TEST_F(SchlVertPage, BothDirectionsKeepTheCrossSection)
{
  EXPECT_TRUE(Form1->RB_SchlVertHauptNeben->isChecked());
  expectDirection(true);
  EXPECT_EQ(Form1->Ed_SchlVertInputAnz->toolTip(), QStringLiteral("Ganzzahlen > 0"));

  typeInputs("20", "4");
  EXPECT_EQ(result(), QStringLiteral("10"));
  EXPECT_EQ(Form1->Ed_SchlVertResDurch->toolTip(), QStringLiteral("10"));

  // The same diameter is now read as a branch hose: the main hose follows.
  QTest::mouseClick(Form1->RB_SchlVertNebenHaupt, Qt::LeftButton);
  ASSERT_TRUE(Form1->RB_SchlVertNebenHaupt->isChecked());
  expectDirection(false);
  // 20 times the square root of 4; the click alone recalculates, with nothing retyped.
  EXPECT_EQ(result(), QStringLiteral("40"));

  QTest::mouseClick(Form1->RB_SchlVertHauptNeben, Qt::LeftButton);
  expectDirection(true);
  EXPECT_EQ(result(), QStringLiteral("10"));

  typeInputs("10", "6");
  // 10 / √6 = 4,08248..., shown with four decimals and a decimal comma.
  EXPECT_EQ(result(), QStringLiteral("4,0825"));
  typeInputs("10", "1");
  EXPECT_EQ(result(), QStringLiteral("10"));
}

TEST_F(SchlVertPage, InchesInAndOut)
{
  pickEntry(Form1->CB_SchlVertInputDurch, QStringLiteral("in"));
  typeInputs("1", "4");
  // 1 in is 25,4 mm, halved for four branches; the result box still shows millimetres.
  EXPECT_EQ(result(), QStringLiteral("12,7"));

  // The result box converts the shown number; the next calculation agrees.
  pickEntry(Form1->CB_SchlVertResDurch, QStringLiteral("in"));
  EXPECT_EQ(result(), QStringLiteral("0,5"));
  EXPECT_EQ(Form1->FBackUnitsNeu.value("CB_SchlVertResDurch"), QStringLiteral("in"));
  // Typing again forces a fresh calculation instead of a conversion of the number on display.
  typeInputs("1", "4");
  EXPECT_EQ(result(), QStringLiteral("0,5"));
  // The hint keeps digits that the field rounds away; 12,7 times 0,0393701 gives exactly this
  // value.
  EXPECT_EQ(Form1->Ed_SchlVertResDurch->toolTip(), QStringLiteral("0,50000027"));
}

TEST_F(SchlVertPage, InvalidInputsAreMarked)
{
  // Each field is judged on its own, so the first case marks both; 2,5 fails only because a count
  // must be whole.
  const struct {
    const char* diameter;
    const char* count;
    bool diameterValid;
    bool countValid;
  } cases[] = {{"0", "0", false, false},
               {"20", "2,5", true, false},
               {"-3", "4", false, true},
               {"20", "-1", true, false},
               {"x", "4", false, true}};
  for (const auto& c : cases) {
    typeInputs(c.diameter, c.count);
    const std::string what = std::string(c.diameter) + " / " + c.count;
    EXPECT_EQ(ui::FieldColor(Form1->Ed_SchlVertInputDurch), c.diameterValid ? ui::kValidColor : ui::kInvalidColor)
        << what;
    EXPECT_EQ(ui::FieldColor(Form1->Ed_SchlVertInputAnz), c.countValid ? ui::kValidColor : ui::kInvalidColor) << what;
    EXPECT_EQ(result(), QStringLiteral("---")) << what;
    EXPECT_TRUE(Form1->Ed_SchlVertResDurch->toolTip().isEmpty()) << what;
  }
  typeInputs("20", "4");
  EXPECT_EQ(ui::FieldColor(Form1->Ed_SchlVertInputAnz), ui::kValidColor);
  EXPECT_EQ(result(), QStringLiteral("10"));

  // An empty input changes nothing.
  typeInto(Form1->Ed_SchlVertInputAnz, QString());
  EXPECT_EQ(result(), QStringLiteral("10"));
}

TEST_F(SchlVertPage, NoCalculationWhileTheSettingsAreApplied)
{
  const QString before = result();
  // Set before typing, as 20 and 4 would otherwise bring up 10.
  Form1->FINIReadActive = true;
  typeInputs("20", "4");
  EXPECT_EQ(result(), before);
}

}  // namespace
