// The unit boxes of the vacuum calculator: one change handler for all of them,
// the remembered units, the diameter-or-area switch and the start-up choice
// of the first entries.
#include <QComboBox>
#include <QLineEdit>

#include "form1/PageRows.h"
#include "pages/CalcPage.h"
#include "units/UnitSystems.h"
#include "vacuum/SizeUnitSwitch.h"
#include "vacuum/UnitSystemTable.h"

UnitTextConversion CupSizeConversion(const QComboBox* choice)
{
  return [choice](std::string_view from, std::string_view to, std::string_view text, std::int32_t decimals) {
    return fenwold::ConvertCupSizeText(choice->currentText().toStdString(), from, to, text, decimals);
  };
}

void UnitSystems::RegisterUnitBox(QComboBox* box, UnitBoxBinding binding)
{
  UnitBoxBindings.insert(box->objectName(), std::move(binding));
  QObject::connect(box, &QComboBox::activated, box, [this, box] { UnitBoxChange(box); });
}

void UnitSystems::UnitBoxChange(QComboBox* box)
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
                          binding.field->text().toStdString(), m_host.Decimals());
      binding.field->setText(QString::fromStdString(text));
    }
    if (binding.after) binding.after();
    FBackUnitsNeu[name] = box->currentText();
  }
  if (binding.sizeBox) FUnitChangeAuto = false;
}

std::array<QComboBox*, fenwold::unit_box::Count> UnitSystems::SettingsListBoxes() const
{
  std::array<QComboBox*, fenwold::unit_box::Count> boxes{};
  for (const pages::CalcPage* page : m_host.Pages()) page->PutSettingsBoxes(boxes);
  return boxes;
}

void UnitSystems::SelectFirstCalculatorUnits()
{
  if (!m_host.LatePagesBuilt()) return m_host.OnLatePages([this] { SelectFirstCalculatorUnits(); });
  // Selecting from code raises no change: nothing is converted.
  for (QComboBox* box : SettingsListBoxes()) box->setCurrentIndex(0);
  StoreUnitBoxes(FBackUnitsNeu);
}

void UnitSystems::DiameterOrAreaChange(QComboBox* choice, QComboBox* sizeBox, QLineEdit* field)
{
  const fenwold::SizeSwitchResult result = fenwold::SwitchDiameterOrArea(
      choice->currentText().toStdString(), field->text().toStdString(), m_host.Decimals());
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
