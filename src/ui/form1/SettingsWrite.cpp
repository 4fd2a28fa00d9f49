// Writing the settings file at close. The file is rebuilt from the window's
// state and replaces the previous one in one step: a crash or a full disk
// during the write leaves the old file whole. A failed write is passed over.
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSaveFile>

#include "CalcUnit.h"
#include "Platform.h"
#include "settings/SettingsWriter.h"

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

void TForm1::WriteSettings()
{
  const std::string text = fenwold::WriteSettingsText(SettingsToWrite());
  // Read from one place, possibly written to another (a read-only copy of
  // the program writes into the user's configuration folder).
  const QString path = platform::SettingsWritePath().trimmed();
  if (path.isEmpty()) return;
  // A file the user made read-only stays as it is.
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isWritable()) return;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    file.cancelWriting();
    return;
  }
  file.commit();
}
