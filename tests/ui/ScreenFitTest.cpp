// Every window on the screen at any scale: the main window in each of its
// views, wherever the settings file puts it, and the area window beside it or,
// without room there, where it hides least of the results it feeds. ctest runs
// these once more at scale 2, where a 1920 x 1080 screen offers 960 x 540.
#include <QPushButton>
#include <QStackedWidget>

#include "FlaechenBerUnit.h"
#include "SettingsFixture.h"
#include "form1/CalculatorTexts.h"
#include "pages/CalcPage.h"

namespace {

class ScreenFit : public SettingsTest {
 protected:
  static QRect screen() { return platform::AvailableScreenArea(Form1); }
  static QRect onScreen(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }
};

TEST_F(ScreenFit, MainWindowLiesOnTheScreenInEveryView)
{
  const struct {
    const char* what;
    QByteArray file;  // empty: none
  } starts[] = {
      {"first start", {}},
      {"saved at 200,200 on the calculator", "[FENWOLDCALCULATOR_HEAD]\r\n200;200;2;2;4\r\n82;88;88;78;88;88;70\r\n"},
      {"saved at the desktop's far corner", "[FENWOLDCALCULATOR_HEAD]\r\n5000;7000;2;1;4\r\n82;88;88;78;88;88;70\r\n"},
  };
  for (const auto& run : starts) {
    SCOPED_TRACE(run.what);
    QFile::remove(settingsPath());
    if (!run.file.isEmpty()) writeFile(run.file);
    startAndRestore();
    const auto expectOnScreen = [](const char* view, std::initializer_list<const QWidget*> parts) {
      SCOPED_TRACE(view);
      EXPECT_TRUE(screen().contains(Form1->frameGeometry())) << Form1->frameGeometry().bottom();
      for (const QWidget* part : parts)
        EXPECT_TRUE(screen().contains(onScreen(part))) << part->objectName().toStdString();
    };
    expectOnScreen("as started", {Form1->Lab_wwwfenwold});
    QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
    expectOnScreen("converter", {Form1->Lab_wwwfenwold});
    QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
    expectOnScreen("calculator", {Form1->Lab_wwwfenwold});
    QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
    expectOnScreen("options", {Form1->Btn_OptionsOK, Form1->Btn_Abbruch, Form1->Lab_wwwfenwold});
    QTest::mouseClick(Form1->Btn_Abbruch, Qt::LeftButton);
    QTest::mouseClick(Form1->Lab_Info, Qt::LeftButton);
    expectOnScreen("info", {Form1->Lab_wwwfenwold});
    Form1->close();
    DestroyForms();
  }
}

// The area window opens beside the main window where either side has room;
// otherwise it leaves the suction-force results in sight where the screen has
// room for it above or below them.
TEST_F(ScreenFit, AreaWindowLeavesTheResultsItFeedsInSight)
{
  startAndRestore();
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  pickEntry(Form1->CB_BerArten, calctext::CalcTypeName(3, Form1->FSprache));
  const QRect area = screen();
  const QSize main = Form1->frameGeometry().size();
  const int gap = Form1->FFormBorderSize;
  const struct {
    const char* what;
    QPoint at;
  } places[] = {
      {"top left", area.topLeft()},
      {"bottom left", {area.left(), area.bottom() + 1 - main.height()}},
      {"bottom right", {area.right() + 1 - main.width(), area.bottom() + 1 - main.height()}},
      {"middle", {area.center().x() - main.width() / 2, area.top() + 40}},
  };
  const pages::CalcPage& page = Form1->CalcPageOf(fenwold::calc::PageId::Kraft);
  for (const auto& place : places) {
    SCOPED_TRACE(place.what);
    Form1->move(place.at);
    QTest::qWait(20);
    QRect results;
    for (std::size_t i = 0; i < page.Description().results.size(); ++i)
      for (const QWidget* part :
           {static_cast<const QWidget*>(page.Result(i).label), static_cast<const QWidget*>(page.Result(i).field),
            static_cast<const QWidget*>(page.Result(i).unitBox)})
        results |= onScreen(part);
    QTest::mouseClick(Form1->Btn_FlaecheBer, Qt::LeftButton);
    ASSERT_TRUE(Form2->isVisible());
    const QRect opened = Form2->frameGeometry();
    const QRect mainFrame = Form1->frameGeometry();
    EXPECT_TRUE(area.contains(opened));
    const bool roomBeside = mainFrame.left() - area.left() >= opened.width() + 2 * gap ||
                            area.right() - mainFrame.right() >= opened.width() + 2 * gap;
    const bool roomAboveOrBelow = results.top() - area.top() >= opened.height() + gap ||
                                  area.bottom() - results.bottom() >= opened.height() + gap;
    if (roomBeside) {
      EXPECT_FALSE(opened.intersects(mainFrame));
    } else if (roomAboveOrBelow) {
      EXPECT_FALSE(opened.intersects(results));
    }
    Form2->close();
    QTest::qWait(600);  // the timer notices the closing and enables the button again
  }
}

}  // namespace
