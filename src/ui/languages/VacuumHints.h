// The hints of the calculator's four relative vacuum inputs, whose valid range
// depends on the unit system: they follow the options page's default unit
// system; under mixed units they keep the hint of the last language change
// made under metric or imperial (none before the first).
//
// The window owns one VacuumHints and keeps its prescribed names reachable
// (TForm1::FVacuumHint, TForm1::ShowVacuumHints()). It reaches the window only
// through VacuumHintsHost.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "units/UnitSystems.h"

class QLineEdit;

// What the vacuum hints need of the window.
class VacuumHintsHost {
 public:
  virtual int Language() const = 0;
  // The options page's buttons and the four inputs exist once the late pages
  // are built.
  virtual UnitSystemButtons OptionButtons() const = 0;
  virtual std::array<QLineEdit*, 4> VacuumInputs() const = 0;
  virtual bool LatePagesBuilt() const = 0;
  virtual void OnLatePages(std::function<void()> step) = 0;

 protected:
  ~VacuumHintsHost() = default;
};

class VacuumHints {
 public:
  explicit VacuumHints(VacuumHintsHost& host) : m_host(host) {}

  // The hint last given to the four, empty before the first.
  QString FVacuumHint;

  // Sets the hints for the options page's default unit system in the window's
  // language; waits for the late pages if they are not built yet.
  void ShowVacuumHints();

 private:
  VacuumHintsHost& m_host;
};
