// Grabs the four pages for looking at them; only when FENWOLD_SHOTS names a folder.
#include <QDir>
#include <QStackedWidget>

#include "Controls.h"
#include "FormFixture.h"

namespace {

using PagesBShots = FormTest;

TEST_F(PagesBShots, Grab)
{
  const QString dir = qEnvironmentVariable("FENWOLD_SHOTS");
  // An unset variable reads as an empty string; the skip leaves the test here, before the form is
  // started.
  if (dir.isEmpty()) GTEST_SKIP();
  start();
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  for (int language : {1, 2, 3, 4, 5, 6}) {
    Form1->FSprache = language;
    Form1->retranslateAnz();
    Form1->retranslateHalt();
    Form1->retranslateSchlVert();
    Form1->retranslateDrSchl();
    for (QWidget* page : {Form1->TS_AnzahlSauger, Form1->TS_Haltekraft, Form1->TS_SchlauchVert, Form1->TS_Druckschlauch}) {
      // The grab takes the whole form, so the page must be the current one first, or another page
      // would be in the picture.
      Form1->PageControl2->setCurrentWidget(page);
      // The language number keeps the six pictures of a page apart. The folder must exist already,
      // since save creates none.
      Form1->grab().save(QDir(dir).filePath(page->objectName() + QString::number(language) + ".png"));
    }
  }
}

}  // namespace
