// The settings file: reading it at start-up and handing each line it took to
// the window in the order the lines stand, the flag that the start-up is
// applying it, the timer that finishes once the start-up has ended, and
// writing it whole at close (a failed write is passed over).
//
// The window owns one SettingsFile and keeps its prescribed names reachable
// (TForm1::FINIReadActive, FINIVakErzeuger, FINIFilename, Timer_INI,
// ReadSettings(), …). What a line means for the window is the window's
// (SettingsTarget).
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "settings/SettingsRecord.h"

class QObject;
class QTimer;

class SettingsTarget {
 public:
  virtual void ReadWindowLine(const fenwold::SettingsWindowLine& line) = 0;
  virtual void ReadWidthsLine(const fenwold::SettingsWidthsLine& line) = 0;
  virtual void ReadUnitsLine(const std::optional<fenwold::SettingsUnitsLine>& line) = 0;
  virtual void ReadFavoriteLine(const std::string& entry) = 0;
  virtual void ReadCurrentLine(const fenwold::SettingsCurrentLine& line) = 0;
  virtual void ReadUnitSystemLine(const std::optional<fenwold::SettingsUnitSystem>& system) = 0;
  // Every line is applied: what follows from them at once.
  virtual void SettingsApplied() = 0;
  // Timer_INI fired: the start-up has ended.
  virtual void StartUpEnded() = 0;
  // The state the close writes, as the file's record.
  virtual fenwold::SettingsRecord SettingsToWrite() const = 0;

 protected:
  ~SettingsTarget() = default;
};

class SettingsFile {
 public:
  // The timer belongs to owner.
  SettingsFile(SettingsTarget& target, QObject* owner);

  // ---- State ---------------------------------------------------------------
  QString FINIFilename;
  // The vacuum generator the units line named: nothing during the run changes it.
  int FINIVakErzeuger = 0;
  // The start-up is applying the settings file.
  bool FINIReadActive = false;
  // One-shot, 10 ms; started once the file is applied.
  QTimer* Timer_INI = nullptr;

  // Reads the file and applies it line by line; fewer than two lines count as no file.
  void ReadSettings();
  void Timer_INITimer();
  void WriteSettings();
  QTimer* CreateTimerINI(QObject* owner);

 private:
  SettingsTarget& m_target;
};
