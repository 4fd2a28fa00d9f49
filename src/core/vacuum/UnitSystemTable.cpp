/*
 * Holds the unit tables and hands them out as read-only spans. The tables refer to boxes, fields
 * and units by text, so compile-time functions compare them with the page descriptions, and a
 * disagreement stops the build instead of showing up as a switch that does nothing.
 * UnitSystemOfBoxes relies on the imperial names, DefaultUnitIndex on the default boxes, and
 * PlanUnitSystemSwitch on the steps and followers. The 36 unit boxes divide into 33 with steps of
 * their own and three followers. A change to a page row therefore often needs a matching change
 * here.
 */
#include "vacuum/UnitSystemTable.h"

#include <algorithm>

#include "vacuum/UnitConversions.h"

namespace fenwold {

namespace {

// Compared as whole texts, so "in" and "in²" each need an entry, and the spelling must equal the
// box entry exactly, superscripts included. An imperial unit that is not listed here would count
// as metric in UnitSystemOfBoxes.
constexpr std::string_view kImperialUnitNames[] = {
    "lbs", "in", "in²", "inHg", "inH2O", "ft/s²", "CFM", "gal", "ft", "lbf",
};

// Built at compile time by copying the settings list in its order and leaving out the size
// choices, so the two lists cannot drift apart.
constexpr auto kCalcUnitBoxNames = [] {
  // The 2 must equal the number of names IsSizeChoiceBox accepts: 38 - 2 = 36. If it accepted
  // fewer, the loop would write past the array, which a constant expression rejects at compile
  // time.
  std::array<std::string_view, kCalcListBoxNames.size() - 2> names{};
  std::size_t next = 0;
  for (std::string_view name : kCalcListBoxNames)
    if (!IsSizeChoiceBox(name)) names[next++] = name;
  return names;
}();

// The seven unit boxes not listed here, two CB_SchlVert and five CB_DrSchl ones, get no index from
// DefaultUnitIndex but still have switch steps, so a switch does change them. A default need not
// be the unit a switch selects: CB_SchlInputLng defaults to list entry 2, "ft", while its steps to
// imperial end at "in".
constexpr DefaultUnitBox kDefaultUnitBoxes[] = {
    {"CB_DurchInputMasse", FUnitGrpMasseImp},  {"CB_AnzInputMasse", FUnitGrpMasseImp},
    {"CB_HaltInputMasse", FUnitGrpMasseImp},   {"CB_DurchInputDruck", FUnitGrpDruckImp},
    {"CB_AnzInputDruck", FUnitGrpDruckImp},    {"CB_EvakInputDruck", FUnitGrpDruckImp},
    {"CB_KraftInputDruck", FUnitGrpDruckImp},  {"CB_SVInputVak", FUnitGrpDruckImp},
    {"CB_DurchInputBesch", FUnitGrpBeschImp},  {"CB_AnzInputBesch", FUnitGrpBeschImp},
    {"CB_HaltInputBesch", FUnitGrpBeschImp},   {"CB_DurchResHorzD", FUnitGrpLngKlImp},
    {"CB_DurchResVertD", FUnitGrpLngKlImp},    {"CB_SchlResultDurch", FUnitGrpLngKlImp},
    {"CB_DurchResHorzFl", FUnitGrpFlaecheImp}, {"CB_DurchResVertFl", FUnitGrpFlaecheImp},
    {"CB_KraftInputSize", FUnitGrpFlaecheImp}, {"CB_AnzInputSize", FUnitGrpSASizeImp},
    {"CB_EvakInputVerm", FUnitGrpVermImp},     {"CB_SchlInputVerm", FUnitGrpVermImp},
    {"CB_SVResUnit", FUnitGrpVermImp},         {"CB_EvakInputVol", FUnitGrpVolImp},
    {"CB_SVInputVol", FUnitGrpVolImp},         {"CB_HaltRes1", FUnitGrpKraftImp},
    {"CB_HaltRes2", FUnitGrpKraftImp},         {"CB_HaltRes3", FUnitGrpKraftImp},
    {"CB_KraftRes1", FUnitGrpKraftImp},        {"CB_KraftRes2", FUnitGrpKraftImp},
    {"CB_SchlInputLng", FUnitGrpLngGrImp},
};

constexpr CalcUnitSystem M = CalcUnitSystem::Metric;
constexpr CalcUnitSystem I = CalcUnitSystem::Imperial;

// Pressures of the evacuation-time, suction-force and suction-capacity pages
// keep 1 decimal, the others 3; the suction-capacity volume keeps 2, the
// evacuation-time volume 3. The vacuum-hose length goes to "in" but comes
// back to "m"; the compressed-air flow from m³/h uses the finer factor.
constexpr UnitSwitchStep kUnitSwitchSteps[] = {
    {"CB_EvakInputVerm", "Ed_EvakInputVerm", M, "CFM", "l/min", ConvCFMToLmin, 3},
    {"CB_EvakInputVerm", "Ed_EvakInputVerm", I, "l/min", "CFM", ConvLminToCFM, 3},
    {"CB_EvakInputVerm", "Ed_EvakInputVerm", I, "m³/h", "CFM", ConvM3hToCFM, 3},

    {"CB_EvakInputVol", "Ed_EvakInputVol", M, "gal", "cm³", ConvGalToCm3, 3},
    {"CB_EvakInputVol", "Ed_EvakInputVol", I, "cm³", "gal", ConvCm3ToGal, 3},
    {"CB_EvakInputVol", "Ed_EvakInputVol", I, "l", "gal", ConvLToGal, 3},
    {"CB_EvakInputVol", "Ed_EvakInputVol", I, "m³", "gal", ConvM3ToGal, 3},

    {"CB_EvakInputDruck", "Ed_EvakInputVak", M, "inHg", "bar", ConvInHgToBar, 1},
    {"CB_EvakInputDruck", "Ed_EvakInputVak", M, "inH2O", "bar", ConvInH2OToBar, 1},
    {"CB_EvakInputDruck", "Ed_EvakInputVak", I, "bar", "inHg", ConvBarToInHg, 1},
    {"CB_EvakInputDruck", "Ed_EvakInputVak", I, "mbar", "inHg", ConvMbarToInHg, 1},

    {"CB_KraftInputSize", "Ed_KraftInputFl", M, "in²", "mm²", ConvIn2ToMm2, 3},
    {"CB_KraftInputSize", "Ed_KraftInputFl", M, "in", "mm", ConvInToMm, 3},
    {"CB_KraftInputSize", "Ed_KraftInputFl", I, "mm²", "in²", ConvMm2ToIn2, 3},
    {"CB_KraftInputSize", "Ed_KraftInputFl", I, "mm", "in", ConvMmToIn, 3},

    {"CB_KraftInputDruck", "Ed_KraftInputDruck", M, "inHg", "bar", ConvInHgToBar, 1},
    {"CB_KraftInputDruck", "Ed_KraftInputDruck", M, "inH2O", "bar", ConvInH2OToBar, 1},
    {"CB_KraftInputDruck", "Ed_KraftInputDruck", I, "bar", "inHg", ConvBarToInHg, 1},
    {"CB_KraftInputDruck", "Ed_KraftInputDruck", I, "mbar", "inHg", ConvMbarToInHg, 1},

    {"CB_KraftRes1", "", M, "lbf", "N", nullptr, 0},
    {"CB_KraftRes1", "", I, "N", "lbf", nullptr, 0},
    {"CB_KraftRes2", "", M, "lbf", "N", nullptr, 0},
    {"CB_KraftRes2", "", I, "N", "lbf", nullptr, 0},

    {"CB_SVInputVol", "Ed_SVInputVol", M, "gal", "cm³", ConvGalToCm3, 2},
    {"CB_SVInputVol", "Ed_SVInputVol", I, "cm³", "gal", ConvCm3ToGal, 2},
    {"CB_SVInputVol", "Ed_SVInputVol", I, "l", "gal", ConvLToGal, 2},
    {"CB_SVInputVol", "Ed_SVInputVol", I, "m³", "gal", ConvM3ToGal, 2},

    {"CB_SVInputVak", "Ed_SVInputVak", M, "inHg", "bar", ConvInHgToBar, 1},
    {"CB_SVInputVak", "Ed_SVInputVak", M, "inH2O", "bar", ConvInH2OToBar, 1},
    {"CB_SVInputVak", "Ed_SVInputVak", I, "bar", "inHg", ConvBarToInHg, 1},
    {"CB_SVInputVak", "Ed_SVInputVak", I, "mbar", "inHg", ConvMbarToInHg, 1},

    {"CB_SVResUnit", "", M, "CFM", "l/min", nullptr, 0},
    {"CB_SVResUnit", "", I, "l/min", "CFM", nullptr, 0},
    {"CB_SVResUnit", "", I, "m³/h", "CFM", nullptr, 0},

    {"CB_SchlInputLng", "Ed_SchlInputLng", M, "ft", "m", ConvFtToM, 2},
    {"CB_SchlInputLng", "Ed_SchlInputLng", M, "in", "m", ConvInToM, 2},
    {"CB_SchlInputLng", "Ed_SchlInputLng", I, "m", "in", ConvMToIn, 3},
    {"CB_SchlInputLng", "Ed_SchlInputLng", I, "mm", "in", ConvMmToIn, 3},

    {"CB_SchlInputVerm", "Ed_SchlInputVerm", M, "CFM", "l/min", ConvCFMToLmin, 3},
    {"CB_SchlInputVerm", "Ed_SchlInputVerm", I, "l/min", "CFM", ConvLminToCFM, 3},
    {"CB_SchlInputVerm", "Ed_SchlInputVerm", I, "m³/h", "CFM", ConvM3hToCFM, 3},

    {"CB_SchlResultDurch", "", M, "in", "mm", nullptr, 0},
    {"CB_SchlResultDurch", "", I, "mm", "in", nullptr, 0},

    {"CB_DurchInputMasse", "Ed_DurchInputMasse", M, "lbs", "kg", ConvLbsToKg, 3},
    {"CB_DurchInputMasse", "Ed_DurchInputMasse", I, "kg", "lbs", ConvKgToLbs, 3},
    {"CB_DurchInputMasse", "Ed_DurchInputMasse", I, "g", "lbs", ConvGToLbs, 3},

    {"CB_DurchInputDruck", "Ed_DurchInputDruck", M, "inHg", "bar", ConvInHgToBar, 3},
    {"CB_DurchInputDruck", "Ed_DurchInputDruck", M, "inH2O", "bar", ConvInH2OToBar, 3},
    {"CB_DurchInputDruck", "Ed_DurchInputDruck", I, "bar", "inHg", ConvBarToInHg, 3},
    {"CB_DurchInputDruck", "Ed_DurchInputDruck", I, "mbar", "inHg", ConvMbarToInHg, 3},

    {"CB_DurchInputBesch", "Ed_DurchInputBesch", M, "ft/s²", "m/s²", ConvFtS2ToMS2, 3},
    {"CB_DurchInputBesch", "Ed_DurchInputBesch", I, "m/s²", "ft/s²", ConvMS2ToFtS2, 3},

    {"CB_DurchResHorzD", "", M, "in", "mm", nullptr, 0},
    {"CB_DurchResHorzD", "", I, "mm", "in", nullptr, 0},

    {"CB_AnzInputMasse", "Ed_AnzInputMasse", M, "lbs", "kg", ConvLbsToKg, 3},
    {"CB_AnzInputMasse", "Ed_AnzInputMasse", I, "kg", "lbs", ConvKgToLbs, 3},
    {"CB_AnzInputMasse", "Ed_AnzInputMasse", I, "g", "lbs", ConvGToLbs, 3},

    {"CB_AnzInputSize", "Ed_AnzInputSize", M, "in²", "mm²", ConvIn2ToMm2, 3},
    {"CB_AnzInputSize", "Ed_AnzInputSize", M, "in", "mm", ConvInToMm, 3},
    {"CB_AnzInputSize", "Ed_AnzInputSize", I, "mm²", "in²", ConvMm2ToIn2, 3},
    {"CB_AnzInputSize", "Ed_AnzInputSize", I, "mm", "in", ConvMmToIn, 3},

    {"CB_AnzInputDruck", "Ed_AnzInputDruck", M, "inHg", "bar", ConvInHgToBar, 3},
    {"CB_AnzInputDruck", "Ed_AnzInputDruck", M, "inH2O", "bar", ConvInH2OToBar, 3},
    {"CB_AnzInputDruck", "Ed_AnzInputDruck", I, "bar", "inHg", ConvBarToInHg, 3},
    {"CB_AnzInputDruck", "Ed_AnzInputDruck", I, "mbar", "inHg", ConvMbarToInHg, 3},

    {"CB_AnzInputBesch", "Ed_AnzInputBesch", M, "ft/s²", "m/s²", ConvFtS2ToMS2, 3},
    {"CB_AnzInputBesch", "Ed_AnzInputBesch", I, "m/s²", "ft/s²", ConvMS2ToFtS2, 3},

    {"CB_HaltInputMasse", "Ed_HaltInputMasse", M, "lbs", "kg", ConvLbsToKg, 3},
    {"CB_HaltInputMasse", "Ed_HaltInputMasse", I, "kg", "lbs", ConvKgToLbs, 3},
    {"CB_HaltInputMasse", "Ed_HaltInputMasse", I, "g", "lbs", ConvGToLbs, 3},

    {"CB_HaltInputBesch", "Ed_HaltInputBesch", M, "ft/s²", "m/s²", ConvFtS2ToMS2, 3},
    {"CB_HaltInputBesch", "Ed_HaltInputBesch", I, "m/s²", "ft/s²", ConvMS2ToFtS2, 3},

    {"CB_HaltRes1", "", M, "lbf", "N", nullptr, 0},
    {"CB_HaltRes1", "", I, "N", "lbf", nullptr, 0},
    {"CB_HaltRes2", "", M, "lbf", "N", nullptr, 0},
    {"CB_HaltRes2", "", I, "N", "lbf", nullptr, 0},
    {"CB_HaltRes3", "", M, "lbf", "N", nullptr, 0},
    {"CB_HaltRes3", "", I, "N", "lbf", nullptr, 0},

    {"CB_SchlVertInputDurch", "Ed_SchlVertInputDurch", M, "in", "mm", ConvInToMm, 3},
    {"CB_SchlVertInputDurch", "Ed_SchlVertInputDurch", I, "mm", "in", ConvMmToIn, 3},

    {"CB_SchlVertResDurch", "", M, "in", "mm", nullptr, 0},
    {"CB_SchlVertResDurch", "", I, "mm", "in", nullptr, 0},

    {"CB_DrSchlInputVerm", "Ed_DrSchlInputVerm", M, "CFM", "l/min", ConvCFMToLmin, 3},
    {"CB_DrSchlInputVerm", "Ed_DrSchlInputVerm", I, "l/min", "CFM", ConvLminToCFM, 3},
    {"CB_DrSchlInputVerm", "Ed_DrSchlInputVerm", I, "m³/h", "CFM", ConvM3hToCFMPrecise, 3},

    {"CB_DrSchlInputBar1", "Ed_DrSchlInputDruckErz", M, "inHg", "bar", ConvInHgToBar, 3},
    {"CB_DrSchlInputBar1", "Ed_DrSchlInputDruckErz", M, "inH2O", "bar", ConvInH2OToBar, 3},
    {"CB_DrSchlInputBar1", "Ed_DrSchlInputDruckErz", I, "bar", "inHg", ConvBarToInHg, 3},
    {"CB_DrSchlInputBar1", "Ed_DrSchlInputDruckErz", I, "mbar", "inHg", ConvMbarToInHg, 3},

    {"CB_DrSchlInputBar2", "Ed_DrSchlInputDruckKomp", M, "inHg", "bar", ConvInHgToBar, 3},
    {"CB_DrSchlInputBar2", "Ed_DrSchlInputDruckKomp", M, "inH2O", "bar", ConvInH2OToBar, 3},
    {"CB_DrSchlInputBar2", "Ed_DrSchlInputDruckKomp", I, "bar", "inHg", ConvBarToInHg, 3},
    {"CB_DrSchlInputBar2", "Ed_DrSchlInputDruckKomp", I, "mbar", "inHg", ConvMbarToInHg, 3},

    {"CB_DrSchlInputLng", "Ed_DrSchlInputLng", M, "ft", "m", ConvFtToM, 2},
    {"CB_DrSchlInputLng", "Ed_DrSchlInputLng", I, "m", "ft", ConvMToFt, 2},

    {"CB_DrSchlResDurchm", "", M, "in", "mm", nullptr, 0},
    {"CB_DrSchlResDurchm", "", I, "mm", "in", nullptr, 0},
};

// The tables above are checked against the page descriptions: a box's
// imperial default and every switch step must agree with the row of its box.
constexpr bool DefaultUnitBoxesMatchRows()
{
  // Counts the page rows that declare an imperial index, each comparison adding 0 or 1. The loop
  // further down only walks the table, so without this count a page row missing from the table
  // would go unnoticed.
  std::size_t rowsWithDefault = 0;
  for (const calc::PageDescription& page : calc::kPages) {
    for (const calc::InputRow& row : page.inputs) rowsWithDefault += row.imperialIndex != calc::kNoImperial;
    for (const calc::ResultRow& row : page.results) rowsWithDefault += row.imperialIndex != calc::kNoImperial;
  }
  // The table has 29 entries, so the pages must declare an imperial index on exactly 29 rows.
  // Giving a new page row such an index means adding its box to the table as well.
  if (rowsWithDefault != std::size(kDefaultUnitBoxes)) return false;
  for (const DefaultUnitBox& box : kDefaultUnitBoxes) {
    const auto input = calc::InputWithUnitBox(box.unitBox);
    const auto result = calc::ResultWithUnitBox(box.unitBox);
    // A box belongs to an input row or a result row, and the input row is asked first. A name
    // found in neither is compared as kNoImperial.
    const std::int32_t imperial = input ? input->imperialIndex : result ? result->imperialIndex : calc::kNoImperial;
    if (imperial != box.imperialIndex) return false;
  }
  return true;
}
// Evaluated by the compiler, so the check costs nothing at run time.
static_assert(DefaultUnitBoxesMatchRows());

// Input and result boxes follow opposite rules, so each step is first sorted by the kind of row
// its box stands in. An input step must name the row's field and have a conversion; a result step
// must have neither. Both units must be ones the row's quantity offers.
constexpr bool SwitchStepsMatchRows()
{
  for (const UnitSwitchStep& step : kUnitSwitchSteps) {
    if (const auto input = calc::InputWithUnitBox(step.unitBox)) {
      // Without a conversion SwitchedFieldText would pass the number through, and the box would
      // change its unit while the quantity silently changed with it. A wrong field name would put
      // the converted number into another field.
      if (step.field != input->field || step.convert == nullptr) return false;
      // The edit selects the new unit in the box, so it has to be an entry there; a from unit that
      // is not offered could never match.
      if (!calc::OffersUnit(input->quantity, step.from) || !calc::OffersUnit(input->quantity, step.to)) return false;
    } else if (const auto result = calc::ResultWithUnitBox(step.unitBox)) {
      // PlanUnitSystemSwitch reads and rewrites a field whenever its name is not empty, so a field
      // here would have the switch write over a result that the calculations fill in.
      if (!step.field.empty() || step.convert != nullptr) return false;
      if (!calc::OffersUnit(result->quantity, step.from) || !calc::OffersUnit(result->quantity, step.to)) return false;
    } else {
      // A box name that stands in neither an input nor a result row, such as a misspelled one,
      // fails the check.
      return false;
    }
  }
  return true;
}
// With the sanitizers on, GCC does not compare a function's address with null
// at compile time; the plain build checks it.
#ifndef __SANITIZE_ADDRESS__
static_assert(SwitchStepsMatchRows());
#endif

// The leader's step triggers these rows, which need no from unit. Switching to imperial with
// CB_DurchResHorzD at "mm" gives four edits in this order: "in" for the leader, "in" for
// CB_DurchResVertD, then "in²" for both area boxes. A leader needs steps of its own, and a
// follower must have none, or it would be edited twice.
constexpr UnitSwitchFollower kUnitSwitchFollowers[] = {
    {"CB_DurchResHorzD", "CB_DurchResVertD", "mm", "in"},
    {"CB_DurchResHorzD", "CB_DurchResHorzFl", "mm²", "in²"},
    {"CB_DurchResHorzD", "CB_DurchResVertFl", "mm²", "in²"},
};

// PlanUnitSystemSwitch dereferences the row of a follower without testing it, so each name has to
// be found here first.
constexpr bool FollowersAreUnitBoxes()
{
  for (const UnitSwitchFollower& follower : kUnitSwitchFollowers)
    if (!calc::RowOfUnitBox(follower.leader) || !calc::RowOfUnitBox(follower.unitBox)) return false;
  return true;
}
static_assert(FollowersAreUnitBoxes());

// The list of unit boxes the pages' rows give is the settings list without
// its two diameter-or-area choices.
constexpr bool UnitBoxRowsAreTheSettingsBoxes()
{
  // The loop below finds settings names that have no page row; equal sizes rule out extra page
  // rows. Order is not compared, so the settings list and the page rows may be sorted differently.
  if (calc::kUnitBoxRows.size() != kCalcUnitBoxNames.size()) return false;
  for (std::string_view name : kCalcUnitBoxNames)
    if (!calc::RowOfUnitBox(name)) return false;
  return true;
}
static_assert(UnitBoxRowsAreTheSettingsBoxes());

}  // namespace

// The spans returned from here on view constant arrays that last as long as the program, so
// callers may keep them.
std::span<const std::string_view> ImperialUnitNames()
{
  return kImperialUnitNames;
}

// Answers false for a text it does not know, which makes an unknown unit count as metric.
bool IsImperialUnit(std::string_view unit)
{
  return std::find(std::begin(kImperialUnitNames), std::end(kImperialUnitNames), unit) != std::end(kImperialUnitNames);
}

std::span<const std::string_view> CalcUnitBoxNames()
{
  return kCalcUnitBoxNames;
}
std::span<const DefaultUnitBox> DefaultUnitBoxes()
{
  return kDefaultUnitBoxes;
}
// The order is part of the result: PlanUnitSystemSwitch emits its edits in table order, with
// followers directly after their leader.
std::span<const UnitSwitchStep> UnitSwitchSteps()
{
  return kUnitSwitchSteps;
}
std::span<const UnitSwitchFollower> UnitSwitchFollowers()
{
  return kUnitSwitchFollowers;
}

}  // namespace fenwold
