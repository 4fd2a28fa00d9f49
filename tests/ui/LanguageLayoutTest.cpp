// Every view of the main window in every language, after a real language
// change: each caption, button and list entry readable in full, nothing
// leaving its box, no two controls of a box on top of each other; the hose
// distribution in both directions. With FENWOLD_SHOTS set to a folder, a
// picture of each view is saved there.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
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

    // The number-of-cups to compressed-air-hose pages give their list boxes
    // the width of their size hint. The second pass shows the other hose
    // direction and "Fläche", the longest entry of the diameter-or-area box.
    QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
    const QList<QWidget*> hintWidthPages{Form1->TS_AnzahlSauger, Form1->TS_Haltekraft, Form1->TS_SchlauchVert,
                                         Form1->TS_Druckschlauch};
    for (bool branchToMain : {false, true}) {
      (branchToMain ? Form1->RB_SchlVertNebenHaupt : Form1->RB_SchlVertHauptNeben)->setChecked(true);
      Form1->CB_AnzInputSizeDFl->setCurrentIndex(branchToMain ? 1 : 0);
      for (int page = 0; page < Form1->PageControl2->count(); ++page) {
        Form1->PageControl2->setCurrentIndex(page);
        QWidget* shown = Form1->PageControl2->currentWidget();
        const bool hintWidth = hintWidthPages.contains(shown);
        if (branchToMain && !hintWidth) continue;
        CheckView(shown->objectName() + (branchToMain ? QStringLiteral("_2") : QString()), language,
                  {.listBoxesAtHintWidth = hintWidth});
      }
    }
    Form1->RB_SchlVertHauptNeben->setChecked(true);
    Form1->CB_AnzInputSizeDFl->setCurrentIndex(0);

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
