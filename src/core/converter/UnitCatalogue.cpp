/*
 * Joins the factor rows and the unit names of six languages into one catalogue on first use and
 * answers lookups by number or by name from it. Numbers are 1-based for callers while the unit
 * lists are 0-based, so a lookup by number subtracts 1 and a lookup by name adds 1. Category and
 * language are checked before they serve as an index, and a failed check gives an empty text or 0.
 * Category names are read straight from their own table.
 */
#include "converter/UnitCatalogue.h"

#include <array>
#include <vector>

#include "converter/CatalogueTables.h"
#include "numbers/NumberRules.h"

namespace fenwold {
namespace {

struct Unit {
  std::array<std::string_view, kLanguageCount> names;
  double toBase = 0.0;
  double fromBase = 0.0;
};

using Catalogue = std::array<std::vector<Unit>, kCategoryCount + 1>;  // indexed by category number

// The category belongs to the key because a German name can occur twice: "Foot Pound [ft lbf]" is
// a unit of categories 3 and 5.
std::string_view translatedName(int category, std::string_view german, int language)
{
  for (const catalogue::TranslatedName& row : catalogue::TranslatedUnitNames(language))
    if (row.category == category && row.german == german) return row.name;
  return german;  // never reached while the name tables are complete (a test checks them)
}

// Joins the factor rows with the names of every language, once.
Catalogue buildCatalogue()
{
  // The array has 18 slots so that a category number is its index without subtracting 1; slots 0,
  // 1 and 16 stay empty.
  Catalogue catalogue;
  for (int category = 1; category <= kCategoryCount; ++category) {
    for (const catalogue::UnitRow& row : catalogue::UnitRows(category)) {
      Unit unit;
      unit.names[0] = row.german;
      unit.names[1] = row.english;
      for (int language = 3; language <= kLanguageCount; ++language)
        unit.names[language - 1] = translatedName(category, row.german, language);
      unit.toBase = row.toBase;
      unit.fromBase = row.fromBase;
      catalogue[category].push_back(unit);
    }
  }
  return catalogue;
}

const Catalogue& theCatalogue()
{
  // Built on the first call, and only once even when several threads arrive together. It is never
  // changed afterwards, so the pointers from findUnit stay valid.
  static const Catalogue catalogue = buildCatalogue();
  return catalogue;
}

bool validLanguage(int language)
{
  return language >= 1 && language <= kLanguageCount;
}

const Unit* findUnit(int category, int unit)
{
  if (!IsRealCategory(category)) return nullptr;
  const std::vector<Unit>& units = theCatalogue()[category];
  if (unit < 1 || unit > static_cast<int>(units.size())) return nullptr;
  return &units[unit - 1];
}

}  // namespace

bool IsRealCategory(int category)
{
  return category >= 2 && category <= kCategoryCount && category != kFavoritesCategory;
}

std::string CategoryName(int category, int language)
{
  if (category < 1 || category > kCategoryCount || !validLanguage(language)) return {};
  return catalogue::CategoryRows()[category - 1].names[language - 1];
}

int CategoryNumber(std::string_view germanName)
{
  return CategoryNumber(germanName, 1);
}

int CategoryNumber(std::string_view shownName, int language)
{
  if (!validLanguage(language)) return 0;
  for (const catalogue::CategoryRow& row : catalogue::CategoryRows())
    if (shownName == row.names[language - 1]) return row.number;
  return 0;
}

int UnitCount(int category)
{
  return IsRealCategory(category) ? static_cast<int>(theCatalogue()[category].size()) : 0;
}

std::string UnitName(int category, int unit, int language)
{
  const Unit* found = findUnit(category, unit);
  if (found == nullptr || !validLanguage(language)) return {};
  return std::string(found->names[language - 1]);
}

int UnitNumber(int category, std::string_view name, int language)
{
  if (!IsRealCategory(category) || !validLanguage(language)) return 0;
  const std::vector<Unit>& units = theCatalogue()[category];
  for (std::size_t i = 0; i < units.size(); ++i)
    if (units[i].names[language - 1] == name) return static_cast<int>(i) + 1;
  return 0;
}

double ToBaseFactor(int category, int unit)
{
  const Unit* found = findUnit(category, unit);
  return found == nullptr ? 0.0 : found->toBase;
}

double FromBaseFactor(int category, int unit)
{
  const Unit* found = findUnit(category, unit);
  return found == nullptr ? 0.0 : found->fromBase;
}

std::string UnitSymbol(std::string_view name)
{
  const std::string text = Trim(name);
  const std::size_t open = text.rfind('[');
  const std::size_t close = text.rfind(']');
  // Besides missing brackets and an empty "[]", this catches a last "]" that stands before the
  // last "[": there close - open - 1 would wrap round to a huge unsigned length.
  if (open == std::string::npos || close == std::string::npos || open + 1 >= close) return {};
  return text.substr(open + 1, close - open - 1);
}

}  // namespace fenwold
