// The vacuum hose diameter page: the minimum inner diameter of a vacuum hose,
// and the hidden vacuum-generator kind that goes with the flow velocity.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "CalcUnit.h"
#include "Controls.h"
#include "form1/CalculatorTexts.h"
#include "form1/PageRows.h"
#include "vacuum/SchlCalc.h"
#include "vacuum/UnitConversions.h"

namespace {

using pagerows::RowSpec;

// buildSchlPage takes these rows by position. The velocity starts at 60 and has the fixed unit
// m/s, so CalcSchl passes its text without a unit.
const RowSpec kSchlInputRows[] = {
    {"Lab_SchlInputLng", "Gewünschte Schlauchlänge:", "Ed_SchlInputLng", "0", "Werte > 0", "CB_SchlInputLng",
     fenwold::kVacuumHoseLengthUnits},
    {"Lab_SchlInputVerm", "Saugvermögen:", "Ed_SchlInputVerm", "0", "Werte > 0", "CB_SchlInputVerm",
     fenwold::kFlowUnits},
    {"Lab_SchlInputGeschw",
     "Strömungsgeschwindigkeit:",
     "Ed_SchlInputGeschw",
     "60",
     "Werte > 0",
     nullptr,
     {},
     "Lab_SchlInputGeschwUnit",
     "m/s"},
};

const RowSpec kSchlResultRows[] = {
    {"Lab_SchlResult", "Schlauchinnendurchmesser (min.):", "Ed_SchlResult", nullptr, nullptr, "CB_SchlResultDurch",
     fenwold::kSmallLengthUnits},
};

}  // namespace

void TForm1::buildSchlPage()
{
  GB_SchlInput = pagerows::GroupBox(TS_Schlauch, "GB_SchlInput", pagerows::InputBoxRect(3));
  const auto in = pagerows::AddRows(GB_SchlInput, pagerows::kInputGrid, kSchlInputRows);
  pagerows::Take(in[0], Lab_SchlInputLng, Ed_SchlInputLng, CB_SchlInputLng);
  pagerows::Take(in[1], Lab_SchlInputVerm, Ed_SchlInputVerm, CB_SchlInputVerm);
  pagerows::Take(in[2], Lab_SchlInputGeschw, Ed_SchlInputGeschw, Lab_SchlInputGeschwUnit);

  // The box lies directly on the page, outside both group boxes, and is still empty here. It must
  // exist before retranslateSchl runs at the end, which reads its text and fills it.
  CB_VakErzeuger = new TComboBox(TS_Schlauch, QStringLiteral("CB_VakErzeuger"));
  CB_VakErzeuger->hide();

  GB_SchlResult = pagerows::GroupBox(TS_Schlauch, "GB_SchlResult", pagerows::ResultBoxRect(GB_SchlInput->height()));
  const auto out = pagerows::AddRows(GB_SchlResult, pagerows::kResultGrid, kSchlResultRows);
  pagerows::Take(out[0], Lab_SchlResult, Ed_SchlResult, CB_SchlResultDurch);

  RegisterUnitBox(CB_SchlInputLng, {.field = Ed_SchlInputLng, .convert = fenwold::ConvertLengthText});
  RegisterUnitBox(CB_SchlInputVerm, {.field = Ed_SchlInputVerm, .convert = fenwold::ConvertFlowText});
  RegisterUnitBox(CB_SchlResultDurch, {.field = Ed_SchlResult, .convert = fenwold::ConvertLengthText});
  for (QLineEdit* field : {Ed_SchlInputLng, Ed_SchlInputVerm, Ed_SchlInputGeschw})
    connect(field, &QLineEdit::textChanged, this, [this] { Ed_SchlInputLngChange(); });
  // activated fires for a user's choice, not for setCurrentIndex, so neither CalcSchl nor
  // retranslateSchl sets off this handler.
  connect(CB_VakErzeuger, &QComboBox::activated, this, [this] { CB_VakErzeugerChange(); });
  retranslateSchl();
}

void TForm1::retranslateSchl()
{
  GB_SchlInput->setTitle(calctext::Text("EINGABEBEREICH", FSprache));
  GB_SchlResult->setTitle(calctext::Text("ERGEBNISBEREICH", FSprache));
  pagerows::ApplyRowTexts(TS_Schlauch, kSchlInputRows, FSprache);
  pagerows::ApplyRowTexts(TS_Schlauch, kSchlResultRows, FSprache);

  // The generator list in the new language keeps the chosen kind.
  const QString chosen = CB_VakErzeuger->currentText();
  // The chosen text has to be read before this call, which drops the entries and the selection
  // with them.
  CB_VakErzeuger->clear();
  for (int k = 1; k <= calctext::kGeneratorCount; ++k) CB_VakErzeuger->addItem(calctext::GeneratorName(k, FSprache));
  // Qt selects the first entry added to an empty box by itself; this undoes that, so that nothing
  // is selected unless a match is found below.
  CB_VakErzeuger->setCurrentIndex(-1);
  // FSprache already holds the new language and the old one is not kept, so the chosen text is
  // compared with the names in languages 1 to 6. Kinds count from 1 and box entries from 0: a
  // match with kind 3 selects index 2. Without a match the box stays unselected.
  for (int k = 1; k <= calctext::kGeneratorCount; ++k)
    for (int language = 1; language <= 6; ++language)
      if (calctext::GeneratorName(k, language) == chosen) CB_VakErzeuger->setCurrentIndex(k - 1);
}

void TForm1::Ed_SchlInputLngChange()
{
  if (!FINIReadActive) CalcSchl();
}

// Works on the texts of the fields and unit boxes; the number of decimals goes along as
// FAnzNachkomma.
void TForm1::CalcSchl()
{
  using pagerows::Text;
  const fenwold::SchlResults result =
      fenwold::CalcSchl({Text(Ed_SchlInputLng), Text(CB_SchlInputLng), Text(Ed_SchlInputVerm), Text(CB_SchlInputVerm),
                         Text(Ed_SchlInputGeschw), Text(CB_SchlResultDurch)},
                        FAnzNachkomma);
  // Leaving here keeps the generator kind, the marks and the shown result unchanged. Past this
  // point the generator is still only touched when the result carries one.
  if (result.status.stopped) return;
  // Selected from code: the generator's own handler does not run.
  if (result.CB_VakErzeuger) CB_VakErzeuger->setCurrentIndex(static_cast<int>(*result.CB_VakErzeuger));
  MarkSchlInputs(result.status.code);
  pagerows::ShowResult(Ed_SchlResult, result.Ed_SchlResult);
}

// The velocity comes first here although it is the last row on the page; the list order is
// separate from that of kSchlInputRows.
void TForm1::MarkSchlInputs(const std::string& code)
{
  pagerows::MarkInputs(code, {Ed_SchlInputGeschw, Ed_SchlInputLng, Ed_SchlInputVerm});
}
