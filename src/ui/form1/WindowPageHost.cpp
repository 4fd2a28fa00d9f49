/*
 * Passes what a calculation page asks of its host straight on to the main window, keeping no copy,
 * so a page reads language, decimals and flags as they stand at the moment of the call.
 */
#include "form1/WindowPageHost.h"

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
  // Handed out by reference: what a page writes here changes the window's own record.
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
