// The unit boxes of the vacuum calculator: one change handler for all of them,
// the remembered units, the diameter-or-area switch and the start-up choice
// of the first entries.
#include <QComboBox>
#include <QLineEdit>

#include "CalcUnit.h"
#include "form1/PageRows.h"
#include "pages/CalcPage.h"
#include "vacuum/SizeUnitSwitch.h"
#include "vacuum/UnitSystemTable.h"

UnitTextConversion CupSizeConversion(const QComboBox* choice)
{
  return [choice](std::string_view from, std::string_view to, std::string_view text, std::int32_t decimals) {
    return fenwold::ConvertCupSizeText(choice->currentText().toStdString(), from, to, text, decimals);
  };
}

void TForm1::RegisterUnitBox(QComboBox* box, UnitBoxBinding binding)
{
  UnitBoxBindings.insert(box->objectName(), std::move(binding));
  connect(box, &QComboBox::activated, this, [this, box] { UnitBoxChange(box); });
}

void TForm1::UnitBoxChange(QComboBox* box)
{
  const QString name = box->objectName();
  if (!UnitBoxBindings.contains(name)) return;
  // A copy: what it runs must not see the map change under it.
  const UnitBoxBinding binding = UnitBoxBindings.value(name);
  if (!(binding.sizeBox && FUnitChangeAuto)) {
    DetectUnitSystem();
    if (binding.field && binding.convert) {
      // Writing the field is a change of it: an input's calculation reruns.
      const std::string text =
          binding.convert(FBackUnitsNeu.value(name).toStdString(), box->currentText().toStdString(),
                          binding.field->text().toStdString(), FAnzNachkomma);
      binding.field->setText(QString::fromStdString(text));
    }
    if (binding.after) binding.after();
    FBackUnitsNeu[name] = box->currentText();
  }
  if (binding.sizeBox) FUnitChangeAuto = false;
}

std::array<QComboBox*, fenwold::unit_box::Count> TForm1::SettingsListBoxes() const
{
  std::array<QComboBox*, fenwold::unit_box::Count> boxes{};
  for (const pages::CalcPage* page : CalcPages) page->PutSettingsBoxes(boxes);
  return boxes;
}

void TForm1::SelectFirstCalculatorUnits()
{
  if (!LatePagesBuilt()) return OnLatePages([this] { SelectFirstCalculatorUnits(); });
  // Selecting from code raises no change: nothing is converted.
  for (QComboBox* box : SettingsListBoxes()) box->setCurrentIndex(0);
  StoreUnitBoxes(FBackUnitsNeu);
}

void TForm1::DiameterOrAreaChange(QComboBox* choice, QComboBox* sizeBox, QLineEdit* field)
{
  const fenwold::SizeSwitchResult result =
      fenwold::SwitchDiameterOrArea(choice->currentText().toStdString(), field->text().toStdString(), FAnzNachkomma);
  // Picking the quantity the size already has would turn a diameter into the
  // diameter of a circle of that area: leave the size as it is.
  if (sizeBox->count() > 0 && sizeBox->itemText(0).toStdString() == result.sizeUnits[0]) return;

  const int index = sizeBox->currentIndex();
  FUnitChangeAuto = true;
  pagerows::SetUnits(sizeBox, result.sizeUnits);
  field->setText(QString::fromStdString(result.fieldText));
  sizeBox->setCurrentIndex(index);
  FBackUnitsNeu[sizeBox->objectName()] = sizeBox->currentText();
  FUnitChangeAuto = false;
}
