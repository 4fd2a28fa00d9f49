// The number-of-cups, holding-force, hose-distribution and compressed-air-hose
// pages as a user sees them in every language and both hose directions: each
// control inside its box, none overlapping another, no caption or list entry
// cut off. With FENWOLD_SHOTS naming a folder, the pages are also saved there
// as pictures.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

#include "Controls.h"
#include "FormFixture.h"
#include "LayoutCheck.h"

namespace {

using AnzToDrSchlLayout = FormTest;

TEST_F(AnzToDrSchlLayout, PagesAreTidyInEveryLanguage)
{
  start();
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  for (int language = 1; language <= 6; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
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
        SCOPED_TRACE(page->objectName().toStdString());
        Form1->PageControl2->setCurrentWidget(page);
        ExpectTidy(page, {.listBoxesAtHintWidth = true});
        SaveShot(Form1, QStringLiteral("%1_%2_%3").arg(page->objectName()).arg(language).arg(branchToMain ? 2 : 1));
      }
    }
  }
}

TEST_F(AnzToDrSchlLayout, FieldsAndSizeChoiceStartWithTheirDefaults)
{
  start();
  // Input fields with their default texts; results as the calculation of the
  // defaults gives them ("0" where an empty size stops it, "---" where a
  // default is out of range).
  const struct {
    const char* name;
    const char* text;
    bool result;
  } fields[] = {
      {"Ed_AnzInputMasse", "0", false},
      {"Ed_AnzInputSich", "2", false},
      {"Ed_AnzInputSize", "", false},
      {"Ed_AnzInputReib", "0,5", false},
      {"Ed_AnzInputDruck", "-0,6", false},
      {"Ed_AnzInputBesch", "1", false},
      {"Ed_AnzResHorz", "0", true},
      {"Ed_AnzResVert", "0", true},
      {"Ed_HaltInputMasse", "0", false},
      {"Ed_HaltInputBesch", "1", false},
      {"Ed_HaltInputReib", "0,5", false},
      {"Ed_HaltInputSich", "2", false},
      {"Ed_HaltRes1", "---", true},
      {"Ed_HaltRes2", "---", true},
      {"Ed_HaltRes3", "---", true},
      {"Ed_SchlVertInputDurch", "0", false},
      {"Ed_SchlVertInputAnz", "0", false},
      {"Ed_SchlVertResDurch", "---", true},
      {"Ed_DrSchlInputVerm", "0", false},
      {"Ed_DrSchlInputDruckErz", "0", false},
      {"Ed_DrSchlInputDruckKomp", "0", false},
      {"Ed_DrSchlInputLng", "0", false},
      {"Ed_DrSchlResDurchm", "---", true},
  };
  for (const auto& f : fields) {
    auto* field = find<QLineEdit>(f.name);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QString::fromUtf8(f.text)) << f.name;
    EXPECT_EQ(field->maxLength(), 50) << f.name;
    EXPECT_EQ(field->isReadOnly(), f.result) << f.name;
    if (f.result) {
      EXPECT_EQ(ui::FieldColor(field), ui::kReadOnlyColor) << f.name;
    }
  }

  // The diameter-or-area choice in German; the unit boxes are checked with
  // the page descriptions.
  Form1->FSprache = 1;
  Form1->retranslateAnz();
  QComboBox* choice = Form1->CB_AnzInputSizeDFl;
  QStringList entries;
  for (int i = 0; i < choice->count(); ++i) entries << choice->itemText(i);
  EXPECT_EQ(entries, QStringList({"Ø", "Fläche"}));
  EXPECT_EQ(choice->currentIndex(), 0);
  EXPECT_FALSE(choice->isEditable());
}

}  // namespace
