// The captions of the number-of-cups, holding-force, hose-distribution and
// compressed-air-hose pages fit their controls in every language. With
// FENWOLD_SHOTS naming a folder, the pages are also saved there as pictures.
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <QStackedWidget>

#include "Controls.h"
#include "FormFixture.h"

namespace {

using AnzToDrSchlLayout = FormTest;

// The room a caption needs: its text, plus the indicator of a radio button.
int NeededWidth(const QWidget* control, const QString& text)
{
  int width = QFontMetrics(control->font()).horizontalAdvance(text);
  if (qobject_cast<const QRadioButton*>(control)) width += 24;
  return width;
}

TEST_F(AnzToDrSchlLayout, CaptionsFitInEveryLanguage)
{
  start();
  const QString shots = qEnvironmentVariable("FENWOLD_SHOTS");
  if (!shots.isEmpty()) QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  for (int language = 1; language <= 6; ++language) {
    Form1->FSprache = language;
    for (bool branchToMain : {false, true}) {
      (branchToMain ? Form1->RB_SchlVertNebenHaupt : Form1->RB_SchlVertHauptNeben)->setChecked(true);
      Form1->retranslateAnz();
      Form1->retranslateHalt();
      Form1->retranslateSchlVert();
      Form1->retranslateDrSchl();
      for (QWidget* page :
           {Form1->TS_AnzahlSauger, Form1->TS_Haltekraft, Form1->TS_SchlauchVert, Form1->TS_Druckschlauch}) {
        for (const TLabel* label : page->findChildren<TLabel*>())
          EXPECT_LE(NeededWidth(label, label->text()), label->contentsRect().width())
              << label->objectName().toStdString() << " in language " << language << ": "
              << label->text().toStdString();
        for (const QComboBox* box : page->findChildren<QComboBox*>())
          EXPECT_LE(box->sizeHint().width(), box->width())
              << box->objectName().toStdString() << " in language " << language;
        for (const QRadioButton* button : page->findChildren<QRadioButton*>())
          EXPECT_LE(NeededWidth(button, button->text()), button->width())
              << button->objectName().toStdString() << " in language " << language;
        if (!shots.isEmpty()) {
          Form1->PageControl2->setCurrentWidget(page);
          Form1->grab().save(QDir(shots).filePath(QStringLiteral("%1_%2_%3.png")
                                                      .arg(page->objectName())
                                                      .arg(language)
                                                      .arg(branchToMain ? 2 : 1)));
        }
      }
    }
  }
}

}  // namespace
