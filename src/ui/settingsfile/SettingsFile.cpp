#include "settingsfile/SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>
#include <type_traits>
#include <variant>

#include "Platform.h"
#include "form1/SettingsSupport.h"
#include "settings/SettingsReader.h"
#include "settings/SettingsWriter.h"

namespace {

// The whole file, or nothing when it is missing or cannot be read.
QByteArray fileBytes(const QString& path)
{
  if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace

SettingsFile::SettingsFile(SettingsTarget& target, QObject* owner) : Timer_INI(CreateTimerINI(owner)), m_target(target)
{
}

QTimer* SettingsFile::CreateTimerINI(QObject* owner)
{
  auto* timer = new QTimer(owner);
  timer->setObjectName(QStringLiteral("Timer_INI"));
  timer->setSingleShot(true);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [this] { Timer_INITimer(); });
  return timer;
}

void SettingsFile::ReadSettings()
{
  FINIFilename = FINIFilename.trimmed();
  const fenwold::SettingsFile file =
      fenwold::ReadSettingsLines(fileBytes(FINIFilename).toStdString(), settings_ui::Catalogue());
  // Fewer than two lines: as if there were no file.
  if (!file.fileRead) return;

  // Each line in the order it stands: a block found twice counts twice, and a
  // unit system read before the units is applied before them.
  for (const fenwold::SettingsLine& line : file.lines) {
    std::visit(
        [this](const auto& read) {
          using T = std::decay_t<decltype(read)>;
          if constexpr (std::is_same_v<T, fenwold::SettingsWindowLine>) m_target.ReadWindowLine(read);
          if constexpr (std::is_same_v<T, fenwold::SettingsWidthsLine>) m_target.ReadWidthsLine(read);
          if constexpr (std::is_same_v<T, fenwold::SettingsUnitsRead>) m_target.ReadUnitsLine(read.line);
          if constexpr (std::is_same_v<T, fenwold::SettingsFavoriteRead>) m_target.ReadFavoriteLine(read.entry);
          if constexpr (std::is_same_v<T, fenwold::SettingsCurrentLine>) m_target.ReadCurrentLine(read);
          if constexpr (std::is_same_v<T, fenwold::SettingsUnitSystemRead>) m_target.ReadUnitSystemLine(read.system);
        },
        line);
  }
  m_target.SettingsApplied();
  Timer_INI->start();
}

void SettingsFile::Timer_INITimer()
{
  Timer_INI->stop();
  m_target.StartUpEnded();
}

// The file is rebuilt from the window's state and replaces the previous one
// in one step: a crash or a full disk during the write leaves the old file whole.
void SettingsFile::WriteSettings()
{
  const std::string text = fenwold::WriteSettingsText(m_target.SettingsToWrite());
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
