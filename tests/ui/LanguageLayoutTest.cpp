// Every view of the main window in every language, after a real language
// change: each caption, button and list entry readable in full, nothing
// leaving its box, no two controls of a box on top of each other. With
// FENWOLD_SHOTS set to a folder, a picture of each view is saved there.
#include <QPushButton>
#include <QStackedWidget>

#include "Controls.h"
#include "FormFixture.h"
#include "LayoutCheck.h"

namespace {

using LanguageLayout = FormTest;

// The header lies over its background band: its texts are checked, not its overlaps.
void ExpectHeaderReadable()
{
  for (const QObject* object : Form1->children())
    if (auto* widget = qobject_cast<const QWidget*>(object);
        widget && !widget->isHidden() && widget != Form1->PageControl1)
      ExpectReadable(widget);
}

void CheckView(const QString& view, int language, const TidyRules& rules = {})
{
  SCOPED_TRACE(view.toStdString());
  QCoreApplication::processEvents();
  ExpectHeaderReadable();
  ExpectTidy(Form1->PageControl1->currentWidget(), rules);
  SaveShot(Form1, QStringLiteral("%1_%2").arg(language).arg(view));
}

TEST_F(LanguageLayout, EveryViewIsReadableInEveryLanguage)
{
  start();
  for (int language = 1; language <= 6; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    Form1->FSprache = language;
    Form1->ApplyLanguage();

    QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
    CheckView(QStringLiteral("converter"), language);

    QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
    for (int page = 0; page < Form1->PageControl2->count(); ++page) {
      Form1->PageControl2->setCurrentIndex(page);
      CheckView(Form1->PageControl2->currentWidget()->objectName(), language);
    }

    QTest::mouseClick(Form1->Lab_Info, Qt::LeftButton);
    CheckView(QStringLiteral("info"), language);
    QTest::mousePress(Form1->Lab_DisclaimTxt, Qt::LeftButton);

    // The options page with every flag lit: the highlighted twins cover their
    // flags exactly, so they are left out of the overlap check. Its buttons
    // are narrower than the style's least button width; their captions fit.
    QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
    for (TLabel* highlighted : Form1->FlagImagesFull) highlighted->hide();
    CheckView(QStringLiteral("options"), language, {.pushButtonsAtHintWidth = false});
    QTest::mouseClick(Form1->Btn_Abbruch, Qt::LeftButton);
  }
}

}  // namespace
