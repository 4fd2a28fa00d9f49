#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>

#include "FlaechenBerUnit.h"
#include "SettingsFixture.h"

namespace {

using SettingsRead = SettingsTest;

const char* const kZeroUnits = "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0";

struct BadFile {
  const char* what;
  QByteArray bytes;
};

// Files that hold nothing usable: the start-up completes with the defaults.
TEST_F(SettingsRead, UnusableFilesLeaveTheDefaults)
{
  const BadFile files[] = {
      {"empty", ""},
      {"one line", "[FENWOLDCALCULATOR_HEAD]\r\n"},
      {"truncated in the window line", "[FENWOLDCALCULATOR_HEAD]\r\n120;3"},
      {"binary garbage", QByteArray("\x00\xff\xfe\x01[CUR_DATA]\x00\r\n\x80\x81;;;\n\r\r\xff", 24)},
      {"wrong-case and padded markers",
       "[fenwoldcalculator_head]\r\n120;340;2;2;3\r\n82;77;125;85;93;93;93\r\n [CUR_DATA]\r\n-1;-1;-1;0;3\r\n"
       "[Unit_System]\r\nIMP\r\n"},
      {"wrong counts and non-numbers",
       "[FENWOLDCALCULATOR_HEAD]\r\n120;340;2;2\r\n82;77\r\n[UNITS_SHORT]\r\n0;0;0\r\n"
       "[CUR_DATA]\r\n2;8;x;0;3\r\n[FENWOLDCALCULATOR_HEAD]\r\n120;340;2;2;3;4\r\n1\r\n"},
      {"huge numbers",
       "[FENWOLDCALCULATOR_HEAD]\r\n99999999999999999999;340;2;2;3\r\n82;77;125;85;93;93;93\r\n"
       "[CUR_DATA]\r\n4294967298;8;3;0;4294967299\r\n[FAVORITES]\r\n2;99999999999;3\r\n[/FAVORITES]\r\n"},
      {"language 7, decimals 10, position 0",
       "[FENWOLDCALCULATOR_HEAD]\r\n120;340;7;2;3\r\n82;77;125;85;93;93;93\r\n"
       "[FENWOLDCALCULATOR_HEAD]\r\n120;340;2;2;10\r\n82;77;125;85;93;93;93\r\n"
       "[FENWOLDCALCULATOR_HEAD]\r\n0;340;2;2;3\r\n82;77;125;85;93;93;93\r\n"},
      {"favourites without their end", "[FAVORITES]\r\n3;4;1\r\n8;20;2\r\nx;y;z\r\n0;1;1\r\n[FAVORITES]\r\n"},
      {"markers only at the end", "x\r\n[UNITS_SHORT]\r\n[CUR_DATA]\r\n[FENWOLDCALCULATOR_HEAD]\r\n1;1;2;2;3\r\n"},
  };
  for (const BadFile& file : files) {
    SCOPED_TRACE(file.what);
    writeFile(file.bytes);
    startAndRestore();
    const int detected = Form1->DetectLanguage();
    EXPECT_EQ(Form1->FSprache, detected);
    EXPECT_EQ(Form1->FMode, 1);
    EXPECT_EQ(Form1->FAnzNachkomma, 4);
    EXPECT_EQ(Form1->FAktBerArt, 1);
    EXPECT_EQ(Form1->pos(), QPoint(200, 200));
    EXPECT_EQ(Form1->WindowHeight(), 380);
    EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Einheit);
    EXPECT_TRUE(Form1->FFavoriten.isEmpty());
    EXPECT_TRUE(Form1->AktCBEintraegeD.Einheit.empty());
    EXPECT_TRUE(Form1->RB_CalcMetric->isChecked());
    for (int index : unitBoxIndices()) EXPECT_EQ(index, 0);
    Form1->close();
    DestroyForms();
  }
}

// A path that is a folder cannot be read: as if there were no file. The close
// cannot replace it either, and leaves it alone.
TEST_F(SettingsRead, FolderInPlaceOfTheFileIsPassedOver)
{
  ASSERT_TRUE(QDir().mkpath(settingsPath()));
  startAndRestore();
  EXPECT_EQ(Form1->FAnzNachkomma, 4);
  EXPECT_EQ(Form1->pos(), QPoint(200, 200));
  Form1->close();
  EXPECT_TRUE(QFileInfo(settingsPath()).isDir());
}

// One current line selects the calculation; the unit converter stays shown and
// Timer_INI shows the page once the start-up has ended.
TEST_F(SettingsRead, CurrentLineAloneSelectsTheCalculationPage)
{
  writeFile("[CUR_DATA]\r\n-1;-1;-1;0;3\r\n");
  start();
  EXPECT_EQ(Form1->findChild<QTimer*>(QStringLiteral("Timer_INI")), Form1->Timer_INI);
  EXPECT_EQ(Form1->Timer_INI->interval(), 10);
  EXPECT_TRUE(Form1->Timer_INI->isSingleShot());
  waitForTimer();
  EXPECT_EQ(Form1->FMode, 1);
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Einheit);
  EXPECT_EQ(Form1->PageControl2->currentWidget(), Form1->TS_Saugkraft);
}

// A saved position beyond the desktop's far edges is moved back onto it, with
// the height of the mode the window is shown in.
TEST_F(SettingsRead, WindowIsKeptOnTheDesktop)
{
  for (const char* mode : {"1", "2"}) {
    SCOPED_TRACE(mode);
    writeFile(QByteArray("[FENWOLDCALCULATOR_HEAD]\r\n5000;7000;2;") + mode + ";3\r\n1;1;1;1;1;1;1\r\nx\r\n");
    startAndRestore();
    const QRect desktop = platform::DesktopRect();
    EXPECT_EQ(Form1->FMode, QByteArray(mode).toInt());
    EXPECT_EQ(Form1->pos().y() + Form1->WindowHeight(), desktop.y() + desktop.height());
    EXPECT_EQ(Form1->pos().x() + std::max(Form1->frameGeometry().width(), Form1->width()),
              desktop.x() + desktop.width());
    EXPECT_EQ(Form1->FSprache, 2);
    EXPECT_EQ(Form1->FAnzNachkomma, 3);
    Form1->close();
    DestroyForms();
  }
}

TEST_F(SettingsRead, UnitsLineSetsTheBoxesAndTheirFollowers)
{
  // Box 3 (evacuation vacuum) beyond its list, the suction force's size as an
  // area in inches, generator 2; mixed units keep the boxes as read.
  QByteArray units(kZeroUnits);
  units.replace(0, 10, "0;0;9;1;1;");
  units.chop(1);
  units.append("2");
  writeFile("[UNITS_SHORT]\r\n" + units + "\r\n[UNIT_SYSTEM]\r\nMIXED\r\n");
  startAndRestore();
  EXPECT_EQ(find<QComboBox>("CB_EvakInputDruck")->currentIndex(), -1);
  EXPECT_EQ(Form1->CB_KraftInputFl->currentIndex(), 1);
  EXPECT_EQ(Form1->CB_KraftInputSize->itemText(0), QStringLiteral("mm²"));
  EXPECT_EQ(Form1->CB_KraftInputSize->currentText(), QStringLiteral("in²"));
  EXPECT_EQ(Form2->findChild<QLabel*>(QStringLiteral("Lab_InputLaengemm"))->text(), QStringLiteral("in"));
  EXPECT_EQ(Form2->findChild<QLabel*>(QStringLiteral("Lab_OvalRes_mm"))->text(), QStringLiteral("in²"));
  EXPECT_EQ(Form1->FINIVakErzeuger, 2);
  EXPECT_EQ(Form1->CB_VakErzeuger->currentIndex(), 2);
  EXPECT_TRUE(Form1->RB_CalcMixed->isChecked());
  EXPECT_EQ(Form1->FUnitSystemCode, 2);

  // Written back as read.
  Form1->close();
  EXPECT_TRUE(fileText().contains("[UNITS_SHORT]\r\n0;0;-1;1;1;0;")) << fileText().toStdString();
}

// Blocks count in the order they stand, each time they stand: a second
// current line keeps what it does not name from the first, and a unit system
// before the units line switches the calculator before the units are set.
TEST_F(SettingsRead, BlocksApplyInFileOrder)
{
  writeFile("[CUR_DATA]\r\n2;8;3;0;4\r\n[CUR_DATA]\r\n2;0;3;0;-1\r\nx\r\n");
  startAndRestore();
  EXPECT_EQ(Form1->AktCBEintraegeD.Einheit, "Distanz");
  EXPECT_EQ(Form1->AktCBEintraegeD.Startgroesse, "Meter [m]");
  EXPECT_EQ(Form1->AktCBEintraegeD.Zielgroesse, "Fuß [ft]");
  EXPECT_EQ(Form1->FAktBerArt, 4);
  Form1->close();
  DestroyForms();

  // A box that the switch converts but the imperial defaults leave alone
  // shows whichever of the two lines came last.
  const QByteArray units(kZeroUnits);
  const struct {
    const char* order;
    QByteArray file;
    const char* unit;
  } cases[] = {
      {"system first", "[UNIT_SYSTEM]\r\nIMP\r\n[UNITS_SHORT]\r\n" + units + "\r\nx\r\n", "mm"},
      {"units first", "[UNITS_SHORT]\r\n" + units + "\r\n[UNIT_SYSTEM]\r\nIMP\r\nx\r\n", "in"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    writeFile(c.file);
    startAndRestore();
    EXPECT_EQ(find<QComboBox>("CB_SchlVertInputDurch")->currentText(), QString::fromLatin1(c.unit));
    EXPECT_EQ(find<QComboBox>("CB_EvakInputDruck")->currentText(), QStringLiteral("inHg"));
    Form1->close();
    DestroyForms();
  }
}

// A size box read as inches under a metric unit system: the switch to metric
// takes the area window's captions along.
TEST_F(SettingsRead, AreaWindowNamesTheSizeUnitLeftByTheUnitSystem)
{
  QByteArray units(kZeroUnits);
  units.replace(0, 10, "0;0;0;0;1;");
  writeFile("[UNITS_SHORT]\r\n" + units + "\r\n[UNIT_SYSTEM]\r\nMETRIC\r\n");
  startAndRestore();
  EXPECT_EQ(Form1->CB_KraftInputSize->currentText(), QStringLiteral("mm"));
  EXPECT_EQ(Form2->findChild<QLabel*>(QStringLiteral("Lab_InputLaengemm"))->text(), QStringLiteral("mm"));
  EXPECT_EQ(Form2->findChild<QLabel*>(QStringLiteral("Lab_OvalRes_mm"))->text(), QStringLiteral("mm²"));
}

// The widths line is taken only when every width lies in its range; the
// close writes the widths back as they stand.
TEST_F(SettingsRead, WidthsLineIsTakenOnlyWhenEveryWidthIsInRange)
{
  const struct {
    const char* line;
    int startwert, durch, evak;
  } cases[] = {
      {"100;60;125;85;93;93;93", 100, 60, 125},
      {"100;90;125;85;93;93;93", 82, 88, 88},  // 90 lies beyond the cup diameter's 89
      {"100;60;125;85;93;93;x", 82, 88, 88},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    writeFile(QByteArray("[FENWOLDCALCULATOR_HEAD]\r\n120;340;1;1;4\r\n") + c.line + "\r\n");
    startAndRestore();
    EXPECT_EQ(Form1->Ed_Startwert->width(), c.startwert);
    EXPECT_EQ(Form1->Ed_Zielwert->width(), c.startwert);
    EXPECT_EQ(find<QLineEdit>("Ed_DurchResHorzD")->width(), c.durch);
    EXPECT_EQ(find<QLineEdit>("Ed_EvakResult")->width(), c.evak);
    Form1->close();
    DestroyForms();
  }
  EXPECT_TRUE(fileText().contains("\r\n82;88;88;")) << fileText().toStdString();
  writeFile("[FENWOLDCALCULATOR_HEAD]\r\n120;340;1;1;4\r\n100;60;125;75;93;93;93\r\n");
  startAndRestore();
  Form1->close();
  EXPECT_TRUE(fileText().contains("\r\n100;60;125;75;93;93;")) << fileText().toStdString();
}

// "IMP" switches the calculator as a click on its button would, and the
// imperial vacuum defaults follow.
TEST_F(SettingsRead, ImperialUnitSystemSwitchesTheCalculator)
{
  writeFile("[UNIT_SYSTEM]\r\nIMP\r\n");
  startAndRestore();
  EXPECT_TRUE(Form1->RB_CalcImperial->isChecked());
  EXPECT_TRUE(Form1->RB_imperial->isChecked());
  EXPECT_EQ(Form1->FUnitSystemCode, 1);
  EXPECT_EQ(find<QComboBox>("CB_EvakInputDruck")->currentText(), QStringLiteral("inHg"));
  EXPECT_EQ(find<QLineEdit>("Ed_EvakInputVak")->text(), QStringLiteral("-17,7"));
}

// Under a mixed default the four vacuum inputs keep the hints of their pages.
TEST_F(SettingsRead, MixedStartKeepsThePagesVacuumHints)
{
  writeFile("[UNIT_SYSTEM]\r\nMIXED\r\n");
  startAndRestore();
  ASSERT_TRUE(Form1->RB_mixed->isChecked());
  for (const char* name : {"Ed_EvakInputVak", "Ed_DurchInputDruck", "Ed_KraftInputDruck", "Ed_SVInputVak"})
    EXPECT_EQ(find<QLineEdit>(name)->toolTip(), QStringLiteral("Werte von -0,1 bis -0,98")) << name;
}

// A favourite flagged in the current line that the list no longer holds:
// the favourites category is shown with nothing chosen.
TEST_F(SettingsRead, FlaggedFavouriteMissingFromTheListChoosesNothing)
{
  writeFile("[CUR_DATA]\r\n2;8;3;1;1\r\n");
  startAndRestore();
  EXPECT_EQ(Form1->FCurrentFavorit, QStringLiteral("2;8;3"));
  EXPECT_EQ(Form1->AktCBEintraegeD.Einheit, "Favoriten");
  EXPECT_EQ(Form1->CB_Start->currentIndex(), -1);
  EXPECT_EQ(Form1->CB_Ziel->currentIndex(), -1);
}

// Entries of a favourites block without its end are taken one by one.
TEST_F(SettingsRead, FavouritesBlockWithoutItsEndTakesTheValidEntries)
{
  writeFile("[FAVORITES]\r\n8;19;2\r\n3;4;1\r\n 02; 7 ;3 \r\n8;20;2\r\n8;19;2");
  startAndRestore();
  EXPECT_EQ(Form1->FFavoriten, QStringList({"8;19;2", "2;7;3", "8;19;2"}));
}

}  // namespace
