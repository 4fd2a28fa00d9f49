#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include "SettingsFixture.h"

namespace {

using SettingsWrite = SettingsTest;

// The file a first run with three decimals leaves behind.
QByteArray firstRun(SettingsTest& test, const QString& path)
{
  platform::SetSettingsPathOverride(path);
  test.startRun();
  Form1->FAnzNachkomma = 3;
  Form1->close();
  DestroyForms();
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(SettingsWrite, FirstCloseWritesTheWholeFile)
{
  start();
  Form1->close();
  const QByteArray expected =
      "[FENWOLDCALCULATOR_HEAD]\r\n200;200;" + QByteArray::number(Form1->FSprache) + ";1;4\r\n";
  EXPECT_TRUE(fileText().startsWith(expected)) << fileText().toStdString();
  EXPECT_TRUE(fileText().contains("\r\n[CUR_DATA]\r\n-1;-1;-1;0;1\r\n[UNIT_SYSTEM]\r\nMETRIC\r\n"));
  EXPECT_FALSE(fileText().contains("[FAVORITES]"));
}

// A place that takes no file: the close is silent and changes nothing there.
TEST_F(SettingsWrite, FailedWriteIsPassedOver)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile blocker(dir.filePath("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ASSERT_TRUE(QDir().mkpath(dir.filePath("folder/FenwoldCalculator.ini")));
  const struct {
    const char* what;
    QString path;
  } places[] = {
      {"folder missing", dir.filePath("missing/FenwoldCalculator.ini")},
      {"folder is a file", dir.filePath("file/FenwoldCalculator.ini")},
      {"target is a folder", dir.filePath("folder/FenwoldCalculator.ini")},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.what);
    platform::SetSettingsPathOverride(place.path);
    start();
    Form1->close();
    DestroyForms();
    EXPECT_FALSE(QFileInfo(dir.filePath("missing")).exists());
    EXPECT_TRUE(QFileInfo(dir.filePath("file")).isFile());
    EXPECT_TRUE(QFileInfo(dir.filePath("folder/FenwoldCalculator.ini")).isDir());
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"file", "folder"}));
  // No half-written file is left beside the target.
  EXPECT_EQ(QDir(dir.filePath("folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"FenwoldCalculator.ini"}));
}

// The folder stops taking files during a run: the next start reads the file
// of the run before.
TEST_F(SettingsWrite, NextStartReadsTheOlderFileAfterAFailedWrite)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.filePath("settings");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + "/FenwoldCalculator.ini";
  const QByteArray older = firstRun(*this, path);
  ASSERT_FALSE(older.isEmpty());

  startRun();
  Form1->FAnzNachkomma = 8;
  ASSERT_TRUE(QDir().rename(folder, dir.filePath("aside")));
  QFile blocker(folder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Form1->close();
  DestroyForms();
  ASSERT_TRUE(QFile::remove(folder));
  ASSERT_TRUE(QDir().rename(dir.filePath("aside"), folder));

  startRun();
  EXPECT_EQ(Form1->FAnzNachkomma, 3);
}

// A write that never completes (the process killed before the new file took
// the old one's place) leaves the old file whole.
TEST_F(SettingsWrite, InterruptedWriteLeavesTheOldFile)
{
  const QByteArray older = firstRun(*this, settingsPath());
  {
    QSaveFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[FENWOLDCALCULATOR_HEAD]\r\n120;3");
  }
  EXPECT_EQ(fileText(), older);
  startRun();
  EXPECT_EQ(Form1->FAnzNachkomma, 3);
}

// Beside the executable where its folder takes files, otherwise in the
// user's configuration folder; the name is the executable's with ".ini".
TEST(SettingsLocation, BesideTheExecutableOrInTheConfigurationFolder)
{
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath("file"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString config = dir.filePath("config");
  const QString fallback = config + "/FenwoldCalculator/";
  const struct {
    QString executable;
    QString expected;
  } cases[] = {
      {dir.filePath("FenwoldCalculator"), dir.filePath("FenwoldCalculator.ini")},
      {dir.filePath("FenwoldCalculator.exe"), dir.filePath("FenwoldCalculator.ini")},
      {dir.filePath("Fenwold.Calc.exe"), dir.filePath("Fenwold.Calc.ini")},
      {dir.filePath("missing/bin/FenwoldCalculator"), fallback + "FenwoldCalculator.ini"},
      {dir.filePath("file/FenwoldCalculator.exe"), fallback + "FenwoldCalculator.ini"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.executable.toStdString());
    EXPECT_EQ(platform::SettingsPathFor(c.executable, config), c.expected);
  }
  // The configuration folder is made ready for the write; the trial files
  // beside the executable are gone.
  EXPECT_TRUE(QFileInfo(fallback).isDir());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"config", "file"}));
}

}  // namespace
