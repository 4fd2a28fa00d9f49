// A fresh set of windows for each test, isolated from the machine: a settings
// file in a temporary folder, the comma as decimal separator.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>

#include "CalcUnit.h"
#include "Platform.h"

// Shows texts as texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
  *os << '"' << text.toStdString() << '"';
}

// Shows points as points in failure messages.
inline void PrintTo(const QPoint& point, std::ostream* os)
{
  *os << '(' << point.x() << ", " << point.y() << ')';
}

// Saves a picture of the window when FENWOLD_SHOTS names a folder, so that a
// layout test run can be looked at ("FENWOLD_SHOTS=/tmp/shots ctest ...").
inline void SaveShot(QWidget* window, const QString& name)
{
  const QString folder = qEnvironmentVariable("FENWOLD_SHOTS");
  if (!folder.isEmpty()) window->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override
  {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(m_dir.isValid());
    platform::SetSettingsPathOverride(settingsPath());
  }

  void TearDown() override
  {
    if (Form1) Form1->close();
    DestroyForms();
    platform::SetSettingsPathOverride(QString());
  }

  // Creates the windows and shows the main window, which runs the start-up;
  // returns once the pages built after the first show exist.
  void start()
  {
    CreateForms();
    Form1->show();
    QCoreApplication::processEvents();
    for (int i = 0; i < 2000 && !Form1->LatePagesBuilt(); ++i) QTest::qWait(5);
    ASSERT_TRUE(Form1->LatePagesBuilt());
  }

  // Closes and recreates the windows: a second program run on the same file.
  void restart()
  {
    Form1->close();
    DestroyForms();
    start();
  }

  QString settingsPath() const { return m_dir.filePath(QStringLiteral("FenwoldCalculator.ini")); }

  template <typename T>
  T* find(const char* name) const
  {
    T* widget = Form1->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // Types into a field as a user: focus, select all, type.
  static void typeInto(QLineEdit* field, const QString& text)
  {
    field->setFocus();
    field->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Delete);
    } else {
      QTest::keyClicks(field, text);
    }
  }

  // Picks an entry with the mouse from the opened list, as a user does.
  static void clickEntry(QComboBox* box, const QString& text)
  {
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(index, 0) << box->objectName().toStdString() << ": " << text.toStdString();
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex item = view->model()->index(index, box->modelColumn(), view->rootIndex());
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
  }

  // Picks a list entry by text with the keyboard, as a user would.
  static void pickEntry(QComboBox* box, const QString& text)
  {
    const int target = box->findText(text, Qt::MatchExactly);
    ASSERT_GE(target, 0) << box->objectName().toStdString() << ": " << text.toStdString();
    box->setFocus();
    int steps = target - box->currentIndex();
    const Qt::Key key = steps > 0 ? Qt::Key_Down : Qt::Key_Up;
    if (box->currentIndex() < 0) {
      QTest::keyClick(box, Qt::Key_Home);
      steps = target - box->currentIndex();
    }
    for (int i = 0; i < std::abs(steps); ++i) QTest::keyClick(box, steps > 0 ? Qt::Key_Down : key);
    ASSERT_EQ(box->currentIndex(), target);
  }

 private:
  QTemporaryDir m_dir;
};
