// What the close writes into the settings file (settingsfile/SettingsFile.h
// writes it): the window's state as the file's record.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "CalcUnit.h"
#include "Platform.h"

fenwold::SettingsRecord TForm1::SettingsToWrite() const
{
  fenwold::SettingsRecord record;
  const QPoint frame = platform::WindowFramePosition(this);
  record.window = fenwold::SettingsWindowLine{frame.y(), frame.x(), FSprache, FMode, FAnzNachkomma};

  fenwold::SettingsWidthsLine widths{};
  // The result fields of the widths line, in the order of fenwold::width_field.
  const std::array<QLineEdit*, fenwold::width_field::Count> fields{
      Ed_Startwert, Ed_DurchResHorzD, Ed_EvakResult, Ed_KraftResHorz, Ed_SVResult, Ed_SchlResult, Ed_SchlVertResDurch,
  };
  for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = fields[i]->width();
  record.widths = widths;

  fenwold::SettingsUnitsLine units;
  const auto boxes = SettingsListBoxes();
  for (std::size_t i = 0; i < units.boxIndex.size(); ++i) units.boxIndex[i] = boxes[i]->currentIndex();
  // The value the start-up read: nothing during the run changes it.
  units.vakErzeuger = FINIVakErzeuger;
  record.units = units;

  m_converter.StoreSettings(record, FAktBerArt);

  if (RB_CalcImperial->isChecked()) record.unitSystem = fenwold::SettingsUnitSystem::Imperial;
  if (RB_CalcMetric->isChecked()) record.unitSystem = fenwold::SettingsUnitSystem::Metric;
  if (RB_CalcMixed->isChecked()) record.unitSystem = fenwold::SettingsUnitSystem::Mixed;
  return record;
}
