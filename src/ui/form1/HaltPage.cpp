// The theoretical holding force page: the force a gripper must provide in
// three load cases.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "CalcUnit.h"
#include "form1/AnzPagePictures.h"
#include "form1/CalculatorTexts.h"
#include "form1/PageRows.h"
#include "vacuum/CalcHalt.h"
#include "vacuum/UnitConversions.h"

namespace {

using pagerows::RowSpec;

// The three load cases need the width: a narrower input box on this page.
constexpr QRect kHaltInputBox{4, pagerows::kBoxTop, 282, 236};
// Starts 4 to the right of the input box, which ends at 4 + 282 = 286, and ends at 590. Both boxes
// stand side by side with the same top and height.
constexpr QRect kHaltResultBox{290, pagerows::kBoxTop, 300, 236};
// The columns fit the narrow box: the field ends at 154 + 56 = 210, the unit starts at 214 and
// ends at 276, inside the width of 282.
constexpr pagerows::Grid kHaltInputGrid{
    .labelX = 6, .labelW = 144, .fieldX = 154, .fieldW = 56, .unitX = 214, .unitW = 62};

// The friction row has index 2, which buildHaltPage also uses to place the info picture.
const RowSpec kHaltInputRows[] = {
    {"Lab_HaltInputMasse", "Masse des Werkstücks:", "Ed_HaltInputMasse", "0", "Werte > 0", "CB_HaltInputMasse",
     fenwold::kMassUnits},
    {"Lab_HaltInputBeschl", "Beschl.:", "Ed_HaltInputBesch", "1", "Werte > 0", "CB_HaltInputBesch",
     fenwold::kAccelUnits},
    {"Lab_HaltInputReib",
     "Reib.koeff.:",
     "Ed_HaltInputReib",
     "0,5",
     "Werte von 0,1 bis 1",
     nullptr,
     {},
     "Lab_HaltInputReibUnit",
     "µ"},
    {"Lab_HaltInputSich", "Sich.faktor:", "Ed_HaltInputSich", "2", "Werte > 0"},
};

// One block per load case: its caption on top, below it the sketch and the
// "Haltekraft:" row with its force unit.
constexpr int kCaseTop = 20;
// The three blocks start at 20, 90 and 160. The last one ends at 230, still inside the box height
// of 236, so a larger pitch needs a taller box.
constexpr int kCasePitch = 70;
// With the pitch of a whole block, each force row falls into its own load case: the rows start at
// 53, 123 and 193, which is 33 below the top of their block.
constexpr pagerows::Grid kHaltResultGrid{.labelX = 58,
                                         .labelW = 108,
                                         .fieldX = 168,
                                         .fieldW = 56,
                                         .unitX = 241,
                                         .unitW = 54,
                                         .top = kCaseTop + 33,
                                         .pitch = kCasePitch};

// One row per load case, in the order of kLoadCases. The captions are equal, so only the object
// names tell the rows apart.
const RowSpec kHaltResultRows[] = {
    {"Lab_HaltRes1", "Haltekraft:", "Ed_HaltRes1", nullptr, nullptr, "CB_HaltRes1", fenwold::kForceUnits},
    {"Lab_HaltRes2", "Haltekraft:", "Ed_HaltRes2", nullptr, nullptr, "CB_HaltRes2", fenwold::kForceUnits},
    {"Lab_HaltRes3", "Haltekraft:", "Ed_HaltRes3", nullptr, nullptr, "CB_HaltRes3", fenwold::kForceUnits},
};

// The parts of a load case block that the row table does not cover.
struct LoadCase {
  // Object name of the caption label, not its text. retranslateHalt finds the label by it.
  const char* caption;
  // Key from which calctext::Text gets the visible caption.
  const char* captionKey;
  const char* image;
  const char* grip;
};

// The position in this table is the load case number less one. It has to agree with
// kHaltResultRows and with the pointer arrays in buildHaltPage.
const LoadCase kLoadCases[] = {
    {"Lab_HaltResHorz", "Lastfall I: (Horizontal)", "Img_Lastfall1", "Img_HaltRes1"},
    {"Lab_HaltResHorzVert", "Lastfall II: (Horizontal - Vertikal)", "Img_Lastfall2", "Img_HaltRes2"},
    {"Lab_HaltResVertVert", "Lastfall III: (Vertikal - Vertikal)", "Img_Lastfall3", "Img_HaltRes3"},
};

}  // namespace

// Creates the captions and sketches in a loop, then the force rows over the same blocks, and
// connects everything once the members are set.
void TForm1::buildHaltPage()
{
  GB_HaltInput = pagerows::GroupBox(TS_Haltekraft, "GB_HaltInput", kHaltInputBox);
  const auto in = pagerows::AddRows(GB_HaltInput, kHaltInputGrid, kHaltInputRows);
  pagerows::Take(in[0], Lab_HaltInputMasse, Ed_HaltInputMasse, CB_HaltInputMasse);
  pagerows::Take(in[1], Lab_HaltInputBeschl, Ed_HaltInputBesch, CB_HaltInputBesch);
  pagerows::Take(in[2], Lab_HaltInputReib, Ed_HaltInputReib, Lab_HaltInputReibUnit);
  pagerows::Take(in[3], Lab_HaltInputSich, Ed_HaltInputSich);
  // At 16 wide the label ends before the info picture, which starts 20 into the unit column.
  Lab_HaltInputReibUnit->setFixedWidth(16);
  Img_ReibInfoHalt = pagerows::InfoImage(GB_HaltInput, "Img_ReibInfoHalt",
                                         {kHaltInputGrid.unitX + 20, kHaltInputGrid.y(2) + 2, 18, 18});

  GB_HaltResult = pagerows::GroupBox(TS_Haltekraft, "GB_HaltResult", kHaltResultBox);
  // Addresses of the window's members, so the loop can assign each of them by index.
  TLabel** captions[] = {&Lab_HaltResHorz, &Lab_HaltResHorzVert, &Lab_HaltResVertVert};
  TLabel** images[] = {&Img_Lastfall1, &Img_Lastfall2, &Img_Lastfall3};
  // Bound to the three entries of kLoadCases and of both arrays; a further load case needs all of
  // them extended.
  for (int k = 0; k < 3; ++k) {
    // For k = 1 the block starts at 90, its caption fills 90 to 112 and its sketch 112 to 156,
    // which leaves 4 before the next block at 160.
    const int top = kCaseTop + k * kCasePitch;
    *captions[k] =
        pagerows::Label(GB_HaltResult, kLoadCases[k].caption, {10, top, 284, 22}, Qt::AlignLeft | Qt::AlignVCenter);
    *images[k] = pagepictures::LoadCaseImage(GB_HaltResult, kLoadCases[k].image, k + 1, {10, top + 22, 44, 44});
  }
  const auto out = pagerows::AddRows(GB_HaltResult, kHaltResultGrid, kHaltResultRows);
  pagerows::Take(out[0], Lab_HaltRes1, Ed_HaltRes1, CB_HaltRes1);
  pagerows::Take(out[1], Lab_HaltRes2, Ed_HaltRes2, CB_HaltRes2);
  pagerows::Take(out[2], Lab_HaltRes3, Ed_HaltRes3, CB_HaltRes3);
  // The grips are placed from the field geometry, so they follow the Take calls.
  Img_HaltRes1 = pagepictures::ResizeGrip(GB_HaltResult, kLoadCases[0].grip, Ed_HaltRes1->geometry());
  Img_HaltRes2 = pagepictures::ResizeGrip(GB_HaltResult, kLoadCases[1].grip, Ed_HaltRes2->geometry());
  Img_HaltRes3 = pagepictures::ResizeGrip(GB_HaltResult, kLoadCases[2].grip, Ed_HaltRes3->geometry());

  RegisterUnitBox(CB_HaltInputMasse, {.field = Ed_HaltInputMasse, .convert = fenwold::ConvertMassText});
  RegisterUnitBox(CB_HaltInputBesch, {.field = Ed_HaltInputBesch, .convert = fenwold::ConvertAccelText});
  // Forces are computed in newtons: a force box reruns the calculation
  // instead of converting the shown text.
  for (QComboBox* forceBox : {CB_HaltRes1, CB_HaltRes2, CB_HaltRes3})
    RegisterUnitBox(forceBox, {.after = [this] { CalcHalt(); }});
  // The shared handler is connected last, after the unit boxes and all members it leads to are in
  // place.
  for (QLineEdit* field : {Ed_HaltInputMasse, Ed_HaltInputBesch, Ed_HaltInputReib, Ed_HaltInputSich})
    connect(field, &QLineEdit::textChanged, this, [this] { Ed_HaltInputMasseChange(); });
  retranslateHalt();
}

// The group titles and rows are handled as on the other pages; the load case captions need a step
// of their own.
void TForm1::retranslateHalt()
{
  GB_HaltInput->setTitle(calctext::Text("EINGABEBEREICH", FSprache));
  GB_HaltResult->setTitle(calctext::Text("ERGEBNISBEREICH", FSprache));
  pagerows::ApplyRowTexts(TS_Haltekraft, kHaltInputRows, FSprache);
  pagerows::ApplyRowTexts(TS_Haltekraft, kHaltResultRows, FSprache);
  // The result of findChild is used directly, so each name in kLoadCases must belong to a label
  // already created in GB_HaltResult.
  for (const LoadCase& loadCase : kLoadCases)
    GB_HaltResult->findChild<TLabel*>(QString::fromLatin1(loadCase.caption))
        ->setText(calctext::Text(loadCase.captionKey, FSprache));
}

// Runs even while the settings are applied: this page's results are ready
// when start-up ends.
void TForm1::Ed_HaltInputMasseChange()
{
  // CalcHalt reads all inputs and all three force units, so it does not matter which field
  // changed.
  CalcHalt();
}

// Reached from the input fields and also from the force unit boxes.
void TForm1::CalcHalt()
{
  using pagerows::Text;
  // Matched by position: mass and acceleration with their units, friction and safety factor
  // without, then one force unit per load case. Each case can therefore show its own unit.
  const fenwold::HaltResults result = fenwold::CalcHalt(
      {Text(Ed_HaltInputMasse), Text(CB_HaltInputMasse), Text(Ed_HaltInputBesch), Text(CB_HaltInputBesch),
       Text(Ed_HaltInputReib), Text(Ed_HaltInputSich), Text(CB_HaltRes1), Text(CB_HaltRes2), Text(CB_HaltRes3)},
      FAnzNachkomma);
  // When stopped, the marks and the three forces remain unchanged.
  if (result.status.stopped) return;
  MarkHaltInputs(result.status.code);
  pagerows::ShowResult(Ed_HaltRes1, result.Ed_HaltRes1);
  pagerows::ShowResult(Ed_HaltRes2, result.Ed_HaltRes2);
  pagerows::ShowResult(Ed_HaltRes3, result.Ed_HaltRes3);
}

void TForm1::MarkHaltInputs(const std::string& code)
{
  // Mass, safety factor, friction, acceleration: not the order of the rows, where acceleration is
  // second and the safety factor last.
  pagerows::MarkInputs(code, {Ed_HaltInputMasse, Ed_HaltInputSich, Ed_HaltInputReib, Ed_HaltInputBesch});
}
