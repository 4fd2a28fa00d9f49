// The options page as a user meets it: decimals and default unit system, what
// OK and cancel do.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include "CalcPageFixture.h"
#include "texts/LanguageUnit.h"

namespace {

// The tests begin on the calculator page with metric units, four decimals and German, and change
// the options only through the page's controls, except where a value must come from outside it.
class OptionsPage : public CalcPageTest {
 protected:
  // The link acts on the press alone. Pressing it while the page is open loads the page anew.
  void openOptions() { QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton); }
  // A radio button reacts to clicks on its circle and caption only.
  static void clickRadio(QRadioButton* button)
  {
    // Without a point, mouseClick() hits the centre, which in a wide button can lie to the right
    // of the caption and do nothing.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  // Counts the characters after the first comma: "12,3456" has 7 with the comma at index 2, so 7 -
  // 2 - 1 = 4. A text without a comma gives 0.
  static int decimalsOf(const QString& result)
  {
    const qsizetype comma = result.indexOf(QLatin1Char(','));
    return comma < 0 ? 0 : int(result.size() - comma - 1);
  }
};

TEST_F(OptionsPage, DecimalsTakeEffectAtTheNextComputation)
{
  typeAll({{Form1->Ed_EvakInputVerm, "7"}, {Form1->Ed_EvakInputVol, "1000"}});
  const QString before = Form1->Ed_EvakResult->text();
  // Stops the test here if the start is not four decimals, since a later count of 2 would then
  // prove no change.
  ASSERT_EQ(decimalsOf(before), 4) << before.toStdString();

  openOptions();
  EXPECT_EQ(Form1->CB_Nachkomma->currentText(), QStringLiteral("4"));
  pickEntry(Form1->CB_Nachkomma, QStringLiteral("2"));
  QTest::mouseClick(Form1->Btn_OptionsOK, Qt::LeftButton);
  EXPECT_EQ(Form1->FAnzNachkomma, 2);
  EXPECT_EQ(Form1->Ed_EvakResult->text(), before);  // OK computes nothing itself
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Calculator);

  // Typing into an input starts the computation, and only this one uses the new number of
  // decimals.
  typeInto(Form1->Ed_EvakInputVerm, QStringLiteral("3"));
  EXPECT_EQ(decimalsOf(Form1->Ed_EvakResult->text()), 2)
      << before.toStdString() << " " << Form1->Ed_EvakResult->text().toStdString();
}

// The box holds a pending choice: FAnzNachkomma changes on OK, and opening the page sets the box
// from it again.
TEST_F(OptionsPage, CancelAndReopeningDiscardPendingDecimals)
{
  openOptions();
  pickEntry(Form1->CB_Nachkomma, QStringLiteral("7"));
  QTest::mouseClick(Form1->Btn_Abbruch, Qt::LeftButton);
  EXPECT_EQ(Form1->FAnzNachkomma, 4);

  openOptions();
  pickEntry(Form1->CB_Nachkomma, QStringLiteral("9"));
  openOptions();  // pressing the link again starts over
  EXPECT_EQ(Form1->CB_Nachkomma->currentText(), QStringLiteral("4"));

  // A number of decimals outside 1..9 (from the settings file) selects no
  // entry, and OK keeps it.
  QTest::mouseClick(Form1->Btn_Abbruch, Qt::LeftButton);
  Form1->FAnzNachkomma = 12;
  openOptions();
  EXPECT_EQ(Form1->CB_Nachkomma->currentIndex(), -1);
  // With nothing selected there is no number to take over, so OK has to leave the field alone.
  QTest::mouseClick(Form1->Btn_OptionsOK, Qt::LeftButton);
  EXPECT_EQ(Form1->FAnzNachkomma, 12);
}

// The calculator's buttons and those of the options page work on each other: imperial chosen in
// the calculator is also checked here, and OK carries metric back.
TEST_F(OptionsPage, MetricChosenWhileImperialIsActive)
{
  typeInto(Form1->Ed_EvakInputVol, QStringLiteral("10"));
  clickRadio(Form1->RB_CalcImperial);
  ASSERT_EQ(Form1->CB_EvakInputDruck->currentText(), QStringLiteral("inHg"));
  // Needed for the next step: were metric still checked on the options page, clicking it would
  // change nothing.
  ASSERT_TRUE(Form1->RB_imperial->isChecked());

  openOptions();
  clickRadio(Form1->RB_metrisch);
  QTest::mouseClick(Form1->Btn_OptionsOK, Qt::LeftButton);

  EXPECT_TRUE(Form1->RB_CalcMetric->isChecked());
  EXPECT_EQ(Form1->FUnitSystemCode, 0);
  EXPECT_EQ(Form1->CB_EvakInputDruck->currentText(), QStringLiteral("bar"));
  // The text must be exactly the metric one again, with no rounding remainder from the time in
  // inHg.
  EXPECT_EQ(Form1->Ed_EvakInputVak->text(), QStringLiteral("-0,6"));
  EXPECT_EQ(Form1->CB_EvakInputVol->currentText(), QStringLiteral("cm³"));
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Calculator);
}

TEST_F(OptionsPage, UnchangedSystemRaisesNoClick)
{
  // toggled() comes only when a button's state changes, so a sum of zero means that OK switched
  // none of the three. The spies must exist before the page is opened to catch everything.
  QSignalSpy metric(Form1->RB_CalcMetric, &QRadioButton::toggled);
  QSignalSpy imperial(Form1->RB_CalcImperial, &QRadioButton::toggled);
  QSignalSpy mixed(Form1->RB_CalcMixed, &QRadioButton::toggled);
  openOptions();
  QTest::mouseClick(Form1->Btn_OptionsOK, Qt::LeftButton);
  EXPECT_EQ(metric.count() + imperial.count() + mixed.count(), 0);
  EXPECT_TRUE(Form1->RB_CalcMetric->isChecked());
}

// The unit system differs from the decimals here: a cancelled choice stays checked on the page,
// though the calculator does not follow it.
TEST_F(OptionsPage, CancelKeepsTheCalculatorButClicksStayOnThePage)
{
  openOptions();
  clickRadio(Form1->RB_imperial);
  QTest::mouseClick(Form1->Btn_Abbruch, Qt::LeftButton);
  EXPECT_TRUE(Form1->RB_CalcMetric->isChecked());
  EXPECT_EQ(Form1->CB_EvakInputDruck->currentText(), QStringLiteral("bar"));
  openOptions();
  EXPECT_TRUE(Form1->RB_imperial->isChecked());  // not reset on opening
}

TEST_F(OptionsPage, ControlsStandAtTheirPlaces)
{
  openOptions();
  EXPECT_EQ(Form1->GB_Language->geometry(), QRect(4, 7, 233, 219));
  EXPECT_EQ(Form1->GB_EinheitenSystem->geometry(), QRect(286, 7, 275, 98));
  EXPECT_EQ(Form1->GB_Berechnung->geometry(), QRect(287, 131, 274, 88));
  EXPECT_EQ(Form1->Btn_OptionsOK->geometry(), QRect(433, 243, 68, 21));
  // Positions count from the parent's corner. OK ends at 433 + 68 = 501, which leaves 7 pixels
  // before cancel.
  EXPECT_EQ(Form1->Btn_Abbruch->geometry(), QRect(508, 243, 68, 21));
  EXPECT_EQ(Form1->Btn_OptionsOK->text(), QStringLiteral("OK"));
  QStringList entries;
  for (int i = 0; i < Form1->CB_Nachkomma->count(); ++i) entries << Form1->CB_Nachkomma->itemText(i);
  // Joining the entries checks their number, order and text in one comparison.
  EXPECT_EQ(entries.join(QLatin1Char(' ')), QStringLiteral("1 2 3 4 5 6 7 8 9"));
  // The flags sit beside their buttons, in the order of the captions.
  const QRadioButton* order[] = {Form1->RB_DE, Form1->RB_GB, Form1->RB_ES, Form1->RB_FR, Form1->RB_IT, Form1->RB_NL};
  // This order is not that of the language numbers: French is 5 and Italian 4, yet French stands
  // higher.
  for (int i = 0; i + 1 < 6; ++i) EXPECT_LT(order[i]->y(), order[i + 1]->y());
  // The three arrays run in parallel, index i meaning the same language in each. The full flag
  // covers the plain one exactly, so lighting it shifts nothing.
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(Form1->FlagImages[i]->y(), Form1->LanguageButtons[i]->y());
    EXPECT_EQ(Form1->FlagImagesFull[i]->geometry(), Form1->FlagImages[i]->geometry());
  }
}

}  // namespace

namespace {

// An arrow key moves the check mark without any mouse press on a button or flag, so OK has to
// apply a language that no press has picked.
TEST_F(OptionsPage, LanguageChosenWithTheKeyboardIsApplied)
{
  openOptions();
  ASSERT_TRUE(Form1->RB_DE->isChecked());
  Form1->RB_DE->setFocus();
  QTest::keyClick(Form1->RB_DE, Qt::Key_Down);  // moves the choice to the next language button
  ASSERT_FALSE(Form1->RB_DE->isChecked());
  // Reads which button got the check mark instead of assuming a neighbour, so the order of the
  // buttons may change.
  int chosen = 0;
  for (int i = 0; i < 6; ++i)
    if (Form1->LanguageButtons[i]->isChecked()) chosen = i;
  QTest::mouseClick(Form1->Btn_OptionsOK, Qt::LeftButton);
  // The code is the object name without its first three characters: "RB_GB" gives "GB", which is
  // language 2.
  EXPECT_EQ(Form1->FSprache,
            fenwold::LanguageFromCode(Form1->LanguageButtons[chosen]->objectName().mid(3).toStdString()));
  // Rules out that both sides agree merely because German was kept.
  EXPECT_NE(Form1->FSprache, 1);
}

}  // namespace
