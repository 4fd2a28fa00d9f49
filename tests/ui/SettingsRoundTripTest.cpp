#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "Controls.h"
#include "SettingsFixture.h"
#include "converter/UnitCatalogue.h"
#include "form1/CalculatorTexts.h"
#include "pages/CalcPage.h"

namespace {

using SettingsRoundTrip = SettingsTest;

QString german(int category, int unit)
{
  return QString::fromStdString(fenwold::UnitName(category, unit, 1));
}
QString categoryName(int category, int language = 1)
{
  return QString::fromStdString(fenwold::CategoryName(category, language));
}

// Everything the user changed comes back at the next start: window, language,
// mode, decimals, calculation page, unit boxes, unit system, favourites and
// the converter's category and units.
TEST_F(SettingsRoundTrip, EverythingChangedComesBackAtTheNextStart)
{
  startAndRestore();
  EXPECT_FALSE(Form1->Timer_INI->isActive());

  // Decimals on the options page.
  QTest::mouseClick(Form1->Lab_Optionen, Qt::LeftButton);
  pickEntry(Form1->CB_Nachkomma, QStringLiteral("6"));
  QTest::mouseClick(Form1->Btn_OptionsOK, Qt::LeftButton);
  ASSERT_EQ(Form1->FAnzNachkomma, 6);

  // Two favourites, then a pair that is none.
  pickEntry(Form1->CB_Einheiten, categoryName(2));
  pickEntry(Form1->CB_Start, german(2, 8));
  pickEntry(Form1->CB_Ziel, german(2, 3));
  QTest::mouseClick(Form1->Img_Favoriten, Qt::LeftButton);
  pickEntry(Form1->CB_Einheiten, categoryName(4));
  pickEntry(Form1->CB_Start, german(4, 1));
  pickEntry(Form1->CB_Ziel, german(4, 16));
  QTest::mouseClick(Form1->Img_Favoriten, Qt::LeftButton);
  ASSERT_EQ(Form1->FFavoriten, QStringList({"2;8;3", "4;1;16"}));
  pickEntry(Form1->CB_Einheiten, categoryName(2));
  pickEntry(Form1->CB_Start, german(2, 5));
  pickEntry(Form1->CB_Ziel, german(2, 7));

  // The vacuum calculator with the third calculation, imperial and then one
  // metric box, which makes the units mixed.
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  pickEntry(Form1->CB_BerArten, calctext::CalcTypeName(3, 1));
  ASSERT_EQ(Form1->FAktBerArt, 3);
  QTest::mouseClick(Form1->RB_CalcImperial, Qt::LeftButton);
  pickEntry(find<QComboBox>("CB_EvakInputVol"), QStringLiteral("l"));
  ASSERT_TRUE(Form1->RB_CalcMixed->isChecked());

  // The language has no choice on the options page yet: set as OK would.
  Form1->FSprache = 3;
  Form1->ApplyLanguage();
  Form1->move(61, 47);

  const std::vector<int> boxes = unitBoxIndices();
  const fenwold::AktCBEintraegeDType selection = Form1->AktCBEintraegeD;
  restartAndRestore();
  const QByteArray written = fileText();

  EXPECT_EQ(Form1->pos(), QPoint(61, 47));
  EXPECT_EQ(Form1->FSprache, 3);
  EXPECT_EQ(Form1->FMode, 2);
  EXPECT_EQ(Form1->WindowHeight(), 420);
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Calculator);
  EXPECT_EQ(Form1->FAnzNachkomma, 6);
  EXPECT_EQ(Form1->FAktBerArt, 3);
  EXPECT_EQ(Form1->PageControl2->currentIndex(), 2);
  EXPECT_EQ(Form1->CB_BerArten->currentText(), calctext::CalcTypeName(3, 3));
  EXPECT_EQ(unitBoxIndices(), boxes);
  EXPECT_TRUE(Form1->RB_CalcMixed->isChecked());
  EXPECT_TRUE(Form1->RB_mixed->isChecked());
  EXPECT_EQ(Form1->FUnitSystemCode, 2);
  EXPECT_EQ(Form1->FFavoriten, QStringList({"2;8;3", "4;1;16"}));
  EXPECT_EQ(Form1->AktCBEintraegeD.Einheit, selection.Einheit);
  EXPECT_EQ(Form1->AktCBEintraegeD.Startgroesse, selection.Startgroesse);
  EXPECT_EQ(Form1->AktCBEintraegeD.Zielgroesse, selection.Zielgroesse);
  EXPECT_EQ(Form1->CB_Einheiten->currentText(), categoryName(2, 3));
  EXPECT_EQ(Form1->CB_Start->currentText(), QString::fromStdString(fenwold::UnitName(2, 5, 3)));
  EXPECT_EQ(Form1->CB_Ziel->currentText(), QString::fromStdString(fenwold::UnitName(2, 7, 3)));
  EXPECT_FALSE(Form1->Lab_StartUnit->text().isEmpty());

  // Closing again, unchanged, writes the same file.
  Form1->close();
  EXPECT_EQ(fileText(), written);
  EXPECT_TRUE(written.contains("[CUR_DATA]\r\n2;5;7;0;3\r\n[UNIT_SYSTEM]\r\nMIXED\r\n")) << written.toStdString();
}

// A favourite shown in the category "Favoriten" is written with its real
// category and the flag, and is shown again in "Favoriten".
TEST_F(SettingsRoundTrip, FavouriteShownInFavouritesComesBack)
{
  startAndRestore();
  pickEntry(Form1->CB_Einheiten, categoryName(2));
  pickEntry(Form1->CB_Start, german(2, 8));
  pickEntry(Form1->CB_Ziel, german(2, 3));
  QTest::mouseClick(Form1->Img_Favoriten, Qt::LeftButton);
  choose(Form1->CB_Einheiten, categoryName(16));
  // The only partner of the start unit is chosen with it.
  choose(Form1->CB_Start, german(2, 8));
  ASSERT_EQ(Form1->CB_Ziel->currentText(), german(2, 3));

  restartAndRestore();
  EXPECT_TRUE(fileText().contains("[CUR_DATA]\r\n2;8;3;1;1\r\n")) << fileText().toStdString();
  EXPECT_EQ(Form1->FCurrentFavorit, QStringLiteral("2;8;3"));
  EXPECT_EQ(Form1->CB_Einheiten->currentText(), categoryName(16));
  EXPECT_EQ(Form1->CB_Start->currentText(), german(2, 8));
  EXPECT_EQ(Form1->CB_Ziel->currentText(), german(2, 3));
  EXPECT_EQ(Form1->FavoriteIconState(), 1);  // the shown pair can be removed
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Einheit);
}

}  // namespace

// Started on the unit converter, the window shows before its calculation
// pages exist. Whatever comes before they are built (a close, a click on the
// calculator) finds them as a start that built them at once would have left
// them: restored units, unit system and page.
TEST_F(SettingsRoundTrip, CalculatorPagesBuiltLateComeUpAsRestored)
{
  startAndRestore();
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  pickEntry(Form1->CB_BerArten, calctext::CalcTypeName(4, 1));
  QTest::mouseClick(Form1->RB_CalcImperial, Qt::LeftButton);
  pickEntry(find<QComboBox>("CB_EvakInputVol"), QStringLiteral("l"));
  typeInto(find<QLineEdit>("Ed_EvakInputVol"), QStringLiteral("12,5"));
  ASSERT_TRUE(Form1->RB_CalcMixed->isChecked());
  QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
  const std::vector<int> boxes = unitBoxIndices();
  Form1->close();
  const QByteArray written = fileText();
  ASSERT_TRUE(written.contains("\r\n[UNIT_SYSTEM]\r\nMIXED\r\n")) << written.toStdString();

  // Closed at once: the file is written as it was read.
  DestroyForms();
  CreateForms();
  Form1->show();
  ASSERT_FALSE(Form1->LatePagesBuilt());
  Form1->close();
  EXPECT_EQ(fileText(), written);

  // What the calculator then shows: pages built before the first show (a
  // start on the calculator), pages built after the first paint, and pages
  // built for a click that came first.
  const auto calculatorShown = [this, &boxes](const QByteArray& file, bool waitForPages) {
    DestroyForms();
    writeFile(file);
    if (waitForPages) {
      start();
    } else {
      CreateForms();
      Form1->show();
    }
    QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
    EXPECT_TRUE(Form1->LatePagesBuilt());
    waitForTimer();
    QStringList shown;
    for (const QLineEdit* field : Form1->PageControl2->findChildren<QLineEdit*>())
      shown << field->objectName() + QLatin1Char('=') + field->text() + QLatin1Char(' ') + field->toolTip();
    for (const QComboBox* box : Form1->PageControl2->findChildren<QComboBox*>())
      shown << box->objectName() + QLatin1Char('=') + box->currentText();
    // Every control that a page shows (the grips beside the results too).
    for (const pages::CalcPage* page : Form1->CalcPages)
      for (const QWidget* control : page->findChildren<QWidget*>())
        if (control->isVisibleTo(page)) shown << control->objectName() + QStringLiteral(" shown");
    shown << QStringLiteral("page %1").arg(Form1->PageControl2->currentIndex());
    EXPECT_EQ(unitBoxIndices(), boxes);
    EXPECT_TRUE(Form1->RB_CalcMixed->isChecked());
    EXPECT_TRUE(Form1->RB_mixed->isChecked());
    Form1->close();
    return shown.join(QLatin1Char('\n')).toStdString();
  };
  const std::string late = calculatorShown(written, false);
  const QByteArray onCalculator = fileText();
  ASSERT_NE(onCalculator, written);
  EXPECT_EQ(late, calculatorShown(written, true));
  EXPECT_EQ(fileText(), onCalculator);
  EXPECT_EQ(late, calculatorShown(onCalculator, false));
  EXPECT_EQ(fileText(), onCalculator);
  EXPECT_NE(late.find("page 3"), std::string::npos);
}

// Every calculation page comes up from a start as its own calculation leaves
// it for the texts and units it shows, whichever unit system the start
// restores: the marks of the inputs and the results are those that typing
// one of its inputs again gives.
TEST_F(SettingsRoundTrip, PagesStartAsTheirCalculationLeavesThem)
{
  const struct {
    const char* system;
    void (*choose)();  // in the run before, on the calculator
  } runs[] = {
      {"METRIC", [] {}},
      {"IMP",
       [] {
         QTest::mouseClick(Form1->Lab_Optionen, Qt::LeftButton);
         QTest::mouseClick(Form1->RB_imperial, Qt::LeftButton, {}, QPoint(8, Form1->RB_imperial->height() / 2));
         QTest::mouseClick(Form1->Btn_OptionsOK, Qt::LeftButton);
       }},
      {"MIXED", [] { pickEntry(Form1->CB_EvakInputDruck, QStringLiteral("inHg")); }},
  };
  // What a page shows: each input's colour, each result's text and hint.
  const auto shown = [](const pages::CalcPage& page) {
    QStringList parts;
    for (std::size_t i = 0; i < page.Description().inputs.size(); ++i)
      parts << page.Input(i).field->objectName() + QLatin1Char('=') + ui::FieldColor(page.Input(i).field).name();
    for (std::size_t i = 0; i < page.Description().results.size(); ++i)
      parts << page.Result(i).field->objectName() + QLatin1Char('=') + page.Result(i).field->text() + QLatin1Char(' ') +
                   page.Result(i).field->toolTip();
    return parts.join(QLatin1Char('\n')).toStdString();
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.system);
    QFile::remove(settingsPath());
    startAndRestore();
    QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
    run.choose();
    Form1->close();
    ASSERT_TRUE(fileText().contains(QByteArray("[UNIT_SYSTEM]\r\n") + run.system)) << fileText().toStdString();
    DestroyForms();
    startAndRestore();
    std::vector<std::string> started;
    for (const pages::CalcPage* page : Form1->CalcPages) started.push_back(shown(*page));
    for (const pages::CalcPage* page : Form1->CalcPages) {
      SCOPED_TRACE(page->objectName().toStdString());
      pickEntry(Form1->CB_BerArten, calctext::CalcTypeName(int(page->Id()), Form1->FSprache));
      // The last character of the first input typed again.
      QLineEdit* field = page->Input(0).field;
      const QString text = field->text();
      ASSERT_FALSE(text.isEmpty());
      field->setFocus();
      QTest::keyClick(field, Qt::Key_End);
      QTest::keyClick(field, Qt::Key_Backspace);
      QTest::keyClicks(field, text.right(1));
      ASSERT_EQ(field->text(), text);
      EXPECT_EQ(started[std::size_t(page->Id()) - 1], shown(*page));
    }
    Form1->close();
    DestroyForms();
  }
}
