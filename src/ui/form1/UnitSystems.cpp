// Metric, imperial and mixed units of the vacuum calculator: the radio
// buttons that follow the unit boxes, the default units of a system, and the
// switch that converts every field.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "CalcUnit.h"
#include "pages/CalcPage.h"
#include "vacuum/UnitSystemSwitch.h"
#include "vacuum/UnitSystemTable.h"

namespace {

// The widgets of the row a unit box stands in.
const pagerows::Row& RowWidgets(const TForm1& form, const fenwold::calc::BoxRow& row)
{
  // Inputs and results are numbered separately, so index 0 means the first input or the first
  // result, depending on row.result.
  const pages::CalcPage& page = form.CalcPageOf(row.page);
  return row.result ? page.Result(row.index) : page.Input(row.index);
}

// The reader holds a reference to the form and looks at a box only when called. It returns the
// text of that moment and must not outlive the form.
fenwold::RowTextReader UnitBoxTexts(const TForm1& form)
{
  return
      [&form](const fenwold::calc::BoxRow& row) { return RowWidgets(form, row).unitBox->currentText().toStdString(); };
}

}  // namespace

void TForm1::connectUnitSystemButtons()
{
  // The signal toggled also comes from the button that loses its check, hence the test. It comes
  // for setChecked in code as well, which FUnitSystemChangeAuto tells apart from a user's choice.
  connect(RB_CalcMetric, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RB_CalcMetricClick();
  });
  connect(RB_CalcImperial, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RB_CalcImperialClick();
  });
  connect(RB_CalcMixed, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RB_CalcMixedClick();
  });
}

// Makes both groups of radio buttons follow the units the boxes show, without converting a field.
// It reads the pages' unit boxes directly, so the pages must exist.
void TForm1::DetectUnitSystem()
{
  switch (fenwold::UnitSystemOfBoxes(UnitBoxTexts(*this))) {
    case fenwold::CalcUnitSystem::Metric:
      if (!RB_metrisch->isChecked()) {
        // Raised before the buttons are set: setChecked runs RB_CalcMetricClick at once, which
        // would otherwise call SwitchUnitSystem. The handler lowers the flag again.
        FUnitSystemChangeAuto = true;
        RB_metrisch->setChecked(true);
        RB_CalcMetric->setChecked(true);
      }
      break;
    case fenwold::CalcUnitSystem::Imperial:
      if (!RB_imperial->isChecked()) {
        FUnitSystemChangeAuto = true;
        RB_imperial->setChecked(true);
        RB_CalcImperial->setChecked(true);
      }
      break;
    case fenwold::CalcUnitSystem::Mixed:
      // No flag is needed here, because RB_CalcMixedClick never converts.
      RB_mixed->setChecked(true);
      RB_CalcMixed->setChecked(true);
      FUnitSystemCode = 2;
      break;
  }
}

void TForm1::RB_CalcMetricClick()
{
  if (!FUnitSystemChangeAuto) SwitchUnitSystem(fenwold::CalcUnitSystem::Metric);
  FUnitSystemChangeAuto = false;
  OnLatePages([this] { RB_metrisch->setChecked(true); });
}

void TForm1::RB_CalcImperialClick()
{
  if (!FUnitSystemChangeAuto) SwitchUnitSystem(fenwold::CalcUnitSystem::Imperial);
  FUnitSystemChangeAuto = false;
  OnLatePages([this] { RB_imperial->setChecked(true); });
}

void TForm1::RB_CalcMixedClick()
{
  FUnitSystemCode = 2;
  FUnitSystemChangeAuto = false;
  OnLatePages([this] { RB_mixed->setChecked(true); });
}

void TForm1::ApplyDefaultUnitSystem()
{
  // Mixed stands when neither of the other two buttons is checked.
  fenwold::CalcUnitSystem system = fenwold::CalcUnitSystem::Mixed;
  if (RB_CalcMetric->isChecked()) system = fenwold::CalcUnitSystem::Metric;
  if (RB_CalcImperial->isChecked()) system = fenwold::CalcUnitSystem::Imperial;
  OnLatePages([this, system] { SelectDefaultUnits(system); });
}

void TForm1::SelectDefaultUnits(fenwold::CalcUnitSystem system)
{
  for (const fenwold::calc::BoxRow& row : fenwold::calc::kUnitBoxRows) {
    const auto index = fenwold::DefaultUnitIndex(fenwold::calc::UnitBoxName(row), system);
    QComboBox* box = RowWidgets(*this, row).unitBox;
    // A box without a default for this system, or with a shorter list than the index needs, keeps
    // its choice.
    if (index && *index < box->count()) box->setCurrentIndex(*index);
  }
  StoreUnitBoxes(FBackUnitsNeu);
}

void TForm1::StoreUnitBoxes(BackupCalcUnitsType& record) const
{
  for (const QComboBox* box : SettingsListBoxes())
    if (!fenwold::IsSizeChoiceBox(box->objectName().toStdString())) record[box->objectName()] = box->currentText();
}

void TForm1::BackupUnitBoxes()
{
  // The boxes cannot be read before the pages are built. The whole call is handed on, so that both
  // records move together.
  if (!LatePagesBuilt()) return OnLatePages([this] { BackupUnitBoxes(); });
  // The old record must be taken first; after StoreUnitBoxes both would hold the same units.
  FBackUnitsAlt = FBackUnitsNeu;
  StoreUnitBoxes(FBackUnitsNeu);
}

void TForm1::SwitchUnitSystem(fenwold::CalcUnitSystem target)
{
  // The cast relies on the enumeration using the same numbers as this field: 0 metric, 1 imperial,
  // 2 mixed.
  const auto current = static_cast<fenwold::CalcUnitSystem>(FUnitSystemCode);
  if (current == target || target == fenwold::CalcUnitSystem::Mixed) return;
  // The code changes at once, while the fields may have to wait for the pages. The previous system
  // is therefore captured by value for SwitchPageUnits.
  FUnitSystemCode = target == fenwold::CalcUnitSystem::Metric ? 0 : 1;
  OnLatePages([this, current, target] { SwitchPageUnits(current, target); });
}

void TForm1::SwitchPageUnits(fenwold::CalcUnitSystem current, fenwold::CalcUnitSystem target)
{
  const auto fieldTexts = [this](const fenwold::calc::BoxRow& row) {
    return RowWidgets(*this, row).field->text().toStdString();
  };
  for (const fenwold::UnitSwitchEdit& edit :
       fenwold::PlanUnitSystemSwitch(target, current, UnitBoxTexts(*this), fieldTexts)) {
    const pagerows::Row& widgets = RowWidgets(*this, edit.row);
    // An edit without a field name changes only the unit.
    if (!edit.field.empty()) widgets.field->setText(QString::fromStdString(edit.newFieldText));
    QComboBox* box = widgets.unitBox;
    const int index = box->findText(QString::fromStdString(edit.newUnit), Qt::MatchExactly);
    // An unknown unit gives -1, which would clear the selection if it were passed on.
    if (index >= 0) box->setCurrentIndex(index);
    FBackUnitsNeu[box->objectName()] = QString::fromStdString(edit.newUnit);
  }
  RecalculateAll();
}

void TForm1::CarryUnitSystemChoiceToCalculator()
{
  // Checking a button here runs its click handler and so can convert the fields. A button that is
  // already checked sends no signal, so an unchanged choice does nothing.
  if (RB_metrisch->isChecked()) RB_CalcMetric->setChecked(true);
  if (RB_imperial->isChecked()) RB_CalcImperial->setChecked(true);
  if (RB_mixed->isChecked()) RB_CalcMixed->setChecked(true);
}

void TForm1::RecalculateAll()
{
  using fenwold::calc::PageId;
  // Recalculate is called directly, past the rules in InputChanged, so these pages calculate even
  // while settings are read.
  for (PageId id : {PageId::Anz, PageId::Evak, PageId::Durch, PageId::Kraft, PageId::SV, PageId::Schl, PageId::Halt,
                    PageId::SchlVert, PageId::DrSchl})
    CalcPageOf(id).Recalculate();
}
