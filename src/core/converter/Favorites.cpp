/*
 * Translates between stored favourites, which hold unit numbers, and the unit names shown in the
 * given language. To match or list names, a stored text is parsed by ParseFavoriteEntry, dropped
 * unless NamesUnitPair accepts it, and looked up side by side; the way back runs from box texts
 * through UnitNumber to BuildFavoriteEntry. No state is kept between calls: the caller passes in
 * the list and the selection. AddFavorite and RemoveFavorite change the list, SelectFavoritePair
 * changes the selection, and the other functions return what to show or do.
 */
#include "converter/Favorites.h"

#include <algorithm>
#include <cstdint>

#include "converter/BoxOrder.h"
#include "converter/UnitCatalogue.h"
#include "numbers/NumberRules.h"

namespace fenwold {
namespace {

// Compares whole texts exactly, so "03;1;2" and "3;1;2" count as different here although both
// parse to the same pair.
bool contains(const std::vector<std::string>& list, std::string_view text)
{
  return std::find(list.begin(), list.end(), text) != list.end();
}

// A run of digits as a number, or -1 when it does not fit 32 bits.
int parseDigits(std::string_view digits)
{
  std::int64_t value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    // Tested after each digit, so value is at most 2147483647 before the next step and at most
    // 21474836479 after it; the 64-bit value cannot overflow however long the run is.
    if (value > INT32_MAX) return -1;
  }
  return static_cast<int>(value);
}

std::string unitNameOnSide(const FavoriteEntry& entry, FavoriteSide side, int language)
{
  return UnitName(entry.category, side == FavoriteSide::Start ? entry.startUnit : entry.targetUnit, language);
}

// The first favourite, in list order, that shows the two names.
std::optional<FavoriteEntry> firstFavoriteShowing(const std::vector<std::string>& favorites, std::string_view start,
                                                  std::string_view target, int language,
                                                  std::size_t* position = nullptr)
{
  // Names are compared exactly, so start and target must arrive trimmed. Units of different
  // categories can share both names, which is why list order decides. position is written only on
  // a match.
  for (std::size_t i = 0; i < favorites.size(); ++i) {
    const FavoriteEntry entry = ParseFavoriteEntry(favorites[i]);
    if (!NamesUnitPair(entry)) continue;
    if (unitNameOnSide(entry, FavoriteSide::Start, language) == start &&
        unitNameOnSide(entry, FavoriteSide::Target, language) == target) {
      if (position != nullptr) *position = i;
      return entry;
    }
  }
  return std::nullopt;
}

BoxUpdate refilled(const std::vector<std::string>& favorites, FavoriteSide side, const std::string& keep, int language)
{
  BoxUpdate update;
  // No favourites gives nullopt and leaves the box alone. Favourites of which none names a valid
  // pair give an empty list instead: the box is then refilled with nothing and keep is dropped.
  const auto entries = FillFavoriteUnitList(favorites, side, language);
  if (entries) {
    update.refill = true;
    update.entries = *entries;
  }
  // An unchanged box still holds its chosen text; a refilled one chooses it again if it can.
  if (!keep.empty() && (!entries || contains(*entries, keep))) update.choice = keep;
  return update;
}

}  // namespace

const char* FavoriteIconTooltipKey(FavoriteIconState state)
{
  const bool removing = state == FavoriteIconState::Remove || state == FavoriteIconState::RemoveDisabled;
  return removing ? "von Favoriten entfernen" : "zu Favoriten hinzufügen";
}

FavoriteEntry ParseFavoriteEntry(std::string_view text)
{
  const std::string t = Trim(text);
  if (t.empty()) return {};
  // Past this test the text holds only digits and semicolons. Signs and inner blanks reject the
  // whole text, and parseDigits can subtract '0' without checking.
  if (t.find_first_not_of("0123456789;") != std::string::npos) return {};
  const std::size_t first = t.find(';');
  // Without a first semicolon, second becomes npos as well, so the next test rejects none, one,
  // and three or more alike.
  const std::size_t second = first == std::string::npos ? first : t.find(';', first + 1);
  if (second == std::string::npos || t.find(';', second + 1) != std::string::npos) return {};
  // An empty piece has to be refused here, because parseDigits would read it as 0 rather than as
  // an error.
  if (first == 0 || second == t.size() - 1 || second == first + 1) return {};
  const int category = parseDigits(std::string_view(t).substr(0, first));
  // For "3;12;4", first is 1 and second is 4: the middle piece starts at 2 and is 4 - 1 - 1 = 2
  // characters long, giving {3, 12, 4}.
  const int start = parseDigits(std::string_view(t).substr(first + 1, second - first - 1));
  const int target = parseDigits(std::string_view(t).substr(second + 1));
  if (category < 0 || start < 0 || target < 0) return {};
  return {category, start, target};
}

bool NamesUnitPair(const FavoriteEntry& entry)
{
  // Unit numbers run from 1 to count, so the {0, 0, 0} of a failed parse is refused here and
  // callers need no separate check. Start and target may be the same unit.
  const int count = UnitCount(entry.category);
  return count > 0 && entry.startUnit >= 1 && entry.startUnit <= count && entry.targetUnit >= 1 &&
         entry.targetUnit <= count;
}

std::string BuildFavoriteEntry(int category, int startUnit, int targetUnit)
{
  if (category <= 0 || startUnit <= 0 || targetUnit <= 0) return {};
  return std::to_string(category) + ";" + std::to_string(startUnit) + ";" + std::to_string(targetUnit);
}

std::string BuildFavoriteEntry(int categoryNumber, std::string_view startBoxText, std::string_view targetBoxText,
                               int language)
{
  const std::string a = Trim(startBoxText);
  const std::string b = Trim(targetBoxText);
  if (a.empty() || b.empty() || !IsRealCategory(categoryNumber)) return {};
  return BuildFavoriteEntry(categoryNumber, UnitNumber(categoryNumber, a, language),
                            UnitNumber(categoryNumber, b, language));
}

bool IsCurrentPairFavorite(const std::vector<std::string>& favorites, std::string_view entry)
{
  return !favorites.empty() && contains(favorites, entry);
}

bool AddFavorite(std::vector<std::string>& favorites, std::string_view entry)
{
  // The entry is stored as given, without being parsed; one that names no valid pair would stay in
  // the list but be skipped when the boxes are filled.
  if (entry.empty() || contains(favorites, entry)) return false;
  favorites.emplace_back(entry);
  return true;
}

bool RemoveFavorite(std::vector<std::string>& favorites, std::string_view startBoxText, std::string_view targetBoxText,
                    int language)
{
  const std::string a = Trim(startBoxText);
  const std::string b = Trim(targetBoxText);
  if (a.empty() || b.empty()) return false;
  std::string entry;
  for (int category : kRealCategories) {
    const int s = UnitNumber(category, a, language);
    const int t = UnitNumber(category, b, language);
    if (s > 0 && t > 0) {
      entry = BuildFavoriteEntry(category, s, t);
      break;
    }
  }
  if (entry.empty() || favorites.empty()) return false;
  // The exact entry is tried before the names: if two categories share both names and both pairs
  // are stored, a search by name alone would take whichever comes first in the list.
  const auto equal = std::find(favorites.begin(), favorites.end(), entry);
  std::size_t position = 0;
  if (equal != favorites.end())
    favorites.erase(equal);
  else if (firstFavoriteShowing(favorites, a, b, language, &position))
    favorites.erase(favorites.begin() + static_cast<std::ptrdiff_t>(position));
  return true;
}

FavoriteIconState UpdateFavoriteIcon(const AktCBEintraegeDType& selection, const std::vector<std::string>& favorites,
                                     int categoryNumber, std::string_view startBoxText, std::string_view targetBoxText,
                                     int language)
{
  // The selection's category is compared with the German name (language 1), whatever language the
  // boxes use.
  const bool favoritesShown = selection.Einheit == CategoryName(kFavoritesCategory, 1);
  // Emptiness is judged by the units in the selection, while the entry below is built from the box
  // texts, so both must be up to date before the call.
  if (Trim(selection.Startgroesse).empty() || Trim(selection.Zielgroesse).empty())
    return favoritesShown ? FavoriteIconState::RemoveDisabled : FavoriteIconState::AddDisabled;
  if (favoritesShown) return FavoriteIconState::Remove;
  const std::string entry = BuildFavoriteEntry(categoryNumber, startBoxText, targetBoxText, language);
  return IsCurrentPairFavorite(favorites, entry) ? FavoriteIconState::AddDisabled : FavoriteIconState::Add;
}

FavoriteClick FavoriteClickAction(FavoriteIconState state, int categoryNumber, bool startChosen, bool targetChosen)
{
  if (categoryNumber < 1 || categoryNumber == kPleaseSelectCategory || !startChosen || !targetChosen)
    return FavoriteClick::None;
  if (state == FavoriteIconState::Add) return FavoriteClick::Add;
  if (state == FavoriteIconState::Remove) return FavoriteClick::Remove;
  // Both disabled states end here, so a click on a disabled icon does nothing.
  return FavoriteClick::None;
}

std::optional<std::vector<std::string>> FillFavoriteUnitList(const std::vector<std::string>& favorites,
                                                             FavoriteSide side, int language)
{
  if (favorites.empty()) return std::nullopt;
  std::vector<std::string> names;
  for (const std::string& text : favorites) {
    const FavoriteEntry entry = ParseFavoriteEntry(text);
    if (!NamesUnitPair(entry)) continue;
    std::string name = unitNameOnSide(entry, side, language);
    // The blank is added with the first valid favourite, so a list without one yields no entries
    // at all, not even the blank.
    if (names.empty()) names.emplace_back(" ");
    if (!contains(names, name)) names.push_back(std::move(name));
  }
  return SortedForBox(std::move(names));
}

FavoritePartnerUpdate FilterFavoritePartners(const std::vector<std::string>& favorites, FavoriteSide side,
                                             std::string_view ownBoxText, std::string_view otherBoxText, int language)
{
  const FavoriteSide otherSide = side == FavoriteSide::Start ? FavoriteSide::Target : FavoriteSide::Start;
  const std::string x = Trim(ownBoxText);
  const std::string y = Trim(otherBoxText);
  FavoritePartnerUpdate update;
  if (!x.empty()) {
    // Every partner of x, once per favourite, so a name can appear twice.
    std::vector<std::string> partners;
    for (const std::string& text : favorites) {
      const FavoriteEntry entry = ParseFavoriteEntry(text);
      if (NamesUnitPair(entry) && unitNameOnSide(entry, side, language) == x)
        partners.push_back(unitNameOnSide(entry, otherSide, language));
    }
    if (!partners.empty()) {
      update.other.refill = true;
      // Counted before the blank is inserted and with duplicates kept: a single favourite of x
      // chooses its partner at once, but two favourites with the same partner name choose nothing.
      if (partners.size() == 1) update.other.choice = partners.front();
      partners.insert(partners.begin(), " ");
      update.other.entries = SortedForBox(std::move(partners));
      // A text already in the other box overrides that automatic choice. With "km" as the only
      // partner, an empty box gets "km", a box showing "km" keeps it, and one showing "mm" ends
      // with no choice.
      if (!y.empty()) update.other.choice = contains(update.other.entries, y) ? y : "";
    }
  } else {
    update.other = refilled(favorites, otherSide, y, language);
  }
  // The user's own box is refilled with all units of its side, not just the partners, so another
  // unit can still be picked; x is chosen again if it is listed.
  update.own = refilled(favorites, side, x, language);
  return update;
}

FavoritePairResult SelectFavoritePair(AktCBEintraegeDType& selection, const std::vector<std::string>& favorites,
                                      std::string_view startBoxText, std::string_view targetBoxText, int language)
{
  const std::string a = Trim(startBoxText);
  const std::string b = Trim(targetBoxText);
  FavoritePairResult result;
  if (a.empty() || b.empty()) {
    // One empty box is enough to clear both units and all four factors, so no half-chosen pair
    // keeps old factors. The value fields are treated separately: only the empty side's flag is
    // set.
    selection.Startgroesse.clear();
    selection.Zielgroesse.clear();
    selection.FromFaktor = selection.ToFaktor = selection.FromFaktorReverse = selection.ToFaktorReverse = 0.0;
    result.clearStartValue = a.empty();
    result.clearTargetValue = b.empty();
    return result;
  }
  const auto entry = firstFavoriteShowing(favorites, a, b, language);
  // Names that no favourite shows leave the selection as it was, with both flags false.
  if (!entry) return result;
  SetSideUnit(selection, ConverterSide::Start, entry->category, entry->startUnit);
  SetSideUnit(selection, ConverterSide::Target, entry->category, entry->targetUnit);
  return result;
}

}  // namespace fenwold
