// The unit converter's two value fields and the reference-pressure field:
// typing in one value field recomputes the other.
#include <QLineEdit>

#include "Controls.h"
#include "converter/ConverterPage.h"
#include "converter/UnitConversion.h"
#include "converter/UnitConverter.h"

namespace {

void setTextIfChanged(QLineEdit* field, const std::string& text)
{
  const QString value = QString::fromStdString(text);
  if (field->text() != value) field->setText(value);
}

// Writes what a conversion decided: the input field's trimmed text always,
// the rest only where the conversion says so.
void applyConversion(QLineEdit* input, QLineEdit* output, const fenwold::ConversionUpdate& update)
{
  setTextIfChanged(input, update.inputText);
  if (update.inputTooltip) input->setToolTip(QString::fromStdString(*update.inputTooltip));
  if (update.outputText) setTextIfChanged(output, *update.outputText);
  if (update.outputTooltip) output->setToolTip(QString::fromStdString(*update.outputTooltip));
}

}  // namespace

void UnitConverter::ConvertStartToTarget()
{
  const auto update = fenwold::ConvertStartToTarget(m_page->Ed_Startwert->text().toStdString(), AktCBEintraegeD,
                                                    m_page->Ed_EinhDruck->text().toStdString(), m_decimals);
  applyConversion(m_page->Ed_Startwert, m_page->Ed_Zielwert, update);
}

void UnitConverter::ConvertTargetToStart()
{
  const auto update = fenwold::ConvertTargetToStart(m_page->Ed_Zielwert->text().toStdString(), AktCBEintraegeD,
                                                    m_page->Ed_EinhDruck->text().toStdString(), m_decimals);
  applyConversion(m_page->Ed_Zielwert, m_page->Ed_Startwert, update);
}

void UnitConverter::Ed_StartwertChange()
{
  // Only the user's typing converts: a text written by the program into an
  // unfocused field starts nothing.
  if (m_page->Ed_Startwert->hasFocus()) ConvertStartToTarget();
}

void UnitConverter::Ed_ZielwertChange()
{
  if (m_page->Ed_Zielwert->hasFocus()) ConvertTargetToStart();
}

void UnitConverter::Ed_EinhDruckChange()
{
  const auto update =
      fenwold::ReferencePressureChanged(!m_page->Pan_EinhDruck->isHidden(), m_page->Ed_EinhDruck->text().toStdString());
  if (update.moveCaretToEnd) m_page->Ed_EinhDruck->end(false);
  if (update.newText) setTextIfChanged(m_page->Ed_EinhDruck, *update.newText);
  if (update.convert) ConvertStartToTarget();
}

void UnitConverter::UpdatePressurePanel()
{
  m_page->Pan_EinhDruck->setVisible(fenwold::PressurePanelVisible(AktCBEintraegeD));
}
