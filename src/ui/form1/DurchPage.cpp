// The suction cup diameter page: which cup holds a workpiece, for a force
// across the cup and along it.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "CalcUnit.h"
#include "Controls.h"
#include "form1/CalculatorTexts.h"
#include "form1/PageRows.h"
#include "vacuum/DurchCalc.h"
#include "vacuum/SizeUnitSwitch.h"
#include "vacuum/UnitConversions.h"

namespace {

using pagerows::RowSpec;

// Three shapes of row share this table: with a unit box, without a unit, and with a fixed unit
// label. A fixed label needs nullptr and {} in the unit box's places so that its name and text
// land in the last two. Row order sets the indices in buildDurchPage.
const RowSpec kDurchInputRows[] = {
    {"Lab_DurchInputMasse", "Masse des Werkstücks:", "Ed_DurchInputMasse", "0", "Werte > 0", "CB_DurchInputMasse",
     fenwold::kMassUnits},
    {"Lab_DurchInputSich", "Sich.faktor:", "Ed_DurchInputSich", "2", "Werte > 0"},
    {"Lab_DurchInputAnz",
     "Anzahl Sauggreifer:",
     "Ed_DurchInputAnz",
     "1",
     "Ganzzahlen > 0",
     nullptr,
     {},
     "Lab_DurchInputStck",
     "Stck."},
    {"Lab_DurchInputReib",
     "Reib.koeff.:",
     "Ed_DurchInputReib",
     "0,5",
     "Werte von 0,1 bis 1",
     nullptr,
     {},
     "Lab_DurchInputReibUnit",
     "µ"},
    {"Lab_DurchInputDruck", "Unterdruck (relativ):", "Ed_DurchInputDruck", "-0,6", "Werte von -0,1 bis -0,98",
     "CB_DurchInputDruck", fenwold::kPressureUnits},
    {"Lab_DurchInputBesch", "Beschl.:", "Ed_DurchInputBesch", "1", "Werte > 0", "CB_DurchInputBesch",
     fenwold::kAccelUnits},
};

// Rows 0 and 3 are headings with a label only. They still take up an index, so the value rows are
// 1, 2, 4 and 5.
const RowSpec kDurchResultRows[] = {
    {"Lab_DurchResHorz", "Bei horizontaler Krafteinleitung:"},
    {"Lab_DurchResHorD", "Ø:", "Ed_DurchResHorzD", nullptr, nullptr, "CB_DurchResHorzD", fenwold::kSmallLengthUnits},
    {"Lab_DurchResHorFl", "Fläche:", "Ed_DurchResHorzFl", nullptr, nullptr, "CB_DurchResHorzFl", fenwold::kAreaUnits},
    {"Lab_DurchResVert", "Bei vertikaler Krafteinleitung:"},
    {"Lab_DurchResVertD", "Ø:", "Ed_DurchResVertD", nullptr, nullptr, "CB_DurchResVertD", fenwold::kSmallLengthUnits},
    {"Lab_DurchResVertFl", "Fläche:", "Ed_DurchResVertFl", nullptr, nullptr, "CB_DurchResVertFl", fenwold::kAreaUnits},
};

// Results in rows of label, field and unit, under two headings. The unit
// stays clear of the field at its widest (89).
constexpr pagerows::Grid kDurchResultGrid{
    .labelX = 2, .labelW = 68, .fieldX = 71, .fieldW = 88, .unitX = 163, .unitW = 55, .top = 24, .pitch = 27};

}  // namespace

// Builds the input box before the result box, whose position depends on it, and connects the
// handlers only when all members are set.
void TForm1::buildDurchPage()
{
  // The 6 is the number of entries in kDurchInputRows and has to change with that table.
  GB_DurchInput = pagerows::GroupBox(TS_Durchmesser, "GB_DurchInput", pagerows::InputBoxRect(6));
  const auto in = pagerows::AddRows(GB_DurchInput, pagerows::kInputGrid, kDurchInputRows);
  pagerows::Take(in[0], Lab_DurchInputMasse, Ed_DurchInputMasse, CB_DurchInputMasse);
  pagerows::Take(in[1], Lab_DurchInputSich, Ed_DurchInputSich);
  // For a row with a fixed unit, Take receives the unit's label in place of a combo box.
  pagerows::Take(in[2], Lab_DurchInputAnz, Ed_DurchInputAnz, Lab_DurchInputStck);
  pagerows::Take(in[3], Lab_DurchInputReib, Ed_DurchInputReib, Lab_DurchInputReibUnit);
  pagerows::Take(in[4], Lab_DurchInputDruck, Ed_DurchInputDruck, CB_DurchInputDruck);
  pagerows::Take(in[5], Lab_DurchInputBesch, Ed_DurchInputBesch, CB_DurchInputBesch);
  // The friction unit is short: the info picture stands beside it.
  const QRect reibUnit = pagerows::kInputGrid.unit(3);
  // Narrowed to 20, the label leaves a gap of 4 before the picture, which starts at 24 and ends at
  // 24 + 18 = 42 from the unit column. The 3 in unit(3) is the friction row's index in
  // kDurchInputRows.
  Lab_DurchInputReibUnit->setGeometry(reibUnit.x(), reibUnit.y(), 20, reibUnit.height());
  Img_ReibInfoDurch =
      pagerows::InfoImage(GB_DurchInput, "Img_ReibInfoDurch", {reibUnit.x() + 24, reibUnit.y() + 2, 18, 18});

  // Takes the height of the finished input box, so GB_DurchInput must exist by now.
  GB_DurchResult =
      pagerows::GroupBox(TS_Durchmesser, "GB_DurchResult", pagerows::ResultBoxRect(GB_DurchInput->height()));
  const auto out = pagerows::AddRows(GB_DurchResult, kDurchResultGrid, kDurchResultRows);
  // A heading has no field or unit to take, so its label is assigned directly.
  Lab_DurchResHorz = out[0].label;
  pagerows::Take(out[1], Lab_DurchResHorD, Ed_DurchResHorzD, CB_DurchResHorzD);
  pagerows::Take(out[2], Lab_DurchResHorFl, Ed_DurchResHorzFl, CB_DurchResHorzFl);
  Lab_DurchResVert = out[3].label;
  pagerows::Take(out[4], Lab_DurchResVertD, Ed_DurchResVertD, CB_DurchResVertD);
  pagerows::Take(out[5], Lab_DurchResVertFl, Ed_DurchResVertFl, CB_DurchResVertFl);

  // Input boxes convert their own field independently of each other. The result boxes below are
  // handled differently.
  RegisterUnitBox(CB_DurchInputMasse, {.field = Ed_DurchInputMasse, .convert = fenwold::ConvertMassText});
  RegisterUnitBox(CB_DurchInputDruck, {.field = Ed_DurchInputDruck, .convert = fenwold::ConvertPressureText});
  RegisterUnitBox(CB_DurchInputBesch, {.field = Ed_DurchInputBesch, .convert = fenwold::ConvertAccelText});
  // No field or converter is given for the result boxes: a change in one can affect all four, so
  // DurchResultUnitChange does the whole job. The lambda copies the box pointer, so each callback
  // knows which box it belongs to after the loop has ended.
  for (QComboBox* box : {CB_DurchResHorzD, CB_DurchResVertD, CB_DurchResHorzFl, CB_DurchResVertFl})
    RegisterUnitBox(box, {.after = [this, box] { DurchResultUnitChange(box); }});
  // All six inputs share the handler named after the mass field, since any change needs the same
  // full calculation.
  for (QLineEdit* field : {Ed_DurchInputMasse, Ed_DurchInputSich, Ed_DurchInputAnz, Ed_DurchInputReib,
                           Ed_DurchInputDruck, Ed_DurchInputBesch})
    connect(field, &QLineEdit::textChanged, this, [this] { Ed_DurchInputMasseChange(); });
  retranslateDurch();
}

// Needs both group boxes, so the build calls it last.
void TForm1::retranslateDurch()
{
  GB_DurchInput->setTitle(calctext::Text("EINGABEBEREICH", FSprache));
  GB_DurchResult->setTitle(calctext::Text("ERGEBNISBEREICH", FSprache));
  pagerows::ApplyRowTexts(TS_Durchmesser, kDurchInputRows, FSprache);
  pagerows::ApplyRowTexts(TS_Durchmesser, kDurchResultRows, FSprache);
}

// Serves every input of this page, not only the mass. Nothing is calculated while FINIReadActive
// is set.
void TForm1::Ed_DurchInputMasseChange()
{
  if (!FINIReadActive) CalcDurch();
}

// Passes the unit of one result box only, the horizontal diameter. The units of the other three
// are not read here; DurchResultUnitChange is what sets the four boxes together.
void TForm1::CalcDurch()
{
  using pagerows::Text;
  // Matched by position, and every entry is a text, so a swapped pair compiles without complaint.
  // The safety factor, cup count and friction have no unit entry after them.
  const fenwold::DurchResults result = fenwold::CalcDurch(
      {Text(Ed_DurchInputMasse), Text(CB_DurchInputMasse), Text(Ed_DurchInputSich), Text(Ed_DurchInputAnz),
       Text(Ed_DurchInputReib), Text(Ed_DurchInputDruck), Text(CB_DurchInputDruck), Text(Ed_DurchInputBesch),
       Text(CB_DurchInputBesch), Text(CB_DurchResHorzD)},
      FAnzNachkomma);
  // On a stop, the old marks and all four old results stay on the page.
  if (result.status.stopped) return;
  MarkDurchInputs(result.status.code);
  pagerows::ShowResult(Ed_DurchResHorzD, result.Ed_DurchResHorzD);
  pagerows::ShowResult(Ed_DurchResHorzFl, result.Ed_DurchResHorzFl);
  pagerows::ShowResult(Ed_DurchResVertD, result.Ed_DurchResVertD);
  pagerows::ShowResult(Ed_DurchResVertFl, result.Ed_DurchResVertFl);
}

void TForm1::MarkDurchInputs(const std::string& code)
{
  // The fields stand in a different order from the rows: pressure, count, mass, safety factor,
  // friction, acceleration. Do not sort them to match kDurchInputRows without checking how
  // MarkInputs reads the code.
  pagerows::MarkInputs(code, {Ed_DurchInputDruck, Ed_DurchInputAnz, Ed_DurchInputMasse, Ed_DurchInputSich,
                              Ed_DurchInputReib, Ed_DurchInputBesch});
}

// Works in three steps: collect the remembered units and shown texts of all four boxes, let
// ChangeDurchResultUnit work out the new state, then write that state back. Nothing on the page is
// changed until the new state is complete, so no text is converted from a partly updated page.
void TForm1::DurchResultUnitChange(QComboBox* changed)
{
  using fenwold::DurchResultBox;
  using fenwold::DurchResultBoxes;
  // Ties each box to its field, its enum value and its string in DurchResultBoxes, so that both
  // loops below treat the four alike.
  const struct {
    DurchResultBox which;
    QComboBox* box;
    QLineEdit* field;
    // Selects the same slot in any DurchResultBoxes value: the remembered units, the old texts,
    // the new units and the new texts.
    std::string DurchResultBoxes::*member;
  } resultBoxes[] = {{DurchResultBox::HorzD, CB_DurchResHorzD, Ed_DurchResHorzD, &DurchResultBoxes::HorzD},
                     {DurchResultBox::VertD, CB_DurchResVertD, Ed_DurchResVertD, &DurchResultBoxes::VertD},
                     {DurchResultBox::HorzFl, CB_DurchResHorzFl, Ed_DurchResHorzFl, &DurchResultBoxes::HorzFl},
                     {DurchResultBox::VertFl, CB_DurchResVertFl, Ed_DurchResVertFl, &DurchResultBoxes::VertFl}};

  // The units before this change. The changed box already shows its new unit, so the old one can
  // come only from FBackUnitsNeu.
  DurchResultBoxes remembered;
  DurchResultBoxes texts;
  // A starting value that the loop replaces as soon as it meets the changed box. It would stand
  // only if a box outside the table were passed in.
  DurchResultBox which = DurchResultBox::HorzD;
  for (const auto& slot : resultBoxes) {
    // Keyed by object name. A box with no entry yet gives an empty unit.
    remembered.*slot.member = FBackUnitsNeu.value(slot.box->objectName()).toStdString();
    texts.*slot.member = pagerows::Text(slot.field);
    if (slot.box == changed) which = slot.which;
  }
  const fenwold::DurchResultUnitChange change =
      fenwold::ChangeDurchResultUnit(which, pagerows::Text(changed), remembered, texts, FAnzNachkomma);
  for (const auto& slot : resultBoxes) {
    // The unit is looked up by its text, so the names in change.units must be spelled as in the
    // box's list. For an unknown text findText returns -1, and that index clears the selection.
    const QString unit = QString::fromStdString(change.units.*slot.member);
    // Selected from code: the other boxes' handlers do not run.
    if (slot.box != changed) slot.box->setCurrentIndex(slot.box->findText(unit));
    // The result fields have no textChanged handler on this page, so writing them does not start
    // CalcDurch.
    slot.field->setText(QString::fromStdString(change.texts.*slot.member));
    // Stored after the selection above, so the next change starts from the unit the box really
    // shows. Skipping this would make the next conversion start from an outdated unit.
    FBackUnitsNeu[slot.box->objectName()] = slot.box->currentText();
  }
}
