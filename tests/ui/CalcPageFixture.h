// The vacuum calculator shown, for tests that act on its pages as a user.
#pragma once

#include <QStackedWidget>
#include <ostream>

#include "Controls.h"
#include "FormFixture.h"

class CalcPageTest : public FormTest {
 protected:
  void SetUp() override
  {
    FormTest::SetUp();
    start();
    // The German captions, whatever language the machine gives.
    if (Form1->FSprache != 1) {
      Form1->FSprache = 1;
      Form1->retranslateCalculator();
      Form1->retranslateEvak();
      Form1->retranslateDurch();
      Form1->retranslateKraft();
      Form1->retranslateSV();
      Form1->retranslateSchl();
      Form1->retranslateAnz();
      Form1->retranslateHalt();
      Form1->retranslateSchlVert();
      Form1->retranslateDrSchl();
    }
    QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  }

  // Types the inputs one after the other.
  static void typeAll(std::initializer_list<std::pair<QLineEdit*, const char*>> inputs)
  {
    for (const auto& [field, text] : inputs) typeInto(field, QString::fromUtf8(text));
  }

  // Picks an entry straight from the drop-down list, as with the mouse (the
  // keyboard passes every entry on the way, each one a change).
  static void chooseEntry(QComboBox* box, const QString& text)
  {
    const int index = box->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << box->objectName().toStdString() << ": " << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

  static QString tip(const QLineEdit* field) { return field->toolTip(); }
  static bool orange(const QLineEdit* field) { return ui::FieldColor(field) == ui::kInvalidColor; }
  static bool white(const QLineEdit* field) { return ui::FieldColor(field) == ui::kValidColor; }
};
