// The content of the settings file as plain data. Reading fills a record from
// the file's bytes; writing turns a record into the file's text. Every part is
// optional: a line that was missing or not taken leaves its part absent, and
// the window then keeps its current state for it.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenwold {

// Marker lines: each announces what the following line or lines hold.
namespace settings_marker {
inline constexpr std::string_view Head = "[FENWOLDCALCULATOR_HEAD]";
inline constexpr std::string_view Units = "[UNITS_SHORT]";
inline constexpr std::string_view Favorites = "[FAVORITES]";
inline constexpr std::string_view FavoritesEnd = "[/FAVORITES]";
inline constexpr std::string_view Current = "[CUR_DATA]";
inline constexpr std::string_view UnitSystem = "[UNIT_SYSTEM]";
}  // namespace settings_marker

// First line after the head marker: position of the main window and three
// choices. When read, every value is above 0, language 1..6, decimals 1..9.
struct SettingsWindowLine {
  std::int32_t top = 0;       // screen pixels
  std::int32_t left = 0;      // screen pixels
  std::int32_t language = 0;  // FSprache
  std::int32_t mode = 0;      // FMode: 1 unit converter, anything else the vacuum calculator
  std::int32_t decimals = 0;  // FAnzNachkomma
  bool operator==(const SettingsWindowLine&) const = default;
};

// Second line after the head marker: widths in pixels of the resizable fields.
namespace width_field {
enum Index : std::size_t {
  Startwert,      // Ed_Startwert and Ed_Zielwert
  DurchResHorzD,  // the four result fields of the cup diameter page
  EvakResult,
  KraftResHorz,  // Ed_KraftResHorz and Ed_KraftResVert
  SVResult,
  SchlResult,
  SchlVertResDurch,  // written and read, but no applier places it
  Count
};
}  // namespace width_field
using SettingsWidthsLine = std::array<std::int32_t, width_field::Count>;

// Widths the appliers accept, both ends included. The hose-distribution field
// has no applier, so any whole number passes there.
struct WidthRange {
  std::int32_t min;
  std::int32_t max;
};
inline constexpr std::array<WidthRange, width_field::Count> kWidthRanges{{
    {41, 134},
    {31, 89},
    {41, 159},
    {41, 159},
    {41, 124},
    {41, 159},
    {INT32_MIN, INT32_MAX},
}};

// True when every width lies in its range; a widths line is taken only then.
bool WidthsInRange(const SettingsWidthsLine& widths);

// The unit boxes of the vacuum calculator in the order of the units line.
namespace unit_box {
enum Index : std::size_t {
  EvakInputVerm,
  EvakInputVol,
  EvakInputDruck,
  KraftInputFl,
  KraftInputSize,
  KraftInputDruck,
  KraftRes1,
  KraftRes2,
  SVInputVol,
  SVInputVak,
  SVResUnit,
  SchlInputLng,
  SchlInputVerm,
  SchlResultDurch,
  DurchInputMasse,
  DurchInputDruck,
  DurchInputBesch,
  DurchResHorzD,
  DurchResVertD,
  DurchResHorzFl,
  DurchResVertFl,
  AnzInputMasse,
  AnzInputSizeDFl,
  AnzInputSize,
  AnzInputDruck,
  AnzInputBesch,
  HaltInputMasse,
  HaltInputBesch,
  HaltRes1,
  HaltRes2,
  HaltRes3,
  SchlVertInputDurch,
  SchlVertResDurch,
  DrSchlInputVerm,
  DrSchlInputBar1,
  DrSchlInputBar2,
  DrSchlInputLng,
  DrSchlResDurchm,
  Count
};
}  // namespace unit_box

// The line after "[UNITS_SHORT]".
struct SettingsUnitsLine {
  // 0-based list index per unit box, -1 for no selection. An index at or
  // beyond the length of a box's list also means no selection.
  std::array<std::int32_t, unit_box::Count> boxIndex{};
  std::int32_t vakErzeuger = 0;  // FINIVakErzeuger, list index of CB_VakErzeuger
  bool operator==(const SettingsUnitsLine&) const = default;
};

// The calculation numbers a settings file can name: 1 to this (the
// calculator's pages, calc::kPageCount, which checks it).
inline constexpr std::int32_t kSettingsCalculationCount = 9;

// The line after "[CUR_DATA]": the unit converter's selection by category and
// unit numbers, and the current calculation. When read, every value is -1 or
// more and the favourite flag is 0 or 1.
struct SettingsCurrentLine {
  std::int32_t category = -1;
  std::int32_t startUnit = -1;
  std::int32_t targetUnit = -1;
  std::int32_t favoriteFlag = 0;  // 1: the three numbers name the favourite shown in "Favoriten"
  std::int32_t calculation = 1;   // FAktBerArt
  bool operator==(const SettingsCurrentLine&) const = default;
};

enum class SettingsUnitSystem { Metric, Imperial, Mixed };

// The unit-system line's text of each system: "METRIC", "IMP", "MIXED".
std::string_view UnitSystemText(SettingsUnitSystem system);

struct SettingsRecord {
  // The file had at least two lines. Only then does the window finish the
  // restoring: switch to the mode and start Timer_INI, even if no line was taken.
  bool fileRead = false;
  std::optional<SettingsWindowLine> window;
  std::optional<SettingsWidthsLine> widths;
  std::optional<SettingsUnitsLine> units;
  std::vector<std::string> favorites;  // accepted entries "c;s;t", in file order
  std::optional<SettingsCurrentLine> current;
  std::optional<SettingsUnitSystem> unitSystem;
  // "[UNIT_SYSTEM]" was followed by a line, whatever its text: the window then
  // backs up the unit boxes' texts.
  bool unitSystemLineRead = false;
  bool operator==(const SettingsRecord&) const = default;
};

// What the settings file needs of the unit converter's catalogue. The window
// fills it from the catalogue; category and unit numbers are 1-based positions.
struct SettingsCatalogue {
  std::vector<std::string> categoryNames;  // the 17 German category names
  // The German unit names of a category in catalogue order; empty for a
  // category without units.
  std::function<std::vector<std::string>(std::int32_t category)> unitNames;

  std::vector<std::string> UnitNamesOf(std::int32_t category) const;
  std::int32_t UnitCount(std::int32_t category) const;

  static constexpr std::int32_t kFavoritesCategory = 16;  // "Favoriten": no unit list of its own
  // The categories with a unit list: 2 to 15 and 17.
  static constexpr bool HasUnits(std::int32_t category) { return (category >= 2 && category <= 15) || category == 17; }
};

}  // namespace fenwold
