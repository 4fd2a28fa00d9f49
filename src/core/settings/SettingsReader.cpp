/*
 * Turns the text of a settings file into typed lines and folds them into one record. Reader walks
 * the lines once, and a marker line decides which parser gets the line or lines after it. A parser
 * returns nothing for a line that breaks its rules, so bad data costs that line and not the rest
 * of the file. ReadSettingsText then applies the accepted lines in file order. KeptOnDesktop and
 * SelectionFromCurrentLine are separate steps that fit a saved position and a saved selection to
 * the present desktop and catalogue.
 */
#include "settings/SettingsReader.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "numbers/NumberRules.h"
#include "settings/SettingsText.h"

namespace fenwold {
namespace {

// The fields of a data line that has exactly `count` fields, each a whole
// number; nothing otherwise.
std::optional<std::vector<std::int32_t>> wholeNumbers(std::string_view line, std::size_t count)
{
  // The fields are counted before any is read, since GetField would leave surplus ones unnoticed.
  // With count 3, '1;2;3' has two separators and passes, while '1;2;3;' has a fourth, empty field
  // and is refused.
  const auto separators = static_cast<std::size_t>(std::count(line.begin(), line.end(), ';'));
  if (separators + 1 != count) return std::nullopt;
  std::vector<std::int32_t> values;
  values.reserve(count);
  for (std::size_t n = 1; n <= count; ++n) {
    const std::string field = GetField(line, static_cast<std::int32_t>(n));
    if (!IsValidIntText(field)) return std::nullopt;
    values.push_back(TextToInt(field));
  }
  return values;
}

bool allAtLeast(const std::vector<std::int32_t>& values, std::int32_t lowest)
{
  return std::all_of(values.begin(), values.end(), [lowest](std::int32_t v) { return v >= lowest; });
}

// Language and decimals outside the options' ranges would reach the language
// tables and the rounding, so such a line is left out as a whole.
std::optional<SettingsWindowLine> windowLine(std::string_view line)
{
  const auto v = wholeNumbers(line, 5);
  if (!v || !allAtLeast(*v, 1)) return std::nullopt;
  const SettingsWindowLine window{(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4]};
  if (window.language > 6 || window.decimals > 9) return std::nullopt;
  return window;
}

std::optional<SettingsWidthsLine> widthsLine(std::string_view line)
{
  // The exact field count also keeps the copy below within the bounds of widths.
  const auto v = wholeNumbers(line, width_field::Count);
  if (!v) return std::nullopt;
  SettingsWidthsLine widths{};
  std::copy(v->begin(), v->end(), widths.begin());
  if (!WidthsInRange(widths)) return std::nullopt;
  return widths;
}

std::optional<SettingsUnitsLine> unitsLine(std::string_view line)
{
  // One field more than there are boxes: the last is vakErzeuger. The value -1 is accepted in
  // every field.
  const auto v = wholeNumbers(line, unit_box::Count + 1);
  if (!v || !allAtLeast(*v, -1)) return std::nullopt;
  SettingsUnitsLine units;
  std::copy(v->begin(), v->begin() + unit_box::Count, units.boxIndex.begin());
  units.vakErzeuger = v->back();
  return units;
}

// An accepted entry, rebuilt in plain decimal: ' 02; 7 ;3 ' gives '2;7;3'.
std::optional<std::string> favoriteLine(std::string_view line, const SettingsCatalogue& catalogue)
{
  const auto v = wholeNumbers(line, 3);
  if (!v || !allAtLeast(*v, 1)) return std::nullopt;
  const std::int32_t category = (*v)[0];
  // Units are checked against the catalogue only for a category that has them; for others any
  // value from 1 up is kept.
  if (SettingsCatalogue::HasUnits(category)) {
    const std::int32_t units = catalogue.UnitCount(category);
    if ((*v)[1] > units || (*v)[2] > units) return std::nullopt;
  }
  return std::to_string(category) + ";" + std::to_string((*v)[1]) + ";" + std::to_string((*v)[2]);
}

std::optional<SettingsCurrentLine> currentLine(std::string_view line)
{
  const auto v = wholeNumbers(line, 5);
  if (!v || !allAtLeast(*v, -1)) return std::nullopt;
  // The fourth field must be 0 or 1. The others may hold -1 or numbers too large for the
  // catalogue, which SelectionFromCurrentLine sorts out later.
  if ((*v)[3] != 0 && (*v)[3] != 1) return std::nullopt;
  return SettingsCurrentLine{(*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4]};
}

std::optional<SettingsUnitSystem> unitSystemLine(std::string_view line)
{
  const std::string text = Trim(line);
  // Blanks around the word are dropped, but the rest must equal UnitSystemText exactly.
  for (const auto system : {SettingsUnitSystem::Metric, SettingsUnitSystem::Imperial, SettingsUnitSystem::Mixed})
    if (text == UnitSystemText(system)) return system;
  return std::nullopt;
}

// Keeps references to the lines and the catalogue, so both must outlive it. Good for one Read,
// which moves the result out.
class Reader {
 public:
  Reader(const std::vector<std::string>& lines, const SettingsCatalogue& catalogue)
      : lines_(lines), catalogue_(catalogue)
  {
  }

  SettingsFile Read()
  {
    const std::size_t n = lines_.size();
    // A marker needs a line after it, so fewer than two lines hold nothing to read and fileRead is
    // not set here.
    if (n < 2) return file_;
    file_.fileRead = true;
    // The last line is never a marker: no line could follow it.
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const std::string& line = lines_[i];
      // The head marker takes two lines. The index still advances by one, so data lines are
      // themselves compared with the markers.
      if (line == settings_marker::Head && i + 2 < n) readHead(i);
      if (line == settings_marker::Favorites) readFavorites(i);
      // Appended even when unitsLine refuses the data, unlike the lines passed to take:
      // ReadSettingsText must know that the marker occurred. The unit system below works the same
      // way.
      if (line == settings_marker::Units) file_.lines.emplace_back(SettingsUnitsRead{unitsLine(lines_[i + 1])});
      if (line == settings_marker::Current) take(currentLine(lines_[i + 1]));
      if (line == settings_marker::UnitSystem)
        file_.lines.emplace_back(SettingsUnitSystemRead{unitSystemLine(lines_[i + 1])});
    }
    return std::move(file_);
  }

 private:
  template <typename T>
  void take(std::optional<T> line)
  {
    if (line) file_.lines.emplace_back(std::move(*line));
  }

  void readHead(std::size_t marker)
  {
    // The two lines are judged separately, so a bad window line does not cost the widths.
    take(windowLine(lines_[marker + 1]));
    take(widthsLine(lines_[marker + 2]));
  }

  // Entries run to "[/FAVORITES]" or to the end of the file. A favourites
  // marker inside a block already read starts no second reading of the same
  // lines: such nesting would append every entry again and again, which a
  // garbled file could turn into endless work and memory at start-up.
  void readFavorites(std::size_t marker)
  {
    if (favoritesReadUpTo_ && marker <= *favoritesReadUpTo_) return;
    std::size_t j = marker + 1;
    for (; j < lines_.size(); ++j) {
      if (lines_[j] == settings_marker::FavoritesEnd) break;
      if (auto entry = favoriteLine(lines_[j], catalogue_)) file_.lines.emplace_back(SettingsFavoriteRead{*entry});
    }
    // Without an end marker j stops at lines_.size(), one past the last line, hence the min.
    favoritesReadUpTo_ = std::min(j, lines_.size() - 1);
  }

  const std::vector<std::string>& lines_;
  const SettingsCatalogue& catalogue_;
  SettingsFile file_;
  // Index of the last line covered by a favourites block; empty until the first block is read.
  std::optional<std::size_t> favoritesReadUpTo_;
};

// Joins several lambdas into one callable, from which std::visit picks the overload for the type
// held.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Needed by compilers without C++20's aggregate deduction (clang 14).
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

SettingsFile ReadSettingsLines(std::string_view bytes, const SettingsCatalogue& catalogue)
{
  const std::vector<std::string> lines = SettingsFileLines(bytes);
  return Reader(lines, catalogue).Read();
}

SettingsRecord ReadSettingsText(std::string_view bytes, const SettingsCatalogue& catalogue)
{
  const SettingsFile file = ReadSettingsLines(bytes, catalogue);
  SettingsRecord record;
  record.fileRead = file.fileRead;
  // For repeated lines the later one wins, except favourites, which accumulate in file order with
  // duplicates kept.
  for (const SettingsLine& line : file.lines) {
    std::visit(Overloaded{
                   [&](const SettingsWindowLine& window) { record.window = window; },
                   [&](const SettingsWidthsLine& widths) { record.widths = widths; },
                   [&](const SettingsUnitsRead& units) {
                     // The generator index goes back to 0 with every units
                     // line; the boxes keep what an earlier line gave them.
                     if (record.units) record.units->vakErzeuger = 0;
                     if (units.line) record.units = units.line;
                   },
                   [&](const SettingsFavoriteRead& favorite) { record.favorites.push_back(favorite.entry); },
                   [&](const SettingsCurrentLine& current) { record.current = current; },
                   [&](const SettingsUnitSystemRead& system) {
                     record.unitSystemLineRead = true;
                     if (system.system) record.unitSystem = system.system;
                   },
               },
               line);
  }
  return record;
}

std::int32_t KeptOnDesktop(std::int32_t position, std::int32_t windowExtent, std::int32_t desktopExtent)
{
  // In 64 bits: a saved position near the 32-bit limit must not overflow.
  const std::int64_t farEdge = std::int64_t{position} + windowExtent;
  // Only the far edge is tested, so a negative position can come back unchanged. Position 1800
  // with extent 400 on a desktop of 1920 ends at 2200 and becomes 1520.
  if (std::int64_t{desktopExtent} >= farEdge) return position;
  const std::int64_t moved = std::int64_t{desktopExtent} - windowExtent;
  // Here moved is below position, so only the lower limit can take effect.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(moved, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

RestoredSelection SelectionFromCurrentLine(const SettingsCurrentLine& line, const SettingsCatalogue& catalogue)
{
  RestoredSelection selection;
  const std::int32_t c = line.category;
  if (c >= 2 && c <= 17) {
    selection.category = c;
    if (SettingsCatalogue::HasUnits(c)) {
      const std::int32_t units = catalogue.UnitCount(c);
      const auto inList = [units](std::int32_t u) { return u >= 1 && u <= units; };
      // Both units must be in the list, or neither is taken; the category stays selected either
      // way.
      if (inList(line.startUnit) && inList(line.targetUnit)) {
        selection.unitCategory = c;
        selection.startUnit = line.startUnit;
        selection.targetUnit = line.targetUnit;
      }
    }
  }
  // Must follow the category choice above, which it overrides. The units already set stay, and the
  // text has the form favoriteLine writes, such as '3;2;5'.
  if (line.favoriteFlag == 1) {
    selection.currentFavorite =
        std::to_string(c) + ";" + std::to_string(line.startUnit) + ";" + std::to_string(line.targetUnit);
    selection.category = SettingsCatalogue::kFavoritesCategory;
  }
  // A number outside the range leaves the default calculation in place.
  if (line.calculation >= 1 && line.calculation <= kSettingsCalculationCount) selection.calculation = line.calculation;
  return selection;
}

}  // namespace fenwold
