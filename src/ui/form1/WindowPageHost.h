// The main window as the calculation pages see it (pages/PageHost.h).
#pragma once

#include "pages/PageHost.h"

// A forward declaration is enough because the header holds just a reference; the member calls in
// the .cpp need the full type.
class TForm1;

class WindowPageHost final : public pages::PageHost {
 public:
  explicit WindowPageHost(TForm1& form) : m_form(form) {}

  int Language() const override;
  int Decimals() const override;
  bool ReadingSettings() const override;
  bool SwitchingCupSize() const override;
  BackupCalcUnitsType& RememberedUnits() override;
  void RegisterUnitBox(QComboBox* box, UnitBoxBinding binding) override;
  void GeneratorChanged() override;
  void DiameterOrAreaChanged(QComboBox* choice, QComboBox* sizeBox, QLineEdit* field) override;
  void CupSizeUnitChanged() override;

 private:
  // Not owned: the window must outlive this host, since every override goes through it.
  TForm1& m_form;
};
