// The suction capacity page: which capacity evacuates a volume in a given time.
#include <QGroupBox>
#include <QLineEdit>

#include "CalcUnit.h"
#include "form1/CalculatorTexts.h"
#include "form1/PageRows.h"
#include "vacuum/SVCalc.h"
#include "vacuum/UnitConversions.h"

namespace {

using pagerows::RowSpec;

// The order counts: buildSVPage picks the built rows by position, in[0] to in[2]. The time row has
// a fixed unit label instead of a unit box, so its number goes into the calculation without a
// unit.
const RowSpec kSVInputRows[] = {
    {"Lab_SVInputEvak", "Evakuierungszeit:", "Ed_SVInputEvak", "0", "Werte > 0", nullptr, {}, "Lab_SVInputSek", "Sek."},
    {"Lab_SVInputVol", "Zu evakuierendes Volumen:", "Ed_SVInputVol", "0", "Werte > 0", "CB_SVInputVol",
     fenwold::kVolumeUnits},
    {"Lab_SVInputVak", "Zu erreichendes Vakuum (relativ):", "Ed_SVInputVak", "-0,6", "Werte von -0,1 bis -0,98",
     "CB_SVInputVak", fenwold::kPressureUnits},
};

const RowSpec kSVResultRows[] = {
    {"Lab_SVResult", "Saugvermögen:", "Ed_SVResult", nullptr, nullptr, "CB_SVResUnit", fenwold::kFlowUnits},
};

}  // namespace

// The input box comes first because the result box is placed from its height. Unit boxes and
// signals need the members that Take fills, so they follow the rows.
void TForm1::buildSVPage()
{
  GB_SVInput = pagerows::GroupBox(TS_Saugverm, "GB_SVInput", pagerows::InputBoxRect(3));
  const auto in = pagerows::AddRows(GB_SVInput, pagerows::kInputGrid, kSVInputRows);
  pagerows::Take(in[0], Lab_SVInputEvak, Ed_SVInputEvak, Lab_SVInputSek);
  pagerows::Take(in[1], Lab_SVInputVol, Ed_SVInputVol, CB_SVInputVol);
  pagerows::Take(in[2], Lab_SVInputVak, Ed_SVInputVak, CB_SVInputVak);

  GB_SVResult = pagerows::GroupBox(TS_Saugverm, "GB_SVResult", pagerows::ResultBoxRect(GB_SVInput->height()));
  const auto out = pagerows::AddRows(GB_SVResult, pagerows::kResultGrid, kSVResultRows);
  pagerows::Take(out[0], Lab_SVResult, Ed_SVResult, CB_SVResUnit);

  RegisterUnitBox(CB_SVInputVol, {.field = Ed_SVInputVol, .convert = fenwold::ConvertVolumeText});
  RegisterUnitBox(CB_SVInputVak, {.field = Ed_SVInputVak, .convert = fenwold::ConvertPressureText});
  RegisterUnitBox(CB_SVResUnit, {.field = Ed_SVResult, .convert = fenwold::ConvertFlowText});
  // textChanged also fires for text set from code, not just for typing, so the handler runs in
  // both cases. The result field is not connected here.
  for (QLineEdit* field : {Ed_SVInputEvak, Ed_SVInputVol, Ed_SVInputVak})
    connect(field, &QLineEdit::textChanged, this, [this] { Ed_SVInputEvakChange(); });
  retranslateSV();
}

void TForm1::retranslateSV()
{
  GB_SVInput->setTitle(calctext::Text("EINGABEBEREICH", FSprache));
  GB_SVResult->setTitle(calctext::Text("ERGEBNISBEREICH", FSprache));
  pagerows::ApplyRowTexts(TS_Saugverm, kSVInputRows, FSprache);
  pagerows::ApplyRowTexts(TS_Saugverm, kSVResultRows, FSprache);
}

// While FINIReadActive is set, a changed field computes nothing.
void TForm1::Ed_SVInputEvakChange()
{
  if (!FINIReadActive) CalcSV();
}

void TForm1::CalcSV()
{
  using pagerows::Text;
  const fenwold::SVResults result = fenwold::CalcSV({Text(Ed_SVInputEvak), Text(Ed_SVInputVol), Text(CB_SVInputVol),
                                                     Text(Ed_SVInputVak), Text(CB_SVInputVak), Text(CB_SVResUnit)},
                                                    FAnzNachkomma);
  // A stopped calculation leaves the marks and the last shown result as they were.
  if (result.status.stopped) return;
  MarkSVInputs(result.status.code);
  pagerows::ShowResult(Ed_SVResult, result.Ed_SVResult);
}

// The list runs vacuum, volume, time, the reverse of the rows on the page. MarkInputs gets nothing
// but the code and this list, so check how it reads the code before reordering.
void TForm1::MarkSVInputs(const std::string& code)
{
  pagerows::MarkInputs(code, {Ed_SVInputVak, Ed_SVInputVol, Ed_SVInputEvak});
}
