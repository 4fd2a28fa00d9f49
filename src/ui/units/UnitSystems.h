// The vacuum calculator's unit systems and unit boxes: the system the
// calculator was last switched to, the unit text each box had at its last
// change, the imperial defaults, each box's tie to its field, the metric,
// imperial and mixed buttons that follow the boxes, and the switch that
// converts every field.
//
// The window owns one UnitSystems and keeps its prescribed names reachable
// (TForm1::FUnitSystemCode, TForm1::SwitchUnitSystem(), …). It reaches the
// window only through UnitSystemsHost.
#pragma once

#include <QMap>
#include <QString>
#include <array>
#include <functional>

#include "form1/CalculatorUnitBoxes.h"
#include "form1/StateTypes.h"
#include "settings/SettingsRecord.h"
#include "vacuum/PageDescriptions.h"
#include "vacuum/UnitSystemSwitch.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
namespace pages {
class CalcPage;
}

// The metric, imperial and mixed buttons of one place (the calculator's frame
// or the options page).
struct UnitSystemButtons {
  QRadioButton* metric = nullptr;
  QRadioButton* imperial = nullptr;
  QRadioButton* mixed = nullptr;
};

// What the unit systems need of the window.
class UnitSystemsHost {
 public:
  virtual int Decimals() const = 0;
  virtual pages::CalcPage& Page(fenwold::calc::PageId id) const = 0;
  virtual const std::array<pages::CalcPage*, fenwold::calc::kPageCount>& Pages() const = 0;
  // The calculator's buttons exist with the window, the options page's once
  // the late pages are built.
  virtual UnitSystemButtons CalculatorButtons() const = 0;
  virtual UnitSystemButtons OptionButtons() const = 0;
  virtual bool LatePagesBuilt() const = 0;
  virtual void OnLatePages(std::function<void()> step) = 0;

 protected:
  ~UnitSystemsHost() = default;
};

class UnitSystems {
 public:
  explicit UnitSystems(UnitSystemsHost& host) : m_host(host) {}

  // ---- State ---------------------------------------------------------------
  // 0 metric, 1 imperial, 2 mixed: the system the calculator was last switched
  // to, or 2 once the boxes were found mixed.
  int FUnitSystemCode = 0;
  BackupCalcUnitsType FBackUnitsNeu;
  BackupCalcUnitsType FBackUnitsAlt;
  // The program itself is checking a unit-system button, or rewriting a size box.
  bool FUnitSystemChangeAuto = false;
  bool FUnitChangeAuto = false;
  // clang-format off
  int FUnitGrpMasseImp = 2, FUnitGrpSASizeImp = 1, FUnitGrpDruckImp = 2, FUnitGrpBeschImp = 1, FUnitGrpVermImp = 2;
  int FUnitGrpVolImp = 3, FUnitGrpLngKlImp = 1, FUnitGrpLngGrImp = 2, FUnitGrpFlaecheImp = 1, FUnitGrpKraftImp = 1;
  // clang-format on
  // Each unit box's tie to its field, by the box's object name.
  QMap<QString, UnitBoxBinding> UnitBoxBindings;

  // The start-up's values of the imperial defaults.
  void ResetImperialDefaults();

  // ---- Systems (UnitSystems.cpp) ------------------------------------------------
  void connectUnitSystemButtons();
  void ApplyDefaultUnitSystem();
  void DetectUnitSystem();
  void BackupUnitBoxes();
  void RB_CalcMetricClick();
  void RB_CalcImperialClick();
  void RB_CalcMixedClick();
  void SwitchUnitSystem(fenwold::CalcUnitSystem target);
  // The pages' part of the two above.
  void SelectDefaultUnits(fenwold::CalcUnitSystem system);
  void SwitchPageUnits(fenwold::CalcUnitSystem current, fenwold::CalcUnitSystem target);
  // The nine calculations in the order a unit-system switch runs them.
  void RecalculateAll();
  // OK of the options page: selects the calculator's button matching the page's choice.
  void CarryUnitSystemChoiceToCalculator();
  // The settings file's unit-system line.
  void ReadUnitSystemLine(const std::optional<fenwold::SettingsUnitSystem>& system);

  // ---- Unit boxes (UnitBoxes.cpp) ---------------------------------------------------
  // The list boxes the settings units line keeps, each at its slot.
  std::array<QComboBox*, fenwold::unit_box::Count> SettingsListBoxes() const;
  void StoreUnitBoxes(BackupCalcUnitsType& record) const;
  // Start-up: the first entry of each unit box, its text the remembered unit.
  void SelectFirstCalculatorUnits();
  // Ties a unit box to its field; its user changes then reach UnitBoxChange.
  void RegisterUnitBox(QComboBox* box, UnitBoxBinding binding);
  // The change handler of every unit box: converts its field from the
  // remembered unit to the new one and remembers the new unit.
  void UnitBoxChange(QComboBox* box);
  // The diameter-or-area switch of a cup size (CB_KraftInputFl, CB_AnzInputSizeDFl).
  void DiameterOrAreaChange(QComboBox* choice, QComboBox* sizeBox, QLineEdit* field);

 private:
  UnitSystemsHost& m_host;
};
