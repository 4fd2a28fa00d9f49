// The number-of-cups, holding-force, hose-distribution and compressed-air-hose
// pages as they start: their fields with the default texts and the
// diameter-or-area choice (their layout in every language is
// LanguageLayoutTest's).
#include <QComboBox>
#include <QLineEdit>

#include "Controls.h"
#include "FormFixture.h"

namespace {

using AnzToDrSchlLayout = FormTest;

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
