// One description per calculation page: for every input and result a row that
// names its controls, its texts and its units. The window, the settings file,
// the unit-system tables and the command-line program all read these rows, so
// one input is described in one place.
//
// Each page has an enum of its inputs and one of its results; a row's
// position in its page's array is its enum value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "settings/SettingsRecord.h"
#include "vacuum/CalcSchlVert.h"
#include "vacuum/CalcTypes.h"
#include "vacuum/UnitConversions.h"

namespace fenwold::calc {

// The pages by calculation number (FAktBerArt, the entry of CB_BerArten).
enum class PageId : std::int32_t { Evak = 1, Durch, Kraft, SV, Schl, Anz, Halt, SchlVert, DrSchl };
inline constexpr std::int32_t kPageCount = 9;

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

// The rows, one line group per row, kept in table layout.
// clang-format off

// ---- Evacuation time ------------------------------------------------------
enum class EvakIn { Flow, Volume, Vacuum };
enum class EvakOut { Time };
inline constexpr InputRow kEvakInputs[] = {
    {"flow", "Lab_EvakInputSaugverm", "Saugvermögen Vakuumerzeuger:", "Ed_EvakInputVerm", "0", "Werte > 0",
     "CB_EvakInputVerm", Quantity::Flow, {}, 2, Slot(ub::EvakInputVerm), 1},
    {"volume", "Lab_EvakInputVol", "Zu evakuierendes Volumen:", "Ed_EvakInputVol", "0", "Werte > 0",
     "CB_EvakInputVol", Quantity::Volume, {}, 3, Slot(ub::EvakInputVol), 2},
    {"vacuum", "Lab_EvakInputVak", "Zu erreichendes Vakuum (relativ):", "Ed_EvakInputVak", "-0,6",
     "Werte von -0,1 bis -0,98", "CB_EvakInputDruck", Quantity::Pressure, {}, 2, Slot(ub::EvakInputDruck), 0},
};
inline constexpr ResultRow kEvakResults[] = {
    {"time", "Lab_EvakResult", "Evakuierungszeit:", "Ed_EvakResult", {}, Quantity::None, "s", kNoImperial, kNoSlot,
     "Lab_EvakResSek", "Sek."},
};

// ---- Suction cup diameter -------------------------------------------------
enum class DurchIn { Mass, Safety, Cups, Friction, Vacuum, Acceleration };
enum class DurchOut { HorizontalDiameter, HorizontalArea, VerticalDiameter, VerticalArea };
inline constexpr InputRow kDurchInputs[] = {
    {"mass", "Lab_DurchInputMasse", "Masse des Werkstücks:", "Ed_DurchInputMasse", "0", "Werte > 0",
     "CB_DurchInputMasse", Quantity::Mass, {}, 2, Slot(ub::DurchInputMasse), 2},
    {"safety", "Lab_DurchInputSich", "Sich.faktor:", "Ed_DurchInputSich", "2", "Werte > 0", {}, Quantity::None, {},
     kNoImperial, kNoSlot, 3},
    {"cups", "Lab_DurchInputAnz", "Anzahl Sauggreifer:", "Ed_DurchInputAnz", "1", "Ganzzahlen > 0", {},
     Quantity::None, {}, kNoImperial, kNoSlot, 1, {}, kNoSlot, "Lab_DurchInputStck", "Stck."},
    {"friction", "Lab_DurchInputReib", "Reib.koeff.:", "Ed_DurchInputReib", "0,5", "Werte von 0,1 bis 1", {},
     Quantity::None, {}, kNoImperial, kNoSlot, 4, {}, kNoSlot, "Lab_DurchInputReibUnit", "µ"},
    {"vacuum", "Lab_DurchInputDruck", "Unterdruck (relativ):", "Ed_DurchInputDruck", "-0,6",
     "Werte von -0,1 bis -0,98", "CB_DurchInputDruck", Quantity::Pressure, {}, 2, Slot(ub::DurchInputDruck), 0},
    {"acceleration", "Lab_DurchInputBesch", "Beschl.:", "Ed_DurchInputBesch", "1", "Werte > 0", "CB_DurchInputBesch",
     Quantity::Accel, {}, 1, Slot(ub::DurchInputBesch), 5},
};
inline constexpr ResultRow kDurchResults[] = {
    {"horizontal-diameter", "Lab_DurchResHorD", "Ø:", "Ed_DurchResHorzD", "CB_DurchResHorzD", Quantity::SmallLength,
     {}, 1, Slot(ub::DurchResHorzD), {}, {}, ResultUnitChange::Linked},
    {"horizontal-area", "Lab_DurchResHorFl", "Fläche:", "Ed_DurchResHorzFl", "CB_DurchResHorzFl", Quantity::Area, {},
     1, Slot(ub::DurchResHorzFl), {}, {}, ResultUnitChange::Linked},
    {"vertical-diameter", "Lab_DurchResVertD", "Ø:", "Ed_DurchResVertD", "CB_DurchResVertD", Quantity::SmallLength,
     {}, 1, Slot(ub::DurchResVertD), {}, {}, ResultUnitChange::Linked},
    {"vertical-area", "Lab_DurchResVertFl", "Fläche:", "Ed_DurchResVertFl", "CB_DurchResVertFl", Quantity::Area, {},
     1, Slot(ub::DurchResVertFl), {}, {}, ResultUnitChange::Linked},
};

// ---- Suction force --------------------------------------------------------
enum class KraftIn { Size, Friction, Vacuum };
enum class KraftOut { Horizontal, Vertical };
inline constexpr InputRow kKraftInputs[] = {
    {"size", "Lab_KraftInputFl", "Saugergröße:", "Ed_KraftInputFl", "0", "Werte > 0", "CB_KraftInputSize",
     Quantity::CupSize, {}, 1, Slot(ub::KraftInputSize), 1, "CB_KraftInputFl", Slot(ub::KraftInputFl)},
    {"friction", "Lab_KraftInputReib", "Reibungskoeffizient:", "Ed_KraftInputReib", "0,5", "Werte von 0,1 bis 1", {},
     Quantity::None, {}, kNoImperial, kNoSlot, 2, {}, kNoSlot, "Lab_KraftInputReibUnit", "µ"},
    {"vacuum", "Lab_KraftInputDruck", "Unterdruck (relativ):", "Ed_KraftInputDruck", "-0,6",
     "Werte von -0,1 bis -0,98", "CB_KraftInputDruck", Quantity::Pressure, {}, 2, Slot(ub::KraftInputDruck), 0},
};
inline constexpr ResultRow kKraftResults[] = {
    {"horizontal", "Lab_KraftResHorz", "Bei horizontaler Anwendung:", "Ed_KraftResHorz", "CB_KraftRes1",
     Quantity::Force, {}, 1, Slot(ub::KraftRes1), {}, {}, ResultUnitChange::Recalculate},
    {"vertical", "Lab_KraftResVert", "Bei vertikaler Anwendung:", "Ed_KraftResVert", "CB_KraftRes2", Quantity::Force,
     {}, 1, Slot(ub::KraftRes2), {}, {}, ResultUnitChange::Recalculate},
};

// ---- Suction capacity -----------------------------------------------------
enum class SVIn { Time, Volume, Vacuum };
enum class SVOut { Capacity };
inline constexpr InputRow kSVInputs[] = {
    {"time", "Lab_SVInputEvak", "Evakuierungszeit:", "Ed_SVInputEvak", "0", "Werte > 0", {}, Quantity::None, "s",
     kNoImperial, kNoSlot, 2, {}, kNoSlot, "Lab_SVInputSek", "Sek."},
    {"volume", "Lab_SVInputVol", "Zu evakuierendes Volumen:", "Ed_SVInputVol", "0", "Werte > 0", "CB_SVInputVol",
     Quantity::Volume, {}, 3, Slot(ub::SVInputVol), 1},
    {"vacuum", "Lab_SVInputVak", "Zu erreichendes Vakuum (relativ):", "Ed_SVInputVak", "-0,6",
     "Werte von -0,1 bis -0,98", "CB_SVInputVak", Quantity::Pressure, {}, 2, Slot(ub::SVInputVak), 0},
};
inline constexpr ResultRow kSVResults[] = {
    {"capacity", "Lab_SVResult", "Saugvermögen:", "Ed_SVResult", "CB_SVResUnit", Quantity::Flow, {}, 2,
     Slot(ub::SVResUnit)},
};

// ---- Vacuum hose diameter -------------------------------------------------
enum class SchlIn { Length, Flow, Velocity };
enum class SchlOut { Diameter };
inline constexpr InputRow kSchlInputs[] = {
    {"length", "Lab_SchlInputLng", "Gewünschte Schlauchlänge:", "Ed_SchlInputLng", "0", "Werte > 0",
     "CB_SchlInputLng", Quantity::VacuumHoseLength, {}, 2, Slot(ub::SchlInputLng), 1},
    {"flow", "Lab_SchlInputVerm", "Saugvermögen:", "Ed_SchlInputVerm", "0", "Werte > 0", "CB_SchlInputVerm",
     Quantity::Flow, {}, 2, Slot(ub::SchlInputVerm), 2},
    {"velocity", "Lab_SchlInputGeschw", "Strömungsgeschwindigkeit:", "Ed_SchlInputGeschw", "60", "Werte > 0", {},
     Quantity::None, "m/s", kNoImperial, kNoSlot, 0, {}, kNoSlot, "Lab_SchlInputGeschwUnit", "m/s"},
};
inline constexpr ResultRow kSchlResults[] = {
    {"diameter", "Lab_SchlResult", "Schlauchinnendurchmesser (min.):", "Ed_SchlResult", "CB_SchlResultDurch",
     Quantity::SmallLength, {}, 1, Slot(ub::SchlResultDurch)},
};

// ---- Number of suction cups -----------------------------------------------
enum class AnzIn { Mass, Safety, Size, Friction, Vacuum, Acceleration };
enum class AnzOut { Horizontal, Vertical };
inline constexpr InputRow kAnzInputs[] = {
    {"mass", "Lab_AnzInputMasse", "Masse des Werkstücks:", "Ed_AnzInputMasse", "0", {}, "CB_AnzInputMasse",
     Quantity::Mass, {}, 2, Slot(ub::AnzInputMasse), 2},
    {"safety", "Lab_AnzInputSich", "Sich.faktor:", "Ed_AnzInputSich", "2", {}, {}, Quantity::None, {}, kNoImperial,
     kNoSlot, 3},
    {"size", "Lab_AnzInputSize", "Saugergröße:", "Ed_AnzInputSize", "", {}, "CB_AnzInputSize", Quantity::CupSize, {},
     1, Slot(ub::AnzInputSize), 1, "CB_AnzInputSizeDFl", Slot(ub::AnzInputSizeDFl)},
    {"friction", "Lab_AnzInputReib", "Reib.koeff.:", "Ed_AnzInputReib", "0,5", {}, {}, Quantity::None, {},
     kNoImperial, kNoSlot, 4, {}, kNoSlot, "Lab_AnzInputReibUnit", "µ"},
    {"vacuum", "Lab_AnzInputDruck", "Unterdruck (relativ):", "Ed_AnzInputDruck", "-0,6", {}, "CB_AnzInputDruck",
     Quantity::Pressure, {}, 2, Slot(ub::AnzInputDruck), 0},
    {"acceleration", "Lab_AnzInputBesch", "Beschl.:", "Ed_AnzInputBesch", "1", {}, "CB_AnzInputBesch",
     Quantity::Accel, {}, 1, Slot(ub::AnzInputBesch), 5},
};
inline constexpr ResultRow kAnzResults[] = {
    {"horizontal", "Lab_AnzResHorz", "Bei horizontaler Krafteinleitung:", "Ed_AnzResHorz", {}, Quantity::None, {},
     kNoImperial, kNoSlot, "Lab_AnzResHorzStck", "Stck."},
    {"vertical", "Lab_AnzResVert", "Bei vertikaler Krafteinleitung:", "Ed_AnzResVert", {}, Quantity::None, {},
     kNoImperial, kNoSlot, "Lab_AnzResVertStck", "Stck."},
};

// ---- Theoretical holding force --------------------------------------------
enum class HaltIn { Mass, Acceleration, Friction, Safety };
enum class HaltOut { Case1, Case2, Case3 };
inline constexpr InputRow kHaltInputs[] = {
    {"mass", "Lab_HaltInputMasse", "Masse des Werkstücks:", "Ed_HaltInputMasse", "0", "Werte > 0",
     "CB_HaltInputMasse", Quantity::Mass, {}, 2, Slot(ub::HaltInputMasse), 0},
    {"acceleration", "Lab_HaltInputBeschl", "Beschl.:", "Ed_HaltInputBesch", "1", "Werte > 0", "CB_HaltInputBesch",
     Quantity::Accel, {}, 1, Slot(ub::HaltInputBesch), 3},
    {"friction", "Lab_HaltInputReib", "Reib.koeff.:", "Ed_HaltInputReib", "0,5", "Werte von 0,1 bis 1", {},
     Quantity::None, {}, kNoImperial, kNoSlot, 2, {}, kNoSlot, "Lab_HaltInputReibUnit", "µ"},
    {"safety", "Lab_HaltInputSich", "Sich.faktor:", "Ed_HaltInputSich", "2", "Werte > 0", {}, Quantity::None, {},
     kNoImperial, kNoSlot, 1},
};
inline constexpr ResultRow kHaltResults[] = {
    {"case1", "Lab_HaltRes1", "Haltekraft:", "Ed_HaltRes1", "CB_HaltRes1", Quantity::Force, {}, 1,
     Slot(ub::HaltRes1), {}, {}, ResultUnitChange::Recalculate},
    {"case2", "Lab_HaltRes2", "Haltekraft:", "Ed_HaltRes2", "CB_HaltRes2", Quantity::Force, {}, 1,
     Slot(ub::HaltRes2), {}, {}, ResultUnitChange::Recalculate},
    {"case3", "Lab_HaltRes3", "Haltekraft:", "Ed_HaltRes3", "CB_HaltRes3", Quantity::Force, {}, 1,
     Slot(ub::HaltRes3), {}, {}, ResultUnitChange::Recalculate},
};

// ---- Hose distribution ----------------------------------------------------
// The captions of the diameter rows follow the direction (SchlVertLayoutFor).
enum class SchlVertIn { Diameter, Count };
enum class SchlVertOut { Diameter };
inline constexpr InputRow kSchlVertInputs[] = {
    {"diameter", "Lab_SchlVertInputDurch", {}, "Ed_SchlVertInputDurch", "0", "Werte > 0", "CB_SchlVertInputDurch",
     Quantity::SmallLength, {}, kNoImperial, Slot(ub::SchlVertInputDurch), 0},
    {"count", "Lab_SchlVertInputAnz", "Anzahl Nebenschläuche:", "Ed_SchlVertInputAnz", "0", "Ganzzahlen > 0", {},
     Quantity::None, {}, kNoImperial, kNoSlot, 1, {}, kNoSlot, "Lab_SchlVertInputAnzStck", "Stck."},
};
inline constexpr ResultRow kSchlVertResults[] = {
    {"other-diameter", "Lab_SchlVertResult", {}, "Ed_SchlVertResDurch", "CB_SchlVertResDurch", Quantity::SmallLength, {},
     kNoImperial, Slot(ub::SchlVertResDurch)},
};

// ---- Compressed-air hose --------------------------------------------------
enum class DrSchlIn { Flow, RequiredPressure, SystemPressure, Length };
enum class DrSchlOut { Diameter };
inline constexpr InputRow kDrSchlInputs[] = {
    {"flow", "Lab_DrSchlInputVerm", "Volumenstrom (Vakuum-Erzeuger):", "Ed_DrSchlInputVerm", "0", {},
     "CB_DrSchlInputVerm", Quantity::Flow, {}, kNoImperial, Slot(ub::DrSchlInputVerm), 0},
    {"required-pressure", "Lab_DrSchlInputDruckErz", "Gewünschter Druck am Vakuum-Erzeuger:",
     "Ed_DrSchlInputDruckErz", "0", {}, "CB_DrSchlInputBar1", Quantity::Pressure, {}, kNoImperial,
     Slot(ub::DrSchlInputBar1), 1},
    {"system-pressure", "Lab_DrSchlInputDruckKomp", "Systemdruck (Kompressor):", "Ed_DrSchlInputDruckKomp", "0", {},
     "CB_DrSchlInputBar2", Quantity::Pressure, {}, kNoImperial, Slot(ub::DrSchlInputBar2), 2},
    {"length", "Lab_DrSchlInputLng", "Schlauchlänge:", "Ed_DrSchlInputLng", "0", {}, "CB_DrSchlInputLng",
     Quantity::AirHoseLength, {}, kNoImperial, Slot(ub::DrSchlInputLng), 3},
};
inline constexpr ResultRow kDrSchlResults[] = {
    {"diameter", "Lab_DrSchlResDurchm", "Schlauchinnendurchmesser (min.):", "Ed_DrSchlResDurchm",
     "CB_DrSchlResDurchm", Quantity::SmallLength, {}, kNoImperial, Slot(ub::DrSchlResDurchm)},
};

// clang-format on

// All nine, in calculation-number order.
inline constexpr std::array<PageDescription, kPageCount> kPages{{
    {PageId::Evak, "evacuation-time", "TS_Evak", kEvakInputs, kEvakResults, "GB_EvakInput", "GB_EvakResult"},
    {PageId::Durch, "cup-diameter", "TS_Durchmesser", kDurchInputs, kDurchResults, "GB_DurchInput", "GB_DurchResult"},
    {PageId::Kraft, "suction-force", "TS_Saugkraft", kKraftInputs, kKraftResults, "GB_KraftInput", "GB_KraftResult"},
    {PageId::SV, "suction-capacity", "TS_Saugverm", kSVInputs, kSVResults, "GB_SVInput", "GB_SVResult"},
    {PageId::Schl, "hose-diameter", "TS_Schlauch", kSchlInputs, kSchlResults, "GB_SchlInput", "GB_SchlResult"},
    {PageId::Anz, "cup-count", "TS_AnzahlSauger", kAnzInputs, kAnzResults, "GB_AnzInput", "GB_AnzResult"},
    {PageId::Halt, "holding-force", "TS_Haltekraft", kHaltInputs, kHaltResults, "GB_HaltInput", "GB_HaltResult"},
    {PageId::SchlVert, "hose-distribution", "TS_SchlauchVert", kSchlVertInputs, kSchlVertResults, "GB_SchlVertInput",
     "GB_SchlVertResult"},
    {PageId::DrSchl, "compressed-air-hose", "TS_Druckschlauch", kDrSchlInputs, kDrSchlResults, "GB_DrschlInput",
     "GB_DrschlResult"},
}};

constexpr const PageDescription& Page(PageId id)
{
  return kPages[static_cast<std::size_t>(id) - 1];
}

// The row whose unit box (or, for inputs, whose diameter-or-area choice) has
// that object name; none when none has.
// Copies, not pointers: compilers with the sanitizers on do not take the
// address of a table row as a constant, and the checks below run at compile time.
constexpr std::optional<InputRow> InputWithUnitBox(std::string_view box)
{
  for (const PageDescription& page : kPages)
    for (const InputRow& row : page.inputs)
      if (!row.unitBox.empty() && row.unitBox == box) return row;
  return std::nullopt;
}
constexpr std::optional<ResultRow> ResultWithUnitBox(std::string_view box)
{
  for (const PageDescription& page : kPages)
    for (const ResultRow& row : page.results)
      if (!row.unitBox.empty() && row.unitBox == box) return row;
  return std::nullopt;
}

// The calculator's list boxes whose choice the settings file keeps (the unit
// boxes and the two diameter-or-area choices), in the order of its units line:
// each row's settings slot says where its box stands.
inline constexpr std::size_t kSettingsListBoxCount = unit_box::Count;
constexpr std::array<std::string_view, kSettingsListBoxCount> SettingsListBoxes()
{
  std::array<std::string_view, kSettingsListBoxCount> boxes{};
  auto put = [&boxes](std::int32_t slot, std::string_view name) {
    if (slot != kNoSlot) boxes[static_cast<std::size_t>(slot)] = name;
  };
  for (const PageDescription& page : kPages) {
    for (const InputRow& row : page.inputs) {
      put(row.settingsSlot, row.unitBox);
      put(row.sizeChoiceSlot, row.sizeChoiceBox);
    }
    for (const ResultRow& row : page.results) put(row.settingsSlot, row.unitBox);
  }
  return boxes;
}

// ---- Running a page from its rows ----------------------------------------
inline constexpr std::size_t kMaxInputs = 6;
inline constexpr std::size_t kMaxResults = 4;

// What a page shows before a calculation: per input row its field text and
// its unit box text (empty without a box), per result row its unit box text.
struct PageTexts {
  std::array<std::string, kMaxInputs> inputText;
  std::array<std::string, kMaxInputs> inputUnit;
  std::array<std::string, kMaxResults> resultUnit;
  SchlVertDirection direction = SchlVertDirection::MainToBranch;  // hose distribution only
};

// What the page then shows: stopped (an input was blank, nothing changes), or
// per input row whether it is valid and per result row its field.
struct PageOutcome {
  bool stopped = false;
  // False when the calculation gave no validity for each input: the fields
  // keep their colours.
  bool marked = false;
  std::array<bool, kMaxInputs> valid{};
  std::array<ResultField, kMaxResults> results;
  // Vacuum hose diameter only: the generator kind that goes with the velocity.
  std::optional<std::int32_t> generator;
};

PageOutcome RunPage(PageId id, const PageTexts& texts, std::int32_t decimals);

// The unit texts a page starts with: each box's first entry.
PageTexts DefaultUnits(PageId id);

// A field's number converted from one unit to another as a unit box of that
// quantity converts it (a cup size by its diameter-or-area choice); the text
// stays as it is where the quantity has no conversion.
std::string ConvertQuantityText(Quantity quantity, std::string_view sizeChoice, std::string_view oldUnit,
                                std::string_view newUnit, std::string_view text, std::int32_t decimals);

}  // namespace fenwold::calc
