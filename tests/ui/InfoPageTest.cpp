// The info page: a press almost anywhere closes it, and the logo and footer
// hand the maker's web address to the platform's browser.
#include <QDesktopServices>
#include <QStackedWidget>
#include <QTextBrowser>

#include "Controls.h"
#include "FormFixture.h"

namespace {

// Starts the windows for each test and catches opened web addresses in m_browser, whose source()
// then tells which address was requested.
class InfoPage : public FormTest {
 protected:
  void SetUp() override
  {
    FormTest::SetUp();
    start();
    // Web addresses go to this browser instead of the desktop's.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "setSource");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "setSource");
  }

  void TearDown() override
  {
    // The handlers apply to the whole process and point at this fixture's browser, so they must
    // not outlast the test.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    FormTest::TearDown();
  }

  void openInfo() { QTest::mouseClick(Form1->Lab_Info, Qt::LeftButton); }

  QTextBrowser m_browser;
};

TEST_F(InfoPage, APressAlmostAnywhereClosesIt)
{
  // A null point means the centre of the widget. The pages and the background get explicit points
  // instead.
  const struct {
    const char* name;
    Qt::MouseButton button;
    QPoint at;
  } presses[] = {
      {"Img_Disclaimer", Qt::LeftButton, {}},
      {"Lab_DisclaimHead", Qt::MiddleButton, {}},
      {"Lab_DisclaimTxt", Qt::RightButton, {}},
      {"Label1", Qt::LeftButton, {}},
      {"Label2", Qt::LeftButton, {}},
      {"Label3", Qt::RightButton, {}},
      {"TS_Disclaimer", Qt::LeftButton, {560, 250}},
      {"Img_Background", Qt::LeftButton, {300, 20}},
      {"Form1", Qt::RightButton, {300, 385}},  // the window's own background, by the footer
  };
  for (const auto& press : presses) {
    SCOPED_TRACE(press.name);
    openInfo();
    ASSERT_TRUE(Form1->FDisclaimerActive);
    EXPECT_FALSE(Form1->Lab_DisclaimHead->isHidden());
    // find() searches the children of Form1 and so cannot return the window itself, hence the
    // special case.
    QWidget* target = std::string(press.name) == "Form1" ? Form1 : find<QWidget>(press.name);
    QTest::mousePress(target, press.button, {}, press.at.isNull() ? target->rect().center() : press.at);
    // Checked between press and release: the press alone must close the page.
    EXPECT_FALSE(Form1->FDisclaimerActive);
    EXPECT_TRUE(Form1->Lab_DisclaimHead->isHidden());
    EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Einheit);
    EXPECT_EQ(ui::TextColor(Form1->Lab_Info), QColor(138, 138, 138));
    // Completes the click so that no button stays down for the next row, even though the target
    // may be hidden by now.
    QTest::mouseRelease(target, press.button, {}, press.at.isNull() ? target->rect().center() : press.at);
  }
}

TEST_F(InfoPage, LogoAndFooterOpenTheWebSiteWithoutLeavingThePage)
{
  QTest::mouseClick(Form1->Img_Logo, Qt::LeftButton);
  EXPECT_EQ(m_browser.source(), QUrl(platform::MakerUrl()));
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Einheit);

  // Cleared so that the footer's check cannot pass on the address the logo left behind.
  m_browser.setSource(QUrl());
  openInfo();
  QTest::mouseClick(Form1->Lab_wwwfenwold, Qt::LeftButton);
  EXPECT_EQ(m_browser.source(), QUrl(platform::MakerUrl()));
  EXPECT_TRUE(Form1->FDisclaimerActive);
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Disclaimer);
}

TEST_F(InfoPage, OpeningFromTheOptionsPageReplacesIt)
{
  // The order matters: the calculator is opened first to be the page to return to, then the
  // options page, where a language is picked but not confirmed.
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
  QTest::mousePress(Form1->Img_FR, Qt::LeftButton);
  openInfo();
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Disclaimer);
  EXPECT_EQ(ui::TextColor(Form1->Lab_Optionen), QColor(138, 138, 138));
  QTest::mousePress(Form1->Lab_DisclaimTxt, Qt::LeftButton);
  // Back to the tool, not to the options page; the pending language is dropped.
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Calculator);
  // The height must follow the page as well: KeyboardTest expects 380 with the converter showing,
  // so 420 shows that the calculator's size is back.
  EXPECT_EQ(Form1->WindowHeight(), 420);
  EXPECT_NE(Form1->FSprache, 5);
}

TEST_F(InfoPage, LinesStandAtTheirPlacesInTheirColours)
{
  openInfo();
  const struct {
    const char* name;
    QPoint at;
    QColor color;
  } lines[] = {{"Lab_DisclaimTxt", {177, 48}, QColor(87, 87, 87)},
               {"Label1", {177, 184}, QColor(32, 32, 32)},
               {"Label2", {177, 200}, QColor(87, 87, 87)},
               {"Label3", {177, 216}, QColor(0, 84, 156)}};
  for (const auto& line : lines) {
    auto* label = find<QLabel>(line.name);
    // pos() is relative to the label's parent, not to the window or the screen.
    EXPECT_EQ(label->pos(), line.at) << line.name;
    EXPECT_EQ(ui::TextColor(label), line.color) << line.name;
  }
  // The version is spelled out here, so a new version number means changing this line too.
  EXPECT_EQ(Form1->Label1->text(), QStringLiteral("Fenwold Calculator Version 3.1"));
  // The visible line is the address without its scheme, taken from the same function the links are
  // checked against, so text and target cannot drift apart.
  EXPECT_EQ(Form1->Label3->text(), QString(platform::MakerUrl()).remove(QStringLiteral("https://")));
  EXPECT_EQ(Form1->Img_Disclaimer->geometry(), QRect(12, 10, 150, 113));
}

}  // namespace
