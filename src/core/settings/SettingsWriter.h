// Writing the settings file: a record in, the file's exact text out (ASCII,
// CR LF after every line, no byte-order mark). Storing the text is the
// caller's; a failed write is passed over.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsRecord.h"

namespace fenwold {

// The file's text in the written order: head block, units block, favourites
// block (only with at least one favourite), current block, unit-system block.
// A part the record does not hold is left out together with its marker; the
// head block needs both the window line and the widths line.
std::string WriteSettingsText(const SettingsRecord& record);

// 1-based position of a German unit name in the list of a category with units
// (2 to 15, 17), the last one when it stands twice; -1 when it is not there or
// the category has no units. Names are compared exactly.
std::int32_t UnitIndexOf(std::int32_t category, std::string_view germanName, const SettingsCatalogue& catalogue);

struct FavoriteMatch {
  std::int32_t category = -1;
  std::int32_t startUnit = -1;
  std::int32_t targetUnit = -1;
  bool operator==(const FavoriteMatch&) const = default;
};

// The category and unit numbers of the two German unit names in the category
// of a favourite that holds both; the last such favourite decides, and its own
// unit numbers play no part. All -1 when no favourite's category holds both.
FavoriteMatch FindFavoriteMatch(const std::vector<std::string>& favorites, std::string_view germanStart,
                                std::string_view germanTarget, const SettingsCatalogue& catalogue);

// The current line from the unit converter's selection, held as German names
// (Einheit, Startgroesse, Zielgroesse), and the current calculation. With the
// favourites category shown, the numbers written are those of the real
// category that holds the pair, and the favourite flag is 1.
SettingsCurrentLine CurrentLineFromSelection(std::string_view einheit, std::string_view startgroesse,
                                             std::string_view zielgroesse, std::int32_t calculation,
                                             const std::vector<std::string>& favorites,
                                             const SettingsCatalogue& catalogue);

}  // namespace fenwold
