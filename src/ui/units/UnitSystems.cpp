// Metric, imperial and mixed units of the vacuum calculator: the radio
// buttons that follow the unit boxes, the default units of a system, and the
// switch that converts every field.
#include "units/UnitSystems.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "pages/CalcPage.h"
#include "vacuum/UnitSystemSwitch.h"
#include "vacuum/UnitSystemTable.h"

namespace {

// The widgets of the row a unit box stands in.
const pagerows::Row& RowWidgets(const UnitSystemsHost& host, const fenwold::calc::BoxRow& row)
{
  const pages::CalcPage& page = host.Page(row.page);
  // The index counts separately among the page's results and its inputs, so index 0 names two
  // different rows depending on row.result.
  return row.result ? page.Result(row.index) : page.Input(row.index);
}

// The reader keeps a reference to the host and looks at the boxes when it is called, so it must
// not outlive the host, and it returns whatever unit is selected at that moment.
fenwold::RowTextReader UnitBoxTexts(const UnitSystemsHost& host)
{
  return
      [&host](const fenwold::calc::BoxRow& row) { return RowWidgets(host, row).unitBox->currentText().toStdString(); };
}

}  // namespace

void UnitSystems::connectUnitSystemButtons()
{
  const UnitSystemButtons calculator = m_host.CalculatorButtons();
  const std::pair<QRadioButton*, void (UnitSystems::*)()> clicks[] = {
      {calculator.metric, &UnitSystems::RB_CalcMetricClick},
      {calculator.imperial, &UnitSystems::RB_CalcImperialClick},
      {calculator.mixed, &UnitSystems::RB_CalcMixedClick},
  };
  for (const auto& [button, click] : clicks) {
    // toggled also fires when code checks a button, which is why the handlers need
    // FUnitSystemChangeAuto to tell a user's choice from the program's own. The button losing its
    // check fires too, with false, and is ignored.
    QObject::connect(button, &QRadioButton::toggled, button, [this, click](bool checked) {
      if (checked) (this->*click)();
    });
  }
}

// Moves the buttons to the system the boxes now show, without converting a field. For metric and
// imperial FUnitSystemCode stays as it was, since it names the last switch and not the last
// detection.
void UnitSystems::DetectUnitSystem()
{
  const UnitSystemButtons options = m_host.OptionButtons();
  const UnitSystemButtons calculator = m_host.CalculatorButtons();
  switch (fenwold::UnitSystemOfBoxes(UnitBoxTexts(m_host))) {
    case fenwold::CalcUnitSystem::Metric:
      if (!options.metric->isChecked()) {
        // Must be set before the calculator's button is checked: its handler runs inside
        // setChecked, skips SwitchUnitSystem because of the flag and then clears it.
        FUnitSystemChangeAuto = true;
        options.metric->setChecked(true);
        calculator.metric->setChecked(true);
      }
      break;
    case fenwold::CalcUnitSystem::Imperial:
      if (!options.imperial->isChecked()) {
        FUnitSystemChangeAuto = true;
        options.imperial->setChecked(true);
        calculator.imperial->setChecked(true);
      }
      break;
    case fenwold::CalcUnitSystem::Mixed:
      // No flag is needed here, because RB_CalcMixedClick converts nothing.
      options.mixed->setChecked(true);
      calculator.mixed->setChecked(true);
      FUnitSystemCode = 2;
      break;
  }
}

void UnitSystems::RB_CalcMetricClick()
{
  if (!FUnitSystemChangeAuto) SwitchUnitSystem(fenwold::CalcUnitSystem::Metric);
  FUnitSystemChangeAuto = false;
  // The options page's buttons exist only once the late pages are built, so this step goes through
  // OnLatePages.
  m_host.OnLatePages([this] { m_host.OptionButtons().metric->setChecked(true); });
}

void UnitSystems::RB_CalcImperialClick()
{
  if (!FUnitSystemChangeAuto) SwitchUnitSystem(fenwold::CalcUnitSystem::Imperial);
  FUnitSystemChangeAuto = false;
  m_host.OnLatePages([this] { m_host.OptionButtons().imperial->setChecked(true); });
}

void UnitSystems::RB_CalcMixedClick()
{
  // Every box keeps its unit; only the code changes, so a later switch to metric or imperial
  // starts from mixed.
  FUnitSystemCode = 2;
  FUnitSystemChangeAuto = false;
  m_host.OnLatePages([this] { m_host.OptionButtons().mixed->setChecked(true); });
}

void UnitSystems::ApplyDefaultUnitSystem()
{
  fenwold::CalcUnitSystem system = fenwold::CalcUnitSystem::Mixed;
  if (m_host.CalculatorButtons().metric->isChecked()) system = fenwold::CalcUnitSystem::Metric;
  if (m_host.CalculatorButtons().imperial->isChecked()) system = fenwold::CalcUnitSystem::Imperial;
  // The system is read now and captured by value, so a button changed before the pages are built
  // does not alter this choice.
  m_host.OnLatePages([this, system] { SelectDefaultUnits(system); });
}

// Selects entries only: the numbers in the fields stay as they are, since setCurrentIndex does not
// raise the activated signal that UnitBoxChange listens to. A box without a default, or with too
// few entries for it, keeps its selection.
void UnitSystems::SelectDefaultUnits(fenwold::CalcUnitSystem system)
{
  for (const fenwold::calc::BoxRow& row : fenwold::calc::kUnitBoxRows) {
    const auto index = fenwold::DefaultUnitIndex(fenwold::calc::UnitBoxName(row), system);
    QComboBox* box = RowWidgets(m_host, row).unitBox;
    if (index && *index < box->count()) box->setCurrentIndex(*index);
  }
  // Without this the next change by the user would convert from the unit selected before the
  // defaults.
  StoreUnitBoxes(FBackUnitsNeu);
}

void UnitSystems::StoreUnitBoxes(BackupCalcUnitsType& record) const
{
  // Each slot is dereferenced, so the pages must be built. Diameter-or-area boxes are skipped, and
  // an entry the record already has for one is left alone.
  for (const QComboBox* box : SettingsListBoxes())
    if (!fenwold::IsSizeChoiceBox(box->objectName().toStdString())) record[box->objectName()] = box->currentText();
}

void UnitSystems::BackupUnitBoxes()
{
  if (!m_host.LatePagesBuilt()) return m_host.OnLatePages([this] { BackupUnitBoxes(); });
  // The order matters: FBackUnitsAlt takes the previous units before the next line overwrites
  // them.
  FBackUnitsAlt = FBackUnitsNeu;
  StoreUnitBoxes(FBackUnitsNeu);
}

void UnitSystems::SwitchUnitSystem(fenwold::CalcUnitSystem target)
{
  // Relies on CalcUnitSystem having the same numbering as FUnitSystemCode: 0 metric, 1 imperial, 2
  // mixed.
  const auto current = static_cast<fenwold::CalcUnitSystem>(FUnitSystemCode);
  if (current == target || target == fenwold::CalcUnitSystem::Mixed) return;
  FUnitSystemCode = target == fenwold::CalcUnitSystem::Metric ? 0 : 1;
  // The old system is passed along because the code already names the new one when the step runs.
  // From code 0 to imperial, the code becomes 1 and the step still receives metric as current.
  m_host.OnLatePages([this, current, target] { SwitchPageUnits(current, target); });
}

void UnitSystems::SwitchPageUnits(fenwold::CalcUnitSystem current, fenwold::CalcUnitSystem target)
{
  const auto fieldTexts = [this](const fenwold::calc::BoxRow& row) {
    return RowWidgets(m_host, row).field->text().toStdString();
  };
  for (const fenwold::UnitSwitchEdit& edit :
       fenwold::PlanUnitSystemSwitch(target, current, UnitBoxTexts(m_host), fieldTexts)) {
    const pagerows::Row& widgets = RowWidgets(m_host, edit.row);
    if (!edit.field.empty()) widgets.field->setText(QString::fromStdString(edit.newFieldText));
    QComboBox* box = widgets.unitBox;
    const int index = box->findText(QString::fromStdString(edit.newUnit), Qt::MatchExactly);
    // A unit the box does not list gives -1, which would clear the selection if it were passed on.
    if (index >= 0) box->setCurrentIndex(index);
    // Selecting from code does not reach UnitBoxChange, so the new unit is remembered here;
    // otherwise the user's next change would convert the already converted number from the old
    // unit.
    FBackUnitsNeu[box->objectName()] = QString::fromStdString(edit.newUnit);
  }
  // Writing a field may already have rerun a calculation while other rows still held old units, so
  // all pages are calculated once more when every edit is in place.
  RecalculateAll();
}

// Checking a calculator button that was not checked runs its click handler and so converts the
// fields; one already checked raises no signal and nothing happens.
void UnitSystems::CarryUnitSystemChoiceToCalculator()
{
  const UnitSystemButtons options = m_host.OptionButtons();
  const UnitSystemButtons calculator = m_host.CalculatorButtons();
  if (options.metric->isChecked()) calculator.metric->setChecked(true);
  if (options.imperial->isChecked()) calculator.imperial->setChecked(true);
  if (options.mixed->isChecked()) calculator.mixed->setChecked(true);
}

void UnitSystems::RecalculateAll()
{
  using fenwold::calc::PageId;
  for (PageId id : {PageId::Anz, PageId::Evak, PageId::Durch, PageId::Kraft, PageId::SV, PageId::Schl, PageId::Halt,
                    PageId::SchlVert, PageId::DrSchl})
    m_host.Page(id).Recalculate();
}

// An empty value leaves buttons and code unchanged, and only the unit backup runs.
void UnitSystems::ReadUnitSystemLine(const std::optional<fenwold::SettingsUnitSystem>& system)
{
  // A calculator button that was not selected yet runs its click handler,
  // which switches the calculator while the code still names the old system.
  const UnitSystemButtons calculator = m_host.CalculatorButtons();
  if (system == fenwold::SettingsUnitSystem::Metric) {
    m_host.OnLatePages([this] { m_host.OptionButtons().metric->setChecked(true); });
    calculator.metric->setChecked(true);
    // Set after the button: set earlier, SwitchUnitSystem would find current equal to target and
    // convert nothing. It is still needed when the button was already checked, as no handler runs
    // then.
    FUnitSystemCode = 0;
  } else if (system == fenwold::SettingsUnitSystem::Imperial) {
    m_host.OnLatePages([this] { m_host.OptionButtons().imperial->setChecked(true); });
    calculator.imperial->setChecked(true);
    FUnitSystemCode = 1;
  } else if (system == fenwold::SettingsUnitSystem::Mixed) {
    m_host.OnLatePages([this] { m_host.OptionButtons().mixed->setChecked(true); });
    calculator.mixed->setChecked(true);
    FUnitSystemCode = 2;
  }
  BackupUnitBoxes();
}

// Repeats the member initialisers in UnitSystems.h; change both together, or a reset will differ
// from a newly created object.
void UnitSystems::ResetImperialDefaults()
{
  FUnitGrpMasseImp = 2;
  FUnitGrpSASizeImp = 1;
  FUnitGrpDruckImp = 2;
  FUnitGrpBeschImp = 1;
  FUnitGrpVermImp = 2;
  FUnitGrpVolImp = 3;
  FUnitGrpLngKlImp = 1;
  FUnitGrpLngGrImp = 2;
  FUnitGrpFlaecheImp = 1;
  FUnitGrpKraftImp = 1;
}
