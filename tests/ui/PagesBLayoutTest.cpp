// The captions of the number-of-cups, holding-force, hose-distribution and
// compressed-air-hose pages fit their controls in every language.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>

#include "Controls.h"
#include "FormFixture.h"

namespace {

using PagesBLayout = FormTest;

// The room a caption needs: its text, plus the indicator of a radio button.
int NeededWidth(const QWidget* control, const QString& text)
{
  // horizontalAdvance measures the bare text in the control's own font, without frame or margins.
  int width = QFontMetrics(control->font()).horizontalAdvance(text);
  // A radio button's width includes its indicator, so 24 pixels go on top: a text 100 pixels wide
  // needs 100 on a label and 124 on a radio button.
  if (qobject_cast<const QRadioButton*>(control)) width += 24;
  return width;
}

TEST_F(PagesBLayout, CaptionsFitInEveryLanguage)
{
  start();
  for (int language = 1; language <= 6; ++language) {
    // Setting the field alone rewrites no caption, so the four retranslate calls have to follow it
    // and the choice of direction.
    Form1->FSprache = language;
    for (bool branchToMain : {false, true}) {
      (branchToMain ? Form1->RB_SchlVertNebenHaupt : Form1->RB_SchlVertHauptNeben)->setChecked(true);
      Form1->retranslateAnz();
      Form1->retranslateHalt();
      Form1->retranslateSchlVert();
      Form1->retranslateDrSchl();
      for (QWidget* page :
           {Form1->TS_AnzahlSauger, Form1->TS_Haltekraft, Form1->TS_SchlauchVert, Form1->TS_Druckschlauch}) {
        // contentsRect leaves out the label's frame and margins, so the text is held against the
        // room it really has.
        for (const TLabel* label : page->findChildren<TLabel*>())
          EXPECT_LE(NeededWidth(label, label->text()), label->contentsRect().width())
              << label->objectName().toStdString() << " in language " << language << ": "
              << label->text().toStdString();
        // The size hint includes the frame and the arrow, which a plain text width would miss.
        for (const QComboBox* box : page->findChildren<QComboBox*>())
          EXPECT_LE(box->sizeHint().width(), box->width())
              << box->objectName().toStdString() << " in language " << language;
        for (const QRadioButton* button : page->findChildren<QRadioButton*>())
          EXPECT_LE(NeededWidth(button, button->text()), button->width())
              << button->objectName().toStdString() << " in language " << language;
      }
    }
  }
}

}  // namespace
