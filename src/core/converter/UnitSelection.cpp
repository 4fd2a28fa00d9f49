/*
 * Translates between the texts shown in the converter's boxes and the selection record, which
 * keeps German names whatever language is on screen. A choice goes from shown text to a catalogue
 * number, and from there to the German name and factors. After a language change the way is
 * reversed: the record's names are translated and looked up in freshly built lists. The category
 * has to be in the record before a unit is selected, because unit names are searched within it.
 */
#include "converter/UnitSelection.h"

#include <algorithm>

#include "converter/BoxOrder.h"
#include "converter/UnitCatalogue.h"

namespace fenwold {
namespace {

// The number of the unit named `text` in the record's category, or 0.
int chosenUnit(const AktCBEintraegeDType& selection, std::string_view text, int language)
{
  // Favourites (16) and the please-select entry (1) are not real categories, so they give 0
  // without a search.
  const int category = CategoryNumber(selection.Einheit);
  return IsRealCategory(category) ? UnitNumber(category, text, language) : 0;
}

// A translated name missing from the new list becomes "", which stands for no choice.
std::string chosenIfListed(const std::string& name, const std::vector<std::string>& entries)
{
  return std::find(entries.begin(), entries.end(), name) != entries.end() ? name : std::string();
}

}  // namespace

std::vector<std::string> CategoryBoxEntries(int language)
{
  std::vector<std::string> names;
  for (int category = 1; category <= kCategoryCount; ++category) names.push_back(CategoryName(category, language));
  return SortedForBox(std::move(names));
}

std::vector<std::string> UnitBoxEntries(int category, int language)
{
  std::vector<std::string> names;
  // UnitCount is 0 for a category without units, so the loop does not run and the list stays
  // empty.
  for (int unit = 1; unit <= UnitCount(category); ++unit) names.push_back(UnitName(category, unit, language));
  return SortedForBox(std::move(names));
}

std::string SelectedCategoryName(std::string_view categoryBoxText, int language)
{
  return CategoryName(CategoryNumber(categoryBoxText, language), 1);
}

int SelectedCategoryNumber(std::string_view categoryBoxText, int language)
{
  return CategoryNumber(categoryBoxText, language);
}

void ChooseCategory(AktCBEintraegeDType& selection, std::string_view categoryBoxText, int language)
{
  // Names and factors belong to the old category, so the whole record is reset first; a factor
  // left over would convert with a unit that is no longer chosen.
  selection = AktCBEintraegeDType{};
  selection.Einheit = SelectedCategoryName(categoryBoxText, language);
}

void SelectStartUnit(AktCBEintraegeDType& selection, std::string_view unitText, int language)
{
  // Empty box text leaves the record untouched, unlike an unknown name, which goes on as unit 0
  // and clears the side's factors.
  if (selection.Einheit.empty() || unitText.empty()) return;
  const int category = CategoryNumber(selection.Einheit);
  SetSideUnit(selection, ConverterSide::Start, category, chosenUnit(selection, unitText, language));
}

void SelectTargetUnit(AktCBEintraegeDType& selection, std::string_view unitText, int language)
{
  if (selection.Einheit.empty() || unitText.empty()) return;
  const int category = CategoryNumber(selection.Einheit);
  SetSideUnit(selection, ConverterSide::Target, category, chosenUnit(selection, unitText, language));
}

std::string TranslateUnitName(std::string_view germanName, int category, int language)
{
  if (IsRealCategory(category)) {
    const int unit = UnitNumber(category, germanName, 1);
    return unit > 0 ? UnitName(category, unit, language) : std::string();
  }
  if (category != kFavoritesCategory) return {};
  // The favourites hold units of every category: search the names of each
  // language in turn; within a language the last match counts.
  for (int searched = 1; searched <= kLanguageCount; ++searched) {
    // Declared inside the loop so that overwriting stays within one language: a match in category
    // 17, searched last, replaces one in category 2.
    std::string result;
    for (int c : kRealCategories) {
      const int unit = UnitNumber(c, germanName, searched);
      if (unit > 0) result = UnitName(c, unit, language);
    }
    if (!result.empty()) return result;
  }
  return {};
}

UnitSymbolTexts ShowUnitSymbols(std::string_view startBoxText, std::string_view targetBoxText)
{
  return {UnitSymbol(startBoxText), UnitSymbol(targetBoxText)};
}

UnitLists FillUnitLists(const AktCBEintraegeDType& selection, int language, const std::vector<std::string>& favorites)
{
  UnitLists lists;
  if (selection.Einheit.empty()) return lists;
  lists.refill = true;
  const int category = CategoryNumber(selection.Einheit);
  if (IsRealCategory(category)) {
    lists.start = UnitBoxEntries(category, language);
    lists.target = lists.start;
  } else if (category == kFavoritesCategory) {
    // Without a list from the favourites the box gets an empty one, since refill is already true
    // and the old entries must go.
    lists.start = FillFavoriteUnitList(favorites, FavoriteSide::Start, language).value_or(std::vector<std::string>{});
    lists.target = FillFavoriteUnitList(favorites, FavoriteSide::Target, language).value_or(std::vector<std::string>{});
  }
  lists.icon = category == kFavoritesCategory ? FavoriteIconState::RemoveDisabled : FavoriteIconState::AddDisabled;
  return lists;
}

RefillPlan RefillUnitConverter(const AktCBEintraegeDType& selection, int language,
                               const std::vector<std::string>& favorites)
{
  RefillPlan plan;
  int category = CategoryNumber(selection.Einheit);
  // Only the category box falls back to the please-select entry; FillUnitLists reads the record
  // itself, so an empty Einheit still leaves the unit boxes alone.
  if (category == 0) category = kPleaseSelectCategory;
  plan.categoryEntries = CategoryBoxEntries(language);
  plan.categoryChoice = CategoryName(category, language);
  plan.units = FillUnitLists(selection, language, favorites);
  if (plan.units.refill) {
    if (!selection.Startgroesse.empty())
      plan.startChoice =
          chosenIfListed(TranslateUnitName(selection.Startgroesse, category, language), plan.units.start);
    if (!selection.Zielgroesse.empty())
      plan.targetChoice =
          chosenIfListed(TranslateUnitName(selection.Zielgroesse, category, language), plan.units.target);
  }
  return plan;
}

}  // namespace fenwold
