// Reading the settings file: its bytes in, a record out. Each data line is
// taken whole or not at all; a line that fails its checks is passed over and
// the others still count. Nothing is reported and nothing throws.
#pragma once

#include "settings/SettingsRecord.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fenwold {

// The record of a settings file's content. A block may stand more than once;
// a later line that is taken overrides an earlier one. The catalogue gives
// the unit counts that bound the favourite entries.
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
  std::int32_t calculation = 0;  // FAktBerArt when 1..9; 0 keeps the current one
  bool operator==(const RestoredSelection&) const = default;
};

RestoredSelection SelectionFromCurrentLine(const SettingsCurrentLine& line, const SettingsCatalogue& catalogue);

}  // namespace fenwold
