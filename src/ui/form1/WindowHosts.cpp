#include "form1/WindowHosts.h"

#include "CalcUnit.h"

int WindowPageHost::Language() const
{
  return m_form.FSprache;
}
int WindowPageHost::Decimals() const
{
  return m_form.FAnzNachkomma;
}
bool WindowPageHost::ReadingSettings() const
{
  return m_form.FINIReadActive;
}
bool WindowPageHost::SwitchingCupSize() const
{
  return m_form.FUnitChangeAuto;
}
BackupCalcUnitsType& WindowPageHost::RememberedUnits()
{
  return m_form.FBackUnitsNeu;
}
void WindowPageHost::RegisterUnitBox(QComboBox* box, UnitBoxBinding binding)
{
  m_form.RegisterUnitBox(box, std::move(binding));
}
void WindowPageHost::GeneratorChanged()
{
  m_form.CB_VakErzeugerChange();
}
void WindowPageHost::DiameterOrAreaChanged(QComboBox* choice, QComboBox* sizeBox, QLineEdit* field)
{
  m_form.DiameterOrAreaChange(choice, sizeBox, field);
}
void WindowPageHost::CupSizeUnitChanged()
{
  m_form.ShowAreaWindowUnits();
}

int WindowUnitsHost::Decimals() const
{
  return m_form.FAnzNachkomma;
}
pages::CalcPage& WindowUnitsHost::Page(fenwold::calc::PageId id) const
{
  return m_form.CalcPageOf(id);
}
const std::array<pages::CalcPage*, fenwold::calc::kPageCount>& WindowUnitsHost::Pages() const
{
  return m_form.CalcPages;
}
UnitSystemButtons WindowUnitsHost::CalculatorButtons() const
{
  return {m_form.RB_CalcMetric, m_form.RB_CalcImperial, m_form.RB_CalcMixed};
}
UnitSystemButtons WindowUnitsHost::OptionButtons() const
{
  return {m_form.RB_metrisch, m_form.RB_imperial, m_form.RB_mixed};
}
bool WindowUnitsHost::LatePagesBuilt() const
{
  return m_form.LatePagesBuilt();
}
void WindowUnitsHost::OnLatePages(std::function<void()> step)
{
  m_form.OnLatePages(std::move(step));
}
