// What a calculation page needs of the window it stands in, and nothing more:
// the language and decimals, the two flags that hold back a calculation, the
// remembered unit texts, the registry of unit boxes, and the three changes the
// window answers (form1/WindowHosts.h implements it for TForm1).
#pragma once

#include "form1/CalculatorUnitBoxes.h"
#include "form1/StateTypes.h"

class QComboBox;
class QLineEdit;

namespace pages {

class PageHost {
 public:
  // The window's language 1..6 and the number of decimals of results.
  virtual int Language() const = 0;
  virtual int Decimals() const = 0;
  // The start-up is applying the settings file.
  virtual bool ReadingSettings() const = 0;
  // A diameter-or-area switch is rewriting a size box.
  virtual bool SwitchingCupSize() const = 0;
  // The unit text each unit box had at its last change, by the box's object name.
  virtual BackupCalcUnitsType& RememberedUnits() = 0;
  // Ties a unit box to its field; its user changes then convert the field.
  virtual void RegisterUnitBox(QComboBox* box, UnitBoxBinding binding) = 0;
  // The user chose a vacuum generator on the hose page.
  virtual void GeneratorChanged() = 0;
  // The user switched a cup size between diameter and area.
  virtual void DiameterOrAreaChanged(QComboBox* choice, QComboBox* sizeBox, QLineEdit* field) = 0;
  // The suction-force page's cup size unit changed (the area window follows it).
  virtual void CupSizeUnitChanged() = 0;

 protected:
  ~PageHost() = default;
};

}  // namespace pages
