// The vacuum inputs' hints in the language and unit system of the moment.
#include "languages/VacuumHints.h"

#include <QLineEdit>
#include <QRadioButton>

#include "form1/CalculatorTexts.h"

void VacuumHints::ShowVacuumHints()
{
  if (!m_host.LatePagesBuilt()) return m_host.OnLatePages([this] { ShowVacuumHints(); });
  const UnitSystemButtons system = m_host.OptionButtons();
  if (system.metric->isChecked()) {
    FVacuumHint = calctext::Text("Werte von -0,1 bis -0,98", m_host.Language());
  } else if (system.imperial->isChecked()) {
    FVacuumHint = calctext::Text("Werte von -3 bis -28", m_host.Language());
  } else if (FVacuumHint.isEmpty()) {
    return;  // mixed from the start: the hints the pages gave stay
  }
  // Mixed after metric or imperial: the four keep the hint they had.
  for (QLineEdit* field : m_host.VacuumInputs()) field->setToolTip(FVacuumHint);
}
