// The shape of a page description: the quantities, the rows of inputs and
// results and the page that holds them (the rows themselves are in
// vacuum/PageTables.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings/SettingsRecord.h"
#include "vacuum/CalcTypes.h"
#include "vacuum/UnitConversions.h"

namespace fenwold::calc {

// The pages by calculation number (FAktBerArt, the entry of CB_BerArten).
// kPages (vacuum/PageTables.h) lists them in this order and counts them.
enum class PageId : std::int32_t { Evak = 1, Durch, Kraft, SV, Schl, Anz, Halt, SchlVert, DrSchl };

// The kind of quantity a row holds; it decides the unit box's entries and the
// unit-change function.
enum class Quantity {
  None,  // no unit box (a fixed unit label or none)
  Mass,
  Pressure,
  Accel,
  Flow,
  Volume,
  Area,
  SmallLength,
  VacuumHoseLength,
  AirHoseLength,
  Force,
  CupSize,  // a small length while its choice shows "Ø", an area otherwise
};

// The entries a unit box of that quantity lists (for a cup size: the
// diameters, which the box lists at start).
constexpr std::span<const std::string_view> UnitsOf(Quantity quantity)
{
  switch (quantity) {
    case Quantity::Mass:
      return kMassUnits;
    case Quantity::Pressure:
      return kPressureUnits;
    case Quantity::Accel:
      return kAccelUnits;
    case Quantity::Flow:
      return kFlowUnits;
    case Quantity::Volume:
      return kVolumeUnits;
    case Quantity::Area:
      return kAreaUnits;
    case Quantity::SmallLength:
    case Quantity::CupSize:
      return kSmallLengthUnits;
    case Quantity::VacuumHoseLength:
      return kVacuumHoseLengthUnits;
    case Quantity::AirHoseLength:
      return kAirHoseLengthUnits;
    case Quantity::Force:
      return kForceUnits;
    case Quantity::None:
      break;
  }
  return {};
}

// True when the unit is one a box of that quantity can show.
constexpr bool OffersUnit(Quantity quantity, std::string_view unit)
{
  for (std::string_view u : UnitsOf(quantity))
    if (u == unit) return true;
  if (quantity == Quantity::CupSize)
    for (std::string_view u : kAreaUnits)
      if (u == unit) return true;
  return false;
}

inline constexpr std::int32_t kNoSlot = -1;
inline constexpr std::int32_t kNoImperial = -1;

// One input of a page.
struct InputRow {
  std::string_view name;         // stable English short name ("flow")
  std::string_view label;        // object name of its label
  std::string_view labelKey;     // German key of the caption; empty: it follows a choice of the page
  std::string_view field;        // object name of the edit field
  std::string_view defaultText;  // the field's text at start
  std::string_view hintKey;      // German key of the hint; empty: no hint
  std::string_view unitBox;      // object name of the unit box; empty: none
  Quantity quantity = Quantity::None;
  std::string_view fixedUnit;                // symbol of a fixed unit (no box): "s", "m/s", or empty
  std::int32_t imperialIndex = kNoImperial;  // list index the imperial default selects
  std::int32_t settingsSlot = kNoSlot;       // place of the unit box in the settings units line
  std::int32_t validityPosition = 0;         // place in the page's validity code
  std::string_view sizeChoiceBox = {};       // diameter-or-area choice box governing the unit box
  std::int32_t sizeChoiceSlot = kNoSlot;     // its place in the settings units line
  std::string_view unitLabel = {};           // object name of a fixed unit's label; empty: none
  std::string_view unitLabelKey = {};        // German key of its text ("Sek.", "µ", "Stck.")
};

// What a result's unit box does when the user picks another unit.
enum class ResultUnitChange {
  Convert,      // the shown number is converted
  Recalculate,  // the calculation runs again (forces are computed in newtons)
  Linked,       // the page's other result boxes follow it
};

// One result of a page (a read-only field).
struct ResultRow {
  std::string_view name;
  std::string_view label;
  std::string_view labelKey;
  std::string_view field;
  std::string_view unitBox;
  Quantity quantity = Quantity::None;
  std::string_view fixedUnit;
  std::int32_t imperialIndex = kNoImperial;
  std::int32_t settingsSlot = kNoSlot;
  std::string_view unitLabel = {};
  std::string_view unitLabelKey = {};
  ResultUnitChange unitChange = ResultUnitChange::Convert;
};

struct PageDescription {
  PageId id;
  std::string_view name;  // stable English name ("evacuation-time")
  std::string_view tab;   // object name of its tab
  std::span<const InputRow> inputs;
  std::span<const ResultRow> results;
  std::string_view inputBox;  // object names of its two group boxes
  std::string_view resultBox;
};

namespace ub = fenwold::unit_box;
constexpr std::int32_t Slot(ub::Index index)
{
  return static_cast<std::int32_t>(index);
}

}  // namespace fenwold::calc
