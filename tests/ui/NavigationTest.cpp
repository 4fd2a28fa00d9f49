/*
 * Drives the form with synthetic mouse, enter and leave events and reads back its mode, page,
 * window height, headline bar and label colours. Each Navigation test calls start() first and then
 * works on the shared Form1, where state carries over from step to step, so the order of the
 * clicks matters. The last test needs no fixture: it sets the locale variables and compares the
 * form's language with the one the command line finds.
 */
#include <QPushButton>
#include <QStackedWidget>

#include "Cli.h"
#include "Controls.h"
#include "FormFixture.h"
#include "numbers/NumberRules.h"

namespace {

using Navigation = FormTest;

// The tests below build on this state: mode 1, the TS_Einheit page and a height of 380.
TEST_F(Navigation, FirstStartWithoutSettingsGivesTheDefaults)
{
  start();
  EXPECT_EQ(Form1->FMode, 1);
  EXPECT_EQ(Form1->FAnzNachkomma, 4);
  EXPECT_EQ(Form1->WindowHeight(), 380);
  EXPECT_EQ(Form1->width(), 594);
  EXPECT_EQ(Form1->pos(), QPoint(200, 200));
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Einheit);
  EXPECT_FALSE(Form1->FINIReadActive);
  EXPECT_EQ(Form1->FINIFilename, settingsPath());
  EXPECT_EQ(fenwold::SystemDecimalSeparator(), ",");
  EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Fenwold Calculator  3.1"));
}

TEST_F(Navigation, ToolLabelsSwitchModesAndHeights)
{
  start();
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  EXPECT_EQ(Form1->FMode, 2);
  EXPECT_EQ(Form1->WindowHeight(), 420);
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Calculator);
  EXPECT_EQ(ui::TextColor(Form1->Lab_Vakuumrechner), QColor(0, 0, 0));
  EXPECT_EQ(ui::TextColor(Form1->Lab_EinheitenRechner), QColor(100, 100, 100));

  // A click on the current tool changes nothing, not even the height.
  Form1->SetWindowHeight(400);
  // 400 is the height of neither mode, so a click that switched again would show up as 420.
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  EXPECT_EQ(Form1->WindowHeight(), 400);

  // A real switch does set the height, so the 400 from above gives way to 380.
  QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
  EXPECT_EQ(Form1->FMode, 1);
  EXPECT_EQ(Form1->WindowHeight(), 380);
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Einheit);
}

TEST_F(Navigation, HeadlineBarFollowsTheMouseAndReturns)
{
  start();
  EXPECT_EQ(Form1->Shp_Headline->x(), Form1->Lab_EinheitenRechner->x());
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QEvent leave(QEvent::Leave);
  // sendEvent delivers before it returns, so the bar can be checked at once and the events may
  // live on the stack. No real cursor has to move.
  QCoreApplication::sendEvent(Form1->Lab_Vakuumrechner, &enter);
  EXPECT_EQ(Form1->Shp_Headline->x(), Form1->Lab_Vakuumrechner->x());
  EXPECT_EQ(Form1->Shp_Headline->width(), Form1->Lab_Vakuumrechner->width());
  QCoreApplication::sendEvent(Form1->Lab_Vakuumrechner, &leave);
  // The bar goes back to the label of the current mode, which is still 1 here.
  EXPECT_EQ(Form1->Shp_Headline->x(), Form1->Lab_EinheitenRechner->x());

  // In vacuum mode, leaving the vacuum label leaves the bar where it is.
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  QCoreApplication::sendEvent(Form1->Lab_Vakuumrechner, &enter);
  QCoreApplication::sendEvent(Form1->Lab_Vakuumrechner, &leave);
  EXPECT_EQ(Form1->Shp_Headline->x(), Form1->Lab_Vakuumrechner->x());
}

TEST_F(Navigation, InfoPageOpensAndClosesInBothModes)
{
  start();
  // The second round continues on the same form, so it also relies on the first having closed the
  // info page and brought the tool labels back.
  for (int mode : {1, 2}) {
    if (mode == 2) QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
    QTest::mouseClick(Form1->Lab_Info, Qt::LeftButton);
    EXPECT_TRUE(Form1->FDisclaimerActive);
    EXPECT_EQ(Form1->WindowHeight(), 420);
    EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Disclaimer);
    EXPECT_TRUE(Form1->Lab_EinheitenRechner->isHidden());
    EXPECT_EQ(ui::TextColor(Form1->Lab_Info), QColor(81, 81, 81));
    // Clicking Info again keeps the page open.
    QTest::mouseClick(Form1->Lab_Info, Qt::LeftButton);
    EXPECT_TRUE(Form1->FDisclaimerActive);
    // A right press on the disclaimer text closes it.
    QTest::mousePress(Form1->Lab_DisclaimTxt, Qt::RightButton);
    EXPECT_FALSE(Form1->FDisclaimerActive);
    // The info page is 420 high in both modes, so only mode 1 shows that closing restores the
    // height, from 420 to 380.
    EXPECT_EQ(Form1->WindowHeight(), mode == 1 ? 380 : 420);
    // Page indexes run one behind the modes: mode 1 is index 0, mode 2 is index 1.
    EXPECT_EQ(Form1->PageControl1->currentIndex(), mode - 1);
    EXPECT_FALSE(Form1->Lab_EinheitenRechner->isHidden());
  }
}

TEST_F(Navigation, HeaderBandPressClosesOnlyTheInfoPage)
{
  start();
  // With no info page open the press must leave the page alone. The same press at the same point
  // is repeated below with the page open.
  QTest::mousePress(Form1->Img_Background, Qt::LeftButton, {}, QPoint(300, 20));
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Einheit);
  QTest::mouseClick(Form1->Lab_Info, Qt::LeftButton);
  QTest::mousePress(Form1->Img_Background, Qt::LeftButton, {}, QPoint(300, 20));
  EXPECT_FALSE(Form1->FDisclaimerActive);
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Einheit);
}

TEST_F(Navigation, OptionsPageOpensOnAnyButtonAndCancelKeepsHeight)
{
  start();
  // Only a press is sent, with no release, so the link has to act on the press itself.
  QTest::mousePress(Form1->Lab_Optionen, Qt::RightButton);
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Options);
  EXPECT_EQ(Form1->WindowHeight(), 420);
  EXPECT_TRUE(Form1->Shp_Headline->isHidden());
  QTest::mouseClick(Form1->Btn_Abbruch, Qt::LeftButton);
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Einheit);
  // Unlike closing the info page, cancelling brings back the page but not its height: 420 stays,
  // although mode 1 started at 380.
  EXPECT_EQ(Form1->WindowHeight(), 420);
  EXPECT_FALSE(Form1->Shp_Headline->isHidden());

  // From the info page, the options link closes the info page first.
  QTest::mouseClick(Form1->Lab_Info, Qt::LeftButton);
  QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
  EXPECT_FALSE(Form1->FDisclaimerActive);
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Options);
}

}  // namespace

namespace {

// The window starts in the language the locale variables name, by the same
// rule as fenwold-calc.
TEST(DetectLanguage, LocaleVariablesGiveTheLanguageOfBothFrontEnds)
{
#ifdef _WIN32
  // On Windows both ask the user's locale setting instead of the variables:
  // whatever it is, they agree.
  TForm1 form;
  EXPECT_EQ(form.DetectLanguage(), fenwold::cli::LanguageFromEnvironment());
  return;
#endif
  // A filled LANGUAGE wins over LANG, and its list is tried in order: in "pt:fr" the first entry
  // has no number here, so fr gives 5. With LANG at C or C.UTF-8 LANGUAGE is ignored and the
  // result is 2, as it is for an unsupported language such as ja_JP.
  const struct {
    const char* language;  // LANGUAGE
    const char* lang;      // LANG
    // de is 1, en 2, es 3, it 4, fr 5 and nl 6.
    int expected;
  } cases[] = {
      {"", "de_AT.UTF-8", 1}, {"", "en_US.UTF-8", 2}, {"", "es_ES.UTF-8", 3}, {"", "it_IT.UTF-8", 4},
      {"", "fr_FR.UTF-8", 5}, {"", "nl_BE.UTF-8", 6}, {"", "ja_JP.UTF-8", 2}, {"de", "en_US.UTF-8", 1},
      {"pt:fr", "de_DE", 5},  {"de", "C", 2},         {"es", "C.UTF-8", 2},
  };
  // The environment belongs to the whole process, so LANG is kept to be put back; otherwise later
  // tests would run with the last case's C.UTF-8.
  const QByteArray lang = qgetenv("LANG");
  for (const auto& c : cases) {
    qputenv("LANGUAGE", c.language);
    qputenv("LANG", c.lang);
    // A new form for each case, built after the variables are set, so no language found earlier
    // can carry over.
    TForm1 form;
    EXPECT_EQ(form.DetectLanguage(), c.expected) << c.language << " " << c.lang;
    EXPECT_EQ(fenwold::cli::LanguageFromEnvironment(), c.expected) << c.language << " " << c.lang;
  }
  // The expectations in the loop do not end the test when they fail, so this clean-up is reached
  // even then. An ASSERT up there would skip it.
  qunsetenv("LANGUAGE");
  qputenv("LANG", lang);
}

}  // namespace
