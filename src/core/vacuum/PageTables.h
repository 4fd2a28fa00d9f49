// The nine pages' rows: one line group per input or result.
#pragma once

#include "vacuum/PageRowTypes.h"

namespace fenwold::calc {

// The rows, one line group per row, kept in table layout.
// clang-format off

// ---- Evacuation time ------------------------------------------------------
enum class EvakIn { Flow, Volume, Vacuum };
// Time is 0, the index of its row in kEvakResults; a new result needs its enumerator and its row
// at the same place.
enum class EvakOut { Time };
// The braces fill InputRow's fields by position, so a field that is skipped before a later one
// needs its {} or kNo constant. The number after the slot is the validity position, which is
// independent of the row order: here the code names vacuum (0), then flow (1), then volume (2).
inline constexpr InputRow kEvakInputs[] = {
    {"flow", "Lab_EvakInputSaugverm", "Saugvermögen Vakuumerzeuger:", "Ed_EvakInputVerm", "0", "Werte > 0",
     "CB_EvakInputVerm", Quantity::Flow, {}, 2, Slot(ub::EvakInputVerm), 1},
    {"volume", "Lab_EvakInputVol", "Zu evakuierendes Volumen:", "Ed_EvakInputVol", "0", "Werte > 0",
     "CB_EvakInputVol", Quantity::Volume, {}, 3, Slot(ub::EvakInputVol), 2},
    {"vacuum", "Lab_EvakInputVak", "Zu erreichendes Vakuum (relativ):", "Ed_EvakInputVak", "-0,6",
     "Werte von -0,1 bis -0,98", "CB_EvakInputDruck", Quantity::Pressure, {}, 2, Slot(ub::EvakInputDruck), 0},
};
// A result with a fixed unit: the box is empty and the quantity None, as UnitBoxesAreConsistent
// demands. The two kNo constants repeat the defaults merely to reach the unit label's fields
// behind them.
inline constexpr ResultRow kEvakResults[] = {
    {"time", "Lab_EvakResult", "Evakuierungszeit:", "Ed_EvakResult", {}, Quantity::None, "s", kNoImperial, kNoSlot,
     "Lab_EvakResSek", "Sek."},
};

// ---- Suction cup diameter -------------------------------------------------
enum class DurchIn { Mass, Safety, Cups, Friction, Vacuum, Acceleration };
// Four results are as many as kMaxResults allows; a fifth needs that limit raised first.
enum class DurchOut { HorizontalDiameter, HorizontalArea, VerticalDiameter, VerticalArea };
// Six rows fill kMaxInputs completely. The validity code runs vacuum, cups, mass, safety,
// friction, acceleration. In the cups and friction rows the {} and kNoSlot after the position
// stand for the absent size choice, so that the unit label can follow.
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
// All four boxes are Linked, so a unit picked in one of them also concerns the other three. The
// order matters beyond the enum: kDurchHeadings places its headings before rows 0 and 2, the start
// of the horizontal and of the vertical pair.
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
// ResultPicture relies on this order too: result 0 gets the horizontal drawing and result 1 the
// vertical one.
enum class KraftOut { Horizontal, Vertical };
// The size row has two list boxes, each with its own settings slot: CB_KraftInputSize lists the
// units and CB_KraftInputFl chooses between diameter and area. Its imperial index 1 counts in the
// list of diameters, the one the unit box starts with.
inline constexpr InputRow kKraftInputs[] = {
    {"size", "Lab_KraftInputFl", "Saugergröße:", "Ed_KraftInputFl", "0", "Werte > 0", "CB_KraftInputSize",
     Quantity::CupSize, {}, 1, Slot(ub::KraftInputSize), 1, "CB_KraftInputFl", Slot(ub::KraftInputFl)},
    {"friction", "Lab_KraftInputReib", "Reibungskoeffizient:", "Ed_KraftInputReib", "0,5", "Werte von 0,1 bis 1", {},
     Quantity::None, {}, kNoImperial, kNoSlot, 2, {}, kNoSlot, "Lab_KraftInputReibUnit", "µ"},
    {"vacuum", "Lab_KraftInputDruck", "Unterdruck (relativ):", "Ed_KraftInputDruck", "-0,6",
     "Werte von -0,1 bis -0,98", "CB_KraftInputDruck", Quantity::Pressure, {}, 2, Slot(ub::KraftInputDruck), 0},
};
// Recalculate is needed here: ConvertQuantityText returns a force's text unchanged, so with
// Convert the old number would stand beside the new unit.
inline constexpr ResultRow kKraftResults[] = {
    {"horizontal", "Lab_KraftResHorz", "Bei horizontaler Anwendung:", "Ed_KraftResHorz", "CB_KraftRes1",
     Quantity::Force, {}, 1, Slot(ub::KraftRes1), {}, {}, ResultUnitChange::Recalculate},
    {"vertical", "Lab_KraftResVert", "Bei vertikaler Anwendung:", "Ed_KraftResVert", "CB_KraftRes2", Quantity::Force,
     {}, 1, Slot(ub::KraftRes2), {}, {}, ResultUnitChange::Recalculate},
};

// ---- Suction capacity -----------------------------------------------------
enum class SVIn { Time, Volume, Vacuum };
// Capacity is a flow, so this page returns the quantity that the evacuation time page takes as
// input.
enum class SVOut { Capacity };
// The validity positions run against the row order: time is 2, volume 1 and vacuum 0. Code that
// reads the validity code by row index would therefore report a bad time as a bad vacuum.
inline constexpr InputRow kSVInputs[] = {
    {"time", "Lab_SVInputEvak", "Evakuierungszeit:", "Ed_SVInputEvak", "0", "Werte > 0", {}, Quantity::None, "s",
     kNoImperial, kNoSlot, 2, {}, kNoSlot, "Lab_SVInputSek", "Sek."},
    {"volume", "Lab_SVInputVol", "Zu evakuierendes Volumen:", "Ed_SVInputVol", "0", "Werte > 0", "CB_SVInputVol",
     Quantity::Volume, {}, 3, Slot(ub::SVInputVol), 1},
    {"vacuum", "Lab_SVInputVak", "Zu erreichendes Vakuum (relativ):", "Ed_SVInputVak", "-0,6",
     "Werte von -0,1 bis -0,98", "CB_SVInputVak", Quantity::Pressure, {}, 2, Slot(ub::SVInputVak), 0},
};
// The fields left out take ResultRow's defaults: no unit label, and Convert, so a new unit changes
// the shown number without another calculation.
inline constexpr ResultRow kSVResults[] = {
    {"capacity", "Lab_SVResult", "Saugvermögen:", "Ed_SVResult", "CB_SVResUnit", Quantity::Flow, {}, 2,
     Slot(ub::SVResUnit)},
};

// ---- Vacuum hose diameter -------------------------------------------------
enum class SchlIn { Length, Flow, Velocity };
// The generator kind that goes with this page is not a row and has no enumerator; it travels in
// PageOutcome's own field.
enum class SchlOut { Diameter };
// The length uses VacuumHoseLength, whose unit list is separate from that of the compressed-air
// hose. Velocity has a fixed unit, given twice: once as the symbol and once as the key of its
// label's text. It is the last row but comes first in the validity code.
inline constexpr InputRow kSchlInputs[] = {
    {"length", "Lab_SchlInputLng", "Gewünschte Schlauchlänge:", "Ed_SchlInputLng", "0", "Werte > 0",
     "CB_SchlInputLng", Quantity::VacuumHoseLength, {}, 2, Slot(ub::SchlInputLng), 1},
    {"flow", "Lab_SchlInputVerm", "Saugvermögen:", "Ed_SchlInputVerm", "0", "Werte > 0", "CB_SchlInputVerm",
     Quantity::Flow, {}, 2, Slot(ub::SchlInputVerm), 2},
    {"velocity", "Lab_SchlInputGeschw", "Strömungsgeschwindigkeit:", "Ed_SchlInputGeschw", "60", "Werte > 0", {},
     Quantity::None, "m/s", kNoImperial, kNoSlot, 0, {}, kNoSlot, "Lab_SchlInputGeschwUnit", "m/s"},
};
// Index 1 selects the second small-length unit under the imperial default, while DefaultUnits
// starts the box with the first.
inline constexpr ResultRow kSchlResults[] = {
    {"diameter", "Lab_SchlResult", "Schlauchinnendurchmesser (min.):", "Ed_SchlResult", "CB_SchlResultDurch",
     Quantity::SmallLength, {}, 1, Slot(ub::SchlResultDurch)},
};

// ---- Number of suction cups -----------------------------------------------
enum class AnzIn { Mass, Safety, Size, Friction, Vacuum, Acceleration };
// Both results are numbers of cups, so neither has a quantity or a unit box.
enum class AnzOut { Horizontal, Vertical };
// The validity positions match those of kDurchInputs, with size in the place of cups. Size starts
// blank where the other fields start with a number, and a blank input is what makes a page stop.
// The hint keys are empty, so HasVacuumRangeHint is false for this page's vacuum row.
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
// "Stck." is the text of a label and not a unit to convert, which is why fixedUnit stays empty.
inline constexpr ResultRow kAnzResults[] = {
    {"horizontal", "Lab_AnzResHorz", "Bei horizontaler Krafteinleitung:", "Ed_AnzResHorz", {}, Quantity::None, {},
     kNoImperial, kNoSlot, "Lab_AnzResHorzStck", "Stck."},
    {"vertical", "Lab_AnzResVert", "Bei vertikaler Krafteinleitung:", "Ed_AnzResVert", {}, Quantity::None, {},
     kNoImperial, kNoSlot, "Lab_AnzResVertStck", "Stck."},
};

// ---- Theoretical holding force --------------------------------------------
enum class HaltIn { Mass, Acceleration, Friction, Safety };
// The positions 0 to 2 also select the headings in kHaltHeadings and the drawings load_case1 to
// load_case3, so all of them have to be reordered together.
enum class HaltOut { Case1, Case2, Case3 };
// The validity code names mass, safety, friction, acceleration, while the rows put acceleration
// second and safety last.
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
// The three captions are the same, so the names and the headings before the rows tell the load
// cases apart. Each force has a box and a slot of its own, and a new unit in one runs the
// calculation again.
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
// The same enumerator name in both enums does no harm, as they are separate types; the rows' name
// texts, however, may not be equal.
enum class SchlVertOut { Diameter };
// The diameter's labelKey is empty because its caption depends on the direction; code that shows
// captions has to get this one from the layout. With kNoImperial the box has no entry for the
// imperial default to select.
inline constexpr InputRow kSchlVertInputs[] = {
    {"diameter", "Lab_SchlVertInputDurch", {}, "Ed_SchlVertInputDurch", "0", "Werte > 0", "CB_SchlVertInputDurch",
     Quantity::SmallLength, {}, kNoImperial, Slot(ub::SchlVertInputDurch), 0},
    {"count", "Lab_SchlVertInputAnz", "Anzahl Nebenschläuche:", "Ed_SchlVertInputAnz", "0", "Ganzzahlen > 0", {},
     Quantity::None, {}, kNoImperial, kNoSlot, 1, {}, kNoSlot, "Lab_SchlVertInputAnzStck", "Stck."},
};
// The name is "other-diameter" because the input already has "diameter", and
// NamesAreUniqueWithinAPage refuses the same name twice on a page.
inline constexpr ResultRow kSchlVertResults[] = {
    {"other-diameter", "Lab_SchlVertResult", {}, "Ed_SchlVertResDurch", "CB_SchlVertResDurch", Quantity::SmallLength, {},
     kNoImperial, Slot(ub::SchlVertResDurch)},
};

// ---- Compressed-air hose --------------------------------------------------
enum class DrSchlIn { Flow, RequiredPressure, SystemPressure, Length };
// The inputs' order here is also the order of the validity code, 0 to 3.
enum class DrSchlOut { Diameter };
// No box of this page has an imperial entry. The two pressures have separate boxes and slots, so
// each can show its own unit, and their rows must not be swapped without the enumerators
// RequiredPressure and SystemPressure.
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
// The empty fixedUnit and kNoImperial are written out to reach the settings slot, which the
// settings file needs for this box.
inline constexpr ResultRow kDrSchlResults[] = {
    {"diameter", "Lab_DrSchlResDurchm", "Schlauchinnendurchmesser (min.):", "Ed_DrSchlResDurchm",
     "CB_DrSchlResDurchm", Quantity::SmallLength, {}, kNoImperial, Slot(ub::DrSchlResDurchm)},
};

// clang-format on

// How many rows each enum names: the length of its table.
// clang-format off
template <> inline constexpr std::size_t kRowCount<EvakIn> = std::size(kEvakInputs);
// Each specialization has to stand after its table and before anything uses kRowCount for that
// enum, since C++ does not allow specializing a template that has already been instantiated. The
// length follows the table by itself, but the enumerators have to be kept in step by hand.
template <> inline constexpr std::size_t kRowCount<EvakOut> = std::size(kEvakResults);
template <> inline constexpr std::size_t kRowCount<DurchIn> = std::size(kDurchInputs);
template <> inline constexpr std::size_t kRowCount<DurchOut> = std::size(kDurchResults);
template <> inline constexpr std::size_t kRowCount<KraftIn> = std::size(kKraftInputs);
template <> inline constexpr std::size_t kRowCount<KraftOut> = std::size(kKraftResults);
template <> inline constexpr std::size_t kRowCount<SVIn> = std::size(kSVInputs);
template <> inline constexpr std::size_t kRowCount<SVOut> = std::size(kSVResults);
template <> inline constexpr std::size_t kRowCount<SchlIn> = std::size(kSchlInputs);
template <> inline constexpr std::size_t kRowCount<SchlOut> = std::size(kSchlResults);
template <> inline constexpr std::size_t kRowCount<AnzIn> = std::size(kAnzInputs);
template <> inline constexpr std::size_t kRowCount<AnzOut> = std::size(kAnzResults);
template <> inline constexpr std::size_t kRowCount<HaltIn> = std::size(kHaltInputs);
template <> inline constexpr std::size_t kRowCount<HaltOut> = std::size(kHaltResults);
template <> inline constexpr std::size_t kRowCount<SchlVertIn> = std::size(kSchlVertInputs);
template <> inline constexpr std::size_t kRowCount<SchlVertOut> = std::size(kSchlVertResults);
template <> inline constexpr std::size_t kRowCount<DrSchlIn> = std::size(kDrSchlInputs);
template <> inline constexpr std::size_t kRowCount<DrSchlOut> = std::size(kDrSchlResults);
// clang-format on

// The calculator's pages, in calculation-number order: the one list of them.
// Everything that goes through the pages (the window's page control, the
// settings file, the unit-system tables, fenwold-calc, the browser page)
// takes them from here, and kPageCount counts them.
inline constexpr auto kPages = std::to_array<PageDescription>({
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
});
// Signed, so that it compares directly with calculation numbers, which are std::int32_t as well.
inline constexpr std::int32_t kPageCount = static_cast<std::int32_t>(kPages.size());

// A page's place in kPages is its calculation number less one, and every
// calculation number has its page.
constexpr bool PagesInCalculationOrder()
{
  // SV, for example, has number 4 and must stand at index 3. Page() subtracts one from the number
  // without searching, so a page out of place would hand out another page's rows.
  for (std::size_t i = 0; i < kPages.size(); ++i)
    if (static_cast<std::size_t>(kPages[i].id) != i + 1) return false;
  return true;
}
static_assert(PagesInCalculationOrder(), "kPages is indexed by calculation number");
// The order check alone would still pass if the last page were taken out of the table: eight pages
// would stand in order while DrSchl stayed 9. The enumerator named here has to be the last one, so
// a tenth page makes this fail until its own number takes the place of DrSchl.
static_assert(static_cast<std::int32_t>(PageId::DrSchl) == kPageCount, "a calculation number without a page");

}  // namespace fenwold::calc
