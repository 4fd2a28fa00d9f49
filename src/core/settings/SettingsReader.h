// Reading the settings file: its bytes in, a record out. Each data line is
// taken whole or not at all; a line that fails its checks is passed over and
// the others still count. Nothing is reported and nothing throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/SettingsRecord.h"

namespace fenwold {

// The data lines of a settings file in the order they stand, as the window
// applies them: a block may stand more than once and counts each time.
// A units line or a unit-system line that is not taken still counts (the
// generator index goes back to 0; the unit boxes are backed up).
struct SettingsUnitsRead {
  std::optional<SettingsUnitsLine> line;
  bool operator==(const SettingsUnitsRead&) const = default;
};
struct SettingsFavoriteRead {
  std::string entry;  // an accepted entry "c;s;t"
  bool operator==(const SettingsFavoriteRead&) const = default;
};
struct SettingsUnitSystemRead {
  std::optional<SettingsUnitSystem> system;
  bool operator==(const SettingsUnitSystemRead&) const = default;
};
using SettingsLine = std::variant<SettingsWindowLine, SettingsWidthsLine, SettingsUnitsRead, SettingsFavoriteRead,
                                  SettingsCurrentLine, SettingsUnitSystemRead>;

struct SettingsFile {
  // The file had at least two lines. Only then does the window finish the
  // restoring: switch to the mode and start Timer_INI, even if no line was taken.
  bool fileRead = false;
  std::vector<SettingsLine> lines;
};

// The taken lines of a settings file in file order. The catalogue gives the
// unit counts that bound the favourite entries.
SettingsFile ReadSettingsLines(std::string_view bytes, const SettingsCatalogue& catalogue);

// The record of a settings file's content: of a block that stands more than
// once, the last line that is taken.
SettingsRecord ReadSettingsText(std::string_view bytes, const SettingsCatalogue& catalogue);

// Where a saved top (or left) puts the window: a window whose far edge would
// lie beyond the desktop's height (width) is moved back so that the edges meet.
// The desktop is the area all monitors cover together.
std::int32_t KeptOnDesktop(std::int32_t position, std::int32_t windowExtent, std::int32_t desktopExtent);

// What the unit converter and the calculator take from a current line.
struct RestoredSelection {
  // Einheit becomes the German name of this category (2..17); 0 leaves it
  // empty. A restored favourite makes it 16, "Favoriten".
  std::int32_t category = 0;
  // Startgroesse and Zielgroesse become the German names of these units of
  // unitCategory; all three are 0 when the line names no valid unit pair.
  std::int32_t unitCategory = 0;
  std::int32_t startUnit = 0;
  std::int32_t targetUnit = 0;
  std::string currentFavorite;   // FCurrentFavorit, "c;s;t"; empty when none
  std::int32_t calculation = 0;  // FAktBerArt when 1..kSettingsCalculationCount; 0 keeps the current one
  bool operator==(const RestoredSelection&) const = default;
};

RestoredSelection SelectionFromCurrentLine(const SettingsCurrentLine& line, const SettingsCatalogue& catalogue);

}  // namespace fenwold
