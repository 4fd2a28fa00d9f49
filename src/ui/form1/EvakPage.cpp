// The evacuation time page: how long a generator needs to evacuate a volume.
#include <QGroupBox>
#include <QLineEdit>

#include "CalcUnit.h"
#include "form1/CalculatorTexts.h"
#include "form1/PageRows.h"
#include "vacuum/EvakCalc.h"
#include "vacuum/UnitConversions.h"

namespace {

using pagerows::RowSpec;

// The names within a row do not all match: the label Lab_EvakInputSaugverm belongs to
// Ed_EvakInputVerm, and the field Ed_EvakInputVak has the unit box CB_EvakInputDruck.
const RowSpec kEvakInputRows[] = {
    {"Lab_EvakInputSaugverm", "Saugvermögen Vakuumerzeuger:", "Ed_EvakInputVerm", "0", "Werte > 0", "CB_EvakInputVerm",
     fenwold::kFlowUnits},
    {"Lab_EvakInputVol", "Zu evakuierendes Volumen:", "Ed_EvakInputVol", "0", "Werte > 0", "CB_EvakInputVol",
     fenwold::kVolumeUnits},
    {"Lab_EvakInputVak", "Zu erreichendes Vakuum (relativ):", "Ed_EvakInputVak", "-0,6", "Werte von -0,1 bis -0,98",
     "CB_EvakInputDruck", fenwold::kPressureUnits},
};

// The time has a fixed unit label instead of a unit box, so there is nothing to convert or
// register for it.
const RowSpec kEvakResultRows[] = {
    {"Lab_EvakResult", "Evakuierungszeit:", "Ed_EvakResult", nullptr, nullptr, nullptr, {}, "Lab_EvakResSek", "Sek."},
};

}  // namespace

// Same sequence as the other pages: controls, members, unit boxes, handlers, texts.
void TForm1::buildEvakPage()
{
  // The 3 must equal the number of entries in kEvakInputRows.
  GB_EvakInput = pagerows::GroupBox(TS_Evak, "GB_EvakInput", pagerows::InputBoxRect(3));
  const auto in = pagerows::AddRows(GB_EvakInput, pagerows::kInputGrid, kEvakInputRows);
  pagerows::Take(in[0], Lab_EvakInputSaugverm, Ed_EvakInputVerm, CB_EvakInputVerm);
  pagerows::Take(in[1], Lab_EvakInputVol, Ed_EvakInputVol, CB_EvakInputVol);
  pagerows::Take(in[2], Lab_EvakInputVak, Ed_EvakInputVak, CB_EvakInputDruck);

  // Placed by the height of the input box, which therefore has to be built first.
  GB_EvakResult = pagerows::GroupBox(TS_Evak, "GB_EvakResult", pagerows::ResultBoxRect(GB_EvakInput->height()));
  const auto out = pagerows::AddRows(GB_EvakResult, pagerows::kResultGrid, kEvakResultRows);
  pagerows::Take(out[0], Lab_EvakResult, Ed_EvakResult, Lab_EvakResSek);

  RegisterUnitBox(CB_EvakInputVerm, {.field = Ed_EvakInputVerm, .convert = fenwold::ConvertFlowText});
  RegisterUnitBox(CB_EvakInputVol, {.field = Ed_EvakInputVol, .convert = fenwold::ConvertVolumeText});
  // The vacuum to be reached is entered as a pressure, hence the pressure converter.
  RegisterUnitBox(CB_EvakInputDruck, {.field = Ed_EvakInputVak, .convert = fenwold::ConvertPressureText});
  // One handler serves all three fields, although it is named after the flow field.
  for (QLineEdit* field : {Ed_EvakInputVerm, Ed_EvakInputVol, Ed_EvakInputVak})
    connect(field, &QLineEdit::textChanged, this, [this] { Ed_EvakInputVermChange(); });
  retranslateEvak();
}

// Callable again after a change of FSprache; it sets texts only and leaves the controls in place.
void TForm1::retranslateEvak()
{
  GB_EvakInput->setTitle(calctext::Text("EINGABEBEREICH", FSprache));
  GB_EvakResult->setTitle(calctext::Text("ERGEBNISBEREICH", FSprache));
  pagerows::ApplyRowTexts(TS_Evak, kEvakInputRows, FSprache);
  pagerows::ApplyRowTexts(TS_Evak, kEvakResultRows, FSprache);
}

// Skipped while FINIReadActive is set, so fields filled one by one do not each start a
// calculation.
void TForm1::Ed_EvakInputVermChange()
{
  if (!FINIReadActive) CalcEvak();
}

void TForm1::CalcEvak()
{
  using pagerows::Text;
  // Three pairs of value and unit, matched by position. The decimals for the result are passed
  // separately.
  const fenwold::EvakResults result =
      fenwold::CalcEvak({Text(Ed_EvakInputVerm), Text(CB_EvakInputVerm), Text(Ed_EvakInputVol), Text(CB_EvakInputVol),
                         Text(Ed_EvakInputVak), Text(CB_EvakInputDruck)},
                        FAnzNachkomma);
  // Returns before anything is written, so a stopped calculation keeps the earlier marks and time.
  if (result.status.stopped) return;
  MarkEvakInputs(result.status.code);
  pagerows::ShowResult(Ed_EvakResult, result.Ed_EvakResult);
}

void TForm1::MarkEvakInputs(const std::string& code)
{
  // The vacuum field comes first here although it is the last row on the page. Keep this order, as
  // the code is handed over together with it.
  pagerows::MarkInputs(code, {Ed_EvakInputVak, Ed_EvakInputVerm, Ed_EvakInputVol});
}
