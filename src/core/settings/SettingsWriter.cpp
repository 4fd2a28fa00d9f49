/*
 * Turns a settings record into the text of the file, and works out the numbers of the current line
 * from German names. WriteSettingsText sends the parts that are present through a LineWriter,
 * which puts the line ends. CurrentLineFromSelection resolves the category first, then the units
 * through UnitIndexOf, and turns to FindFavoriteMatch when the favourites category is selected.
 * The name lookups share lastPositionOf, so they agree on 1-based positions, on the last duplicate
 * winning and on -1 for a missing name.
 */
#include "settings/SettingsWriter.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "converter/Favorites.h"
#include "numbers/NumberRules.h"

namespace fenwold {
namespace {

// 1-based position of the last exact match, -1 when there is none.
std::int32_t lastPositionOf(const std::vector<std::string>& names, std::string_view name)
{
  // Searching from the back finds the last duplicate first, and the distance to rend is already
  // 1-based: for "a" in {a, b, a} it is 3 - 0 = 3.
  const auto found = std::find(names.rbegin(), names.rend(), name);
  if (found == names.rend()) return -1;
  return static_cast<std::int32_t>(names.rend() - found);
}

class LineWriter {
 public:
  void Add(std::string_view line)
  {
    text_ += line;
    text_ += "\r\n";
  }

  template <typename Numbers>
  void AddNumbers(const Numbers& numbers)
  {
    std::string line;
    for (const std::int32_t number : numbers) {
      // A number's text is never empty, so an empty line means that this is the first number: 4,
      // 0, 7 become "4;0;7".
      if (!line.empty()) line += ';';
      line += std::to_string(number);
    }
    Add(line);
  }

  // Callable only on an expiring writer, because it moves the buffer out and leaves nothing
  // dependable behind.
  std::string Text() && { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

std::string WriteSettingsText(const SettingsRecord& record)
{
  LineWriter out;
  if (record.window && record.widths) {
    const SettingsWindowLine& w = *record.window;
    out.Add(settings_marker::Head);
    out.AddNumbers(std::array{w.top, w.left, w.language, w.mode, w.decimals});
    out.AddNumbers(*record.widths);
  }
  if (record.units) {
    // The box indexes keep their order and vakErzeuger goes last on the same line, so a change in
    // the number of boxes moves its position.
    std::vector<std::int32_t> fields(record.units->boxIndex.begin(), record.units->boxIndex.end());
    fields.push_back(record.units->vakErzeuger);
    out.Add(settings_marker::Units);
    out.AddNumbers(fields);
  }
  if (!record.favorites.empty()) {
    out.Add(settings_marker::Favorites);
    for (const std::string& entry : record.favorites) out.Add(entry);
    out.Add(settings_marker::FavoritesEnd);
  }
  if (record.current) {
    const SettingsCurrentLine& c = *record.current;
    out.Add(settings_marker::Current);
    out.AddNumbers(std::array{c.category, c.startUnit, c.targetUnit, c.favoriteFlag, c.calculation});
  }
  if (record.unitSystem) {
    out.Add(settings_marker::UnitSystem);
    out.Add(UnitSystemText(*record.unitSystem));
  }
  return std::move(out).Text();
}

std::int32_t UnitIndexOf(std::int32_t category, std::string_view germanName, const SettingsCatalogue& catalogue)
{
  // Also stops a category of -1, left by a failed name lookup, before the catalogue is asked for
  // its names.
  if (!SettingsCatalogue::HasUnits(category)) return -1;
  return lastPositionOf(catalogue.UnitNamesOf(category), germanName);
}

FavoriteMatch FindFavoriteMatch(const std::vector<std::string>& favorites, std::string_view germanStart,
                                std::string_view germanTarget, const SettingsCatalogue& catalogue)
{
  FavoriteMatch match;
  for (const std::string& entry : favorites) {
    const std::int32_t category = ParseFavoriteEntry(entry).category;
    if (!SettingsCatalogue::HasUnits(category)) continue;
    const std::vector<std::string> names = catalogue.UnitNamesOf(category);
    const std::int32_t start = lastPositionOf(names, germanStart);
    const std::int32_t target = lastPositionOf(names, germanTarget);
    // Both names must stand in the same category. There is no early exit, so a later full match
    // overwrites this one, while a half match leaves it alone.
    if (start != -1 && target != -1) match = {category, start, target};
  }
  return match;
}

SettingsCurrentLine CurrentLineFromSelection(std::string_view einheit, std::string_view startgroesse,
                                             std::string_view zielgroesse, std::int32_t calculation,
                                             const std::vector<std::string>& favorites,
                                             const SettingsCatalogue& catalogue)
{
  SettingsCurrentLine line{-1, -1, -1, 0, calculation};
  if (!Trim(einheit).empty()) line.category = lastPositionOf(catalogue.categoryNames, einheit);
  // Needs the category set just above. Trim only decides whether there is anything to look up; the
  // name is compared as it was passed in.
  if (!Trim(startgroesse).empty()) line.startUnit = UnitIndexOf(line.category, startgroesse, catalogue);
  if (!Trim(zielgroesse).empty()) line.targetUnit = UnitIndexOf(line.category, zielgroesse, catalogue);
  if (line.category == SettingsCatalogue::kFavoritesCategory && !startgroesse.empty() && !zielgroesse.empty()) {
    const FavoriteMatch match = FindFavoriteMatch(favorites, startgroesse, zielgroesse, catalogue);
    // All three numbers are replaced, so without a match the category becomes -1 as well, while
    // the flag is still set to 1.
    line.category = match.category;
    line.startUnit = match.startUnit;
    line.targetUnit = match.targetUnit;
    line.favoriteFlag = 1;
  }
  return line;
}

}  // namespace fenwold
