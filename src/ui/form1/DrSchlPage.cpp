// The compressed-air hose page: the minimum inner diameter of the supply hose
// of a compressed-air driven vacuum generator.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "CalcUnit.h"
#include "form1/AnzPagePictures.h"
#include "form1/CalculatorTexts.h"
#include "form1/PageRows.h"
#include "vacuum/CalcDrSchl.h"
#include "vacuum/UnitConversions.h"

namespace {

using pagerows::RowSpec;

// The captions are long: both boxes take the page's full width, the result
// box below the inputs, on the same columns.
constexpr pagerows::Grid kDrSchlGrid{
    .labelX = 8, .labelW = 330, .fieldX = 346, .fieldW = 80, .unitX = 443, .unitW = 76};
// Starts 4 from the page's left edge and ends at 4 + 586 = 590. The last grid column ends at 443 +
// 76 = 519, so the rows leave free space on the right.
constexpr QRect kDrSchlInputBox{4, pagerows::kBoxTop, 586, 142};
// The offset of 148 is the input box's height of 142 plus a gap of 6. If the input box grows for
// another row, this offset has to grow by the same amount or the boxes overlap.
constexpr QRect kDrSchlResultBox{4, pagerows::kBoxTop + 148, 586, 62};

// The inputs carry no hints on this page.
const RowSpec kDrSchlInputRows[] = {
    {"Lab_DrSchlInputVerm", "Volumenstrom (Vakuum-Erzeuger):", "Ed_DrSchlInputVerm", "0", nullptr, "CB_DrSchlInputVerm",
     fenwold::kFlowUnits},
    {"Lab_DrSchlInputDruckErz", "Gewünschter Druck am Vakuum-Erzeuger:", "Ed_DrSchlInputDruckErz", "0", nullptr,
     "CB_DrSchlInputBar1", fenwold::kPressureUnits},
    {"Lab_DrSchlInputDruckKomp", "Systemdruck (Kompressor):", "Ed_DrSchlInputDruckKomp", "0", nullptr,
     "CB_DrSchlInputBar2", fenwold::kPressureUnits},
    {"Lab_DrSchlInputLng", "Schlauchlänge:", "Ed_DrSchlInputLng", "0", nullptr, "CB_DrSchlInputLng",
     fenwold::kAirHoseLengthUnits},
};

// No default text and no hint: the field is filled by CalcDrSchl.
const RowSpec kDrSchlResultRows[] = {
    {"Lab_DrSchlResDurchm", "Schlauchinnendurchmesser (min.):", "Ed_DrSchlResDurchm", nullptr, nullptr,
     "CB_DrSchlResDurchm", fenwold::kSmallLengthUnits},
};

}  // namespace

// The order matters: rows first, then the members that point to them, then the unit boxes and
// signal handlers that use those members, and the language texts last.
void TForm1::buildDrSchlPage()
{
  GB_DrschlInput = pagerows::GroupBox(TS_Druckschlauch, "GB_DrschlInput", kDrSchlInputBox);
  // The rows come back in table order, and the indices below rely on it. Inserting or moving an
  // entry in kDrSchlInputRows means renumbering these lines, or a member will point to another
  // row's controls.
  const auto in = pagerows::AddRows(GB_DrschlInput, kDrSchlGrid, kDrSchlInputRows);
  pagerows::Take(in[0], Lab_DrSchlInputVerm, Ed_DrSchlInputVerm, CB_DrSchlInputVerm);
  pagerows::Take(in[1], Lab_DrSchlInputDruckErz, Ed_DrSchlInputDruckErz, CB_DrSchlInputBar1);
  pagerows::Take(in[2], Lab_DrSchlInputDruckKomp, Ed_DrSchlInputDruckKomp, CB_DrSchlInputBar2);
  pagerows::Take(in[3], Lab_DrSchlInputLng, Ed_DrSchlInputLng, CB_DrSchlInputLng);

  GB_DrschlResult = pagerows::GroupBox(TS_Druckschlauch, "GB_DrschlResult", kDrSchlResultBox);
  const auto out = pagerows::AddRows(GB_DrschlResult, kDrSchlGrid, kDrSchlResultRows);
  pagerows::Take(out[0], Lab_DrSchlResDurchm, Ed_DrSchlResDurchm, CB_DrSchlResDurchm);
  // Reads the geometry of the result field, so it must come after Take has set Ed_DrSchlResDurchm.
  Img_DrSchlResize = pagepictures::ResizeGrip(GB_DrschlResult, "Img_DrSchlResize", Ed_DrSchlResDurchm->geometry());

  // Each unit box is tied to the one field it measures and to the converter for that quantity. The
  // two pressure boxes share a converter but keep separate fields, so their units can differ.
  RegisterUnitBox(CB_DrSchlInputVerm, {.field = Ed_DrSchlInputVerm, .convert = fenwold::ConvertFlowText});
  RegisterUnitBox(CB_DrSchlInputBar1, {.field = Ed_DrSchlInputDruckErz, .convert = fenwold::ConvertPressureText});
  RegisterUnitBox(CB_DrSchlInputBar2, {.field = Ed_DrSchlInputDruckKomp, .convert = fenwold::ConvertPressureText});
  RegisterUnitBox(CB_DrSchlInputLng, {.field = Ed_DrSchlInputLng, .convert = fenwold::ConvertLengthText});
  // The shown diameter is converted with the chosen decimals; the next
  // calculation brings it back to 2.
  RegisterUnitBox(CB_DrSchlResDurchm, {.field = Ed_DrSchlResDurchm, .convert = fenwold::ConvertLengthText});
  // Connected only after the rows exist, so text set while they are built does not start a
  // calculation.
  connect(Ed_DrSchlInputVerm, &QLineEdit::textChanged, this, [this] { Ed_DrSchlInputVermChange(); });
  connect(Ed_DrSchlInputDruckErz, &QLineEdit::textChanged, this, [this] { Ed_DrSchlInputDruckErzChange(); });
  connect(Ed_DrSchlInputDruckKomp, &QLineEdit::textChanged, this, [this] { Ed_DrSchlInputDruckKompChange(); });
  connect(Ed_DrSchlInputLng, &QLineEdit::textChanged, this, [this] { Ed_DrSchlInputLngChange(); });
  retranslateDrSchl();
}

// Uses the language in FSprache and needs both group boxes, so it can run only after they are
// built. It reads the same row tables as the build, which keeps captions and controls in step.
void TForm1::retranslateDrSchl()
{
  GB_DrschlInput->setTitle(calctext::Text("EINGABEBEREICH", FSprache));
  GB_DrschlResult->setTitle(calctext::Text("ERGEBNISBEREICH", FSprache));
  pagerows::ApplyRowTexts(TS_Druckschlauch, kDrSchlInputRows, FSprache);
  pagerows::ApplyRowTexts(TS_Druckschlauch, kDrSchlResultRows, FSprache);
}

// While FINIReadActive is set, fields are changing one after another and a calculation would see a
// half-filled page. The same guard stands in the other three input handlers.
void TForm1::Ed_DrSchlInputVermChange()
{
  if (!FINIReadActive) CalcDrSchl();
}

void TForm1::Ed_DrSchlInputDruckErzChange()
{
  if (!FINIReadActive) CalcDrSchl();
}

void TForm1::Ed_DrSchlInputDruckKompChange()
{
  if (!FINIReadActive) CalcDrSchl();
}

void TForm1::Ed_DrSchlInputLngChange()
{
  if (!FINIReadActive) CalcDrSchl();
}

// Reads the whole page anew on each call, so any single input change is enough to bring the result
// up to date.
void TForm1::CalcDrSchl()
{
  using pagerows::Text;
  // The values are matched by position: each quantity is followed by its unit, and the unit of the
  // result comes last. All nine are texts, so the compiler does not notice two swapped entries.
  // Unlike the other pages, no number of decimals is passed.
  const fenwold::DrSchlResults result =
      fenwold::CalcDrSchl({Text(Ed_DrSchlInputVerm), Text(CB_DrSchlInputVerm), Text(Ed_DrSchlInputDruckErz),
                           Text(CB_DrSchlInputBar1), Text(Ed_DrSchlInputDruckKomp), Text(CB_DrSchlInputBar2),
                           Text(Ed_DrSchlInputLng), Text(CB_DrSchlInputLng), Text(CB_DrSchlResDurchm)});
  // A stopped calculation leaves both the input marks and the shown diameter as they were.
  if (result.status.stopped) return;
  MarkDrSchlInputs(result.status.code);
  pagerows::ShowResult(Ed_DrSchlResDurchm, result.Ed_DrSchlResDurchm);
}

void TForm1::MarkDrSchlInputs(const std::string& code)
{
  // Here the list follows the row order; on the other pages it does not.
  pagerows::MarkInputs(code, {Ed_DrSchlInputVerm, Ed_DrSchlInputDruckErz, Ed_DrSchlInputDruckKomp, Ed_DrSchlInputLng});
}
