// Runs of the program on one settings file: write the file, start, wait for
// Timer_INI, close and read back what was written.
#pragma once

#include <QAbstractItemView>
#include <QFile>
#include <QTimer>

#include "FormFixture.h"
#include "form1/SettingsSupport.h"

class SettingsTest : public FormTest {
 protected:
  void writeFile(const QByteArray& bytes) const
  {
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QByteArray fileText() const
  {
    QFile file(settingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 public:
  // A run on whatever path the override names.
  void startRun()
  {
    start();
    waitForTimer();
  }

 protected:
  // The start-up and, when the file asked for it, the restoring by Timer_INI.
  void startAndRestore()
  {
    start();
    Form1->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
    waitForTimer();
  }

  void restartAndRestore()
  {
    restart();
    Form1->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
    waitForTimer();
  }

  static void waitForTimer()
  {
    for (int i = 0; i < 200 && Form1->Timer_INI->isActive(); ++i) QTest::qWait(5);
    ASSERT_FALSE(Form1->Timer_INI->isActive());
  }

  // Picks an entry with the mouse from the opened list, as a user does.
  static void choose(QComboBox* box, const QString& text)
  {
    clickEntry(box, text);
    ASSERT_EQ(box->currentText(), text);
  }

  // The selected index of every unit box of the units line that exists.
  static std::vector<int> unitBoxIndices()
  {
    std::vector<int> indices;
    for (std::string_view name : fenwold::kCalcListBoxNames)
      if (const auto* box = Form1->findChild<QComboBox*>(QString::fromUtf8(name.data(), qsizetype(name.size()))))
        indices.push_back(box->currentIndex());
    return indices;
  }
};
