// The calculator's unit systems as data: which unit texts are imperial, the
// 36 unit boxes, the default entries per system, and for the switch between
// metric and imperial which unit each box leaves, where it goes and how the
// number in its field is converted.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "vacuum/PageDescriptions.h"

namespace fenwold {

// The unit-system code: 0 metric, 1 imperial, 2 mixed (also its value in the
// settings file).
enum class CalcUnitSystem : std::int32_t { Metric = 0, Imperial = 1, Mixed = 2 };

// The ten imperial unit texts; every other unit text counts as metric.
std::span<const std::string_view> ImperialUnitNames();
bool IsImperialUnit(std::string_view unit);

// Every list box of the calculator whose choice is kept, by control name: the
// 36 unit boxes and the two diameter-or-area choices, in the order of the
// settings file's units line, as the page descriptions place them.
inline constexpr std::array<std::string_view, 38> kCalcListBoxNames = calc::SettingsListBoxes();

// Stored settings files rely on this order: it must never change.
static_assert(kCalcListBoxNames ==
              std::array<std::string_view, 38>{
                  "CB_EvakInputVerm",    "CB_EvakInputVol",    "CB_EvakInputDruck",  "CB_KraftInputFl",
                  "CB_KraftInputSize",   "CB_KraftInputDruck", "CB_KraftRes1",       "CB_KraftRes2",
                  "CB_SVInputVol",       "CB_SVInputVak",      "CB_SVResUnit",       "CB_SchlInputLng",
                  "CB_SchlInputVerm",    "CB_SchlResultDurch", "CB_DurchInputMasse", "CB_DurchInputDruck",
                  "CB_DurchInputBesch",  "CB_DurchResHorzD",   "CB_DurchResVertD",   "CB_DurchResHorzFl",
                  "CB_DurchResVertFl",   "CB_AnzInputMasse",   "CB_AnzInputSizeDFl", "CB_AnzInputSize",
                  "CB_AnzInputDruck",    "CB_AnzInputBesch",   "CB_HaltInputMasse",  "CB_HaltInputBesch",
                  "CB_HaltRes1",         "CB_HaltRes2",        "CB_HaltRes3",        "CB_SchlVertInputDurch",
                  "CB_SchlVertResDurch", "CB_DrSchlInputVerm", "CB_DrSchlInputBar1", "CB_DrSchlInputBar2",
                  "CB_DrSchlInputLng",   "CB_DrSchlResDurchm",
              });

// The two diameter-or-area choices among them.
constexpr bool IsSizeChoiceBox(std::string_view name)
{
  return name == "CB_KraftInputFl" || name == "CB_AnzInputSizeDFl";
}

// The 36 unit boxes of the calculator by control name (the list above without
// the two choices), in the order of the record that remembers their units
// (its fields are the names without "CB_").
std::span<const std::string_view> CalcUnitBoxNames();

// List index of the imperial unit in each group of boxes; the metric default
// is always index 0.
inline constexpr std::int32_t FUnitGrpMasseImp = 2;    // "lbs"
inline constexpr std::int32_t FUnitGrpDruckImp = 2;    // "inHg"
inline constexpr std::int32_t FUnitGrpBeschImp = 1;    // "ft/s²"
inline constexpr std::int32_t FUnitGrpLngKlImp = 1;    // "in"
inline constexpr std::int32_t FUnitGrpFlaecheImp = 1;  // "in²" ("in" while a size box lists diameters)
inline constexpr std::int32_t FUnitGrpSASizeImp = 1;   // "in" or "in²"
inline constexpr std::int32_t FUnitGrpVermImp = 2;     // "CFM"
inline constexpr std::int32_t FUnitGrpVolImp = 3;      // "gal"
inline constexpr std::int32_t FUnitGrpKraftImp = 1;    // "lbf"
inline constexpr std::int32_t FUnitGrpLngGrImp = 2;    // "ft"

// The 29 boxes that take the default unit of a system (the hose-distribution
// and compressed-air-hose boxes keep theirs).
struct DefaultUnitBox {
  std::string_view unitBox;
  std::int32_t imperialIndex;
};
std::span<const DefaultUnitBox> DefaultUnitBoxes();

// One unit a box leaves on a switch to `target`, the unit it takes, and how
// the number of its field is converted: ResultText(decimals, convert(x)).
// Boxes of result fields have no field and no conversion (the calculations
// write their results in the new unit).
struct UnitSwitchStep {
  std::string_view unitBox;
  std::string_view field;  // empty for a result unit box
  CalcUnitSystem target;
  std::string_view from;
  std::string_view to;
  double (*convert)(double);  // nullptr for a result unit box
  std::int32_t decimals;
};

// All steps in switch order: box by box, and within a box in the order the
// units are tried. A unit no step names stays as it is.
std::span<const UnitSwitchStep> UnitSwitchSteps();

// Boxes that have no step of their own but switch together with a leader box
// (the four result boxes of the suction-cup-diameter page show one system).
struct UnitSwitchFollower {
  std::string_view leader;
  std::string_view unitBox;
  std::string_view metricUnit;
  std::string_view imperialUnit;
};
std::span<const UnitSwitchFollower> UnitSwitchFollowers();

}  // namespace fenwold
