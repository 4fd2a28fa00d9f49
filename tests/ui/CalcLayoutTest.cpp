// The calculation pages as a user sees them: every control inside its box,
// no two overlapping, no caption cut off. With FENWOLD_SHOTS set to a
// folder, a picture of each page is saved there to look at.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QStackedWidget>

#include "Controls.h"
#include "FormFixture.h"

namespace {

using CalcLayout = FormTest;

// Every visible child of a container lies inside it and overlaps no sibling;
// labels show their whole text.
void ExpectTidy(QWidget* container)
{
  QList<QWidget*> children;
  for (QObject* object : container->children())
    if (auto* widget = qobject_cast<QWidget*>(object); widget && !widget->isHidden()) children << widget;
  const QRect inside = container->rect();
  for (int i = 0; i < children.size(); ++i) {
    QWidget* a = children[i];
    const std::string name = a->objectName().toStdString();
    EXPECT_TRUE(inside.contains(a->geometry())) << name << " leaves " << container->objectName().toStdString();
    if (auto* label = qobject_cast<QLabel*>(a); label && !label->wordWrap()) {
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
          << label->fontMetrics().horizontalAdvance(label->text()) << name << " is cut off: " << a->width();
    } else if (auto* box = qobject_cast<QComboBox*>(a)) {
      for (int k = 0; k < box->count(); ++k)
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(k)) + 26, box->width())
            << name << " cuts off " << box->itemText(k).toStdString() << " "
            << box->fontMetrics().horizontalAdvance(box->itemText(k));
    } else if (auto* button = qobject_cast<QAbstractButton*>(a)) {
      EXPECT_LE(button->sizeHint().width(), button->width())
          << button->sizeHint().width() << name << " is cut off: " << a->width();
    }
    for (int j = i + 1; j < children.size(); ++j)
      EXPECT_FALSE(a->geometry().intersects(children[j]->geometry()))
          << name << " overlaps " << children[j]->objectName().toStdString();
    if (qobject_cast<QGroupBox*>(a)) ExpectTidy(a);
  }
}

TEST_F(CalcLayout, PagesAreTidyInEveryLanguage)
{
  start();
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  for (int language = 1; language <= 6; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    Form1->FSprache = language;
    Form1->retranslateCalculator();
    Form1->retranslateEvak();
    Form1->retranslateDurch();
    Form1->retranslateKraft();
    Form1->retranslateSV();
    Form1->retranslateSchl();
    for (const char* name : {"TS_Evak", "TS_Durchmesser", "TS_Saugkraft", "TS_Saugverm", "TS_Schlauch"}) {
      auto* page = find<QWidget>(name);
      ASSERT_NE(page, nullptr);
      Form1->PageControl2->setCurrentWidget(page);
      SCOPED_TRACE(name);
      ExpectTidy(Form1->Pan_ZwischenHead);
      ExpectTidy(page);
      SaveShot(Form1, QLatin1String(name) + QString::number(language));
    }
  }
}

}  // namespace
