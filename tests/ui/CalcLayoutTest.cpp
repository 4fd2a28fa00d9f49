// The calculation pages as a user sees them: every control inside its box,
// no two overlapping, no caption cut off. With FENWOLD_SHOTS set to a
// folder, a picture of each page is saved there to look at.
#include <QStackedWidget>

#include "Controls.h"
#include "FormFixture.h"
#include "LayoutCheck.h"

namespace {

using CalcLayout = FormTest;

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
