// The number-of-cups, holding-force, hose-distribution and compressed-air-hose
// pages as a user sees them in every language and both hose directions: each
// control inside its box, none overlapping another, no caption or list entry
// cut off. With FENWOLD_SHOTS naming a folder, the pages are also saved there
// as pictures.
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <QStackedWidget>

#include "Controls.h"
#include "FormFixture.h"

namespace {

using AnzToDrSchlLayout = FormTest;

// The room a control needs to show its whole text.
int NeededWidth(const QWidget* control)
{
  if (auto* label = qobject_cast<const QLabel*>(control))
    return label->pixmap().isNull() ? QFontMetrics(label->font()).horizontalAdvance(label->text()) : 0;
  if (auto* button = qobject_cast<const QRadioButton*>(control)) return button->sizeHint().width();
  if (auto* box = qobject_cast<const QComboBox*>(control)) return box->sizeHint().width();
  return 0;
}

// A page of the page control has the control's size once it has been shown.
void ExpectTidy(const QWidget* container, const QRect& area, const std::string& where)
{
  QList<const QWidget*> children;
  for (const QObject* object : container->children())
    if (auto* widget = qobject_cast<const QWidget*>(object); widget && !widget->isHidden()) children << widget;
  for (qsizetype i = 0; i < children.size(); ++i) {
    const QWidget* a = children[i];
    const std::string name = a->objectName().toStdString() + " " + where;
    EXPECT_TRUE(area.contains(a->geometry())) << name << " leaves its box";
    EXPECT_LE(NeededWidth(a), a->width()) << name << " is cut off";
    for (qsizetype j = i + 1; j < children.size(); ++j)
      EXPECT_FALSE(a->geometry().intersects(children[j]->geometry()))
          << name << " overlaps " << children[j]->objectName().toStdString();
    if (qobject_cast<const QGroupBox*>(a)) ExpectTidy(a, a->rect(), where);
  }
}

TEST_F(AnzToDrSchlLayout, PagesAreTidyInEveryLanguage)
{
  start();
  const QString shots = qEnvironmentVariable("FENWOLD_SHOTS");
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  for (int language = 1; language <= 6; ++language) {
    Form1->FSprache = language;
    for (bool branchToMain : {false, true}) {
      (branchToMain ? Form1->RB_SchlVertNebenHaupt : Form1->RB_SchlVertHauptNeben)->setChecked(true);
      // "Fläche" is the longest entry of the diameter-or-area box.
      Form1->CB_AnzInputSizeDFl->setCurrentIndex(branchToMain ? 1 : 0);
      Form1->retranslateAnz();
      Form1->retranslateHalt();
      Form1->retranslateSchlVert();
      Form1->retranslateDrSchl();
      for (QWidget* page :
           {Form1->TS_AnzahlSauger, Form1->TS_Haltekraft, Form1->TS_SchlauchVert, Form1->TS_Druckschlauch}) {
        ExpectTidy(page, Form1->PageControl2->rect(), "in language " + std::to_string(language));
        if (!shots.isEmpty()) {
          Form1->PageControl2->setCurrentWidget(page);
          Form1->grab().save(QDir(shots).filePath(
              QStringLiteral("%1_%2_%3.png").arg(page->objectName()).arg(language).arg(branchToMain ? 2 : 1)));
        }
      }
    }
  }
}

}  // namespace
