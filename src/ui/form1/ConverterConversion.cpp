// The unit converter's two value fields and the reference-pressure field:
// typing in one value field recomputes the other.
#include <QLineEdit>

#include "CalcUnit.h"
#include "Controls.h"
#include "converter/UnitConversion.h"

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

void TForm1::ConvertStartToTarget()
{
  const auto update = fenwold::ConvertStartToTarget(Ed_Startwert->text().toStdString(), AktCBEintraegeD,
                                                    Ed_EinhDruck->text().toStdString(), FAnzNachkomma);
  applyConversion(Ed_Startwert, Ed_Zielwert, update);
}

void TForm1::ConvertTargetToStart()
{
  const auto update = fenwold::ConvertTargetToStart(Ed_Zielwert->text().toStdString(), AktCBEintraegeD,
                                                    Ed_EinhDruck->text().toStdString(), FAnzNachkomma);
  applyConversion(Ed_Zielwert, Ed_Startwert, update);
}

void TForm1::Ed_StartwertChange()
{
  // Only the user's typing converts: a text written by the program into an
  // unfocused field starts nothing.
  if (Ed_Startwert->hasFocus()) ConvertStartToTarget();
}

void TForm1::Ed_ZielwertChange()
{
  if (Ed_Zielwert->hasFocus()) ConvertTargetToStart();
}

void TForm1::Ed_EinhDruckChange()
{
  const auto update = fenwold::ReferencePressureChanged(!Pan_EinhDruck->isHidden(), Ed_EinhDruck->text().toStdString());
  if (update.moveCaretToEnd) Ed_EinhDruck->end(false);
  if (update.newText) setTextIfChanged(Ed_EinhDruck, *update.newText);
  if (update.convert) ConvertStartToTarget();
}

void TForm1::UpdatePressurePanel()
{
  Pan_EinhDruck->setVisible(fenwold::PressurePanelVisible(AktCBEintraegeD));
}
