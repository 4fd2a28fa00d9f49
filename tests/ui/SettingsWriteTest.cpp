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
  const QByteArray expected = "[FENWOLDCALCULATOR_HEAD]\r\n200;200;" + QByteArray::number(Form1->FSprache) + ";1;4\r\n";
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

// The file is named as the executable with ".ini" for its extension.
TEST(SettingsLocation, FileNameFollowsTheExecutable)
{
  const QString config = QDir::tempPath() + "/no-such-config-root";
  const struct {
    QString executable;
    QString expected;
  } cases[] = {
      {"/opt/fw/FenwoldCalculator", "/opt/fw/FenwoldCalculator.ini"},
      {"/opt/fw/FenwoldCalculator.exe", "/opt/fw/FenwoldCalculator.ini"},
      {"/opt/fw/Fenwold.Calc.exe", "/opt/fw/Fenwold.Calc.ini"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::SettingsReadPathFor(c.executable, config), c.expected);
    EXPECT_EQ(platform::SettingsWritePathFor(c.executable, config, [](const QString&) { return true; }), c.expected);
  }
}

// Read from the configuration folder when a file is there, else from beside
// the executable; written beside the executable where that file (or without
// it, its folder) may be written, else into the configuration folder, which
// only the write creates. The writability is injected: the tests run as root,
// who may write everywhere.
TEST(SettingsLocation, ReadAndWritePlaces)
{
  const struct {
    const char* what;
    bool besideFile, configFile, writable;
    const char* read;
    const char* write;
    const char* asked;
  } cases[] = {
      {"portable copy, first run", false, false, true, "bin", "bin", "bin"},
      {"read-only folder, first run", false, false, false, "bin", "config", "bin"},
      {"read-only copy with its file", true, false, false, "bin", "config", "bin/FenwoldCalculator.ini"},
      {"after a run in the configuration folder", true, true, false, "config", "config", "bin/FenwoldCalculator.ini"},
      {"writable file, older one in the configuration folder", true, true, true, "config", "bin",
       "bin/FenwoldCalculator.ini"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("bin")));
    const QString executable = dir.filePath("bin/FenwoldCalculator");
    const QString root = dir.filePath("root");
    const QString configFolder = root + "/FenwoldCalculator";
    const auto place = [&](const char* where) {
      return QString::fromLatin1(where) == "bin" ? dir.filePath("bin/FenwoldCalculator.ini")
                                                 : configFolder + "/FenwoldCalculator.ini";
    };
    if (c.besideFile) {
      QFile file(place("bin"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    if (c.configFile) {
      ASSERT_TRUE(QDir().mkpath(configFolder));
      QFile file(place("config"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    EXPECT_EQ(platform::SettingsReadPathFor(executable, root), place(c.read));
    // Reading creates nothing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    EXPECT_EQ(QDir(dir.filePath("bin")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
              c.besideFile ? 1 : 0);

    QString asked;
    const QString write = platform::SettingsWritePathFor(executable, root, [&](const QString& path) {
      asked = path;
      return c.writable;
    });
    EXPECT_EQ(write, place(c.write));
    EXPECT_EQ(QDir::cleanPath(asked), QDir::cleanPath(dir.filePath(QString::fromLatin1(c.asked))));
    EXPECT_EQ(QFileInfo(configFolder).isDir(), c.configFile || QString::fromLatin1(c.write) == "config");
  }
  // Without a configuration root the file stays beside the executable.
  EXPECT_EQ(
      platform::SettingsWritePathFor("/opt/fw/FenwoldCalculator", QString(), [](const QString&) { return false; }),
      "/opt/fw/FenwoldCalculator.ini");
}

}  // namespace
