// The unit converter's fixed data: 17 categories (1 the please-select entry,
// 16 the favourites, the others real categories with units), the unit names
// in six languages and two conversion factors per unit.
//
// Languages are numbered 1 German, 2 English, 3 Spanish, 4 Italian, 5 French,
// 6 Dutch. Category and unit numbers are 1-based and the same in every
// language; they are stored in the settings file and in favourite entries.
// Names are compared exactly and as a whole. A number or language out of
// range gives an empty text, a count of 0 or a factor of 0.
#pragma once

#include <string>
#include <string_view>

namespace fenwold {

inline constexpr int kCategoryCount = 17;
inline constexpr int kPleaseSelectCategory = 1;
inline constexpr int kFavoritesCategory = 16;
inline constexpr int kLanguageCount = 6;

// The categories with units (2 to 15 and 17), in the order searches use.
inline constexpr int kRealCategories[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17};
bool IsRealCategory(int category);

std::string CategoryName(int category, int language);
// The number of a German category name, 0 when it is none of the 17.
int CategoryNumber(std::string_view germanName);
// The number of a category name shown in the given language, 0 when none.
int CategoryNumber(std::string_view shownName, int language);

// Number of units of a real category, 0 for any other number.
int UnitCount(int category);
std::string UnitName(int category, int unit, int language);
// The number of a unit name in the given language's list of the category,
// 0 when the list does not hold it.
int UnitNumber(int category, std::string_view name, int language);

// A value in the unit times its to-base factor is the value in the category's
// base unit; a base value times the from-base factor is the value in the unit.
double ToBaseFactor(int category, int unit);
double FromBaseFactor(int category, int unit);

// The text between the last "[" and the last "]" of the trimmed name, or ""
// ("Kubik Meter/Stunde [m³/h]" gives "m³/h", "Acker" gives "").
std::string UnitSymbol(std::string_view name);

}  // namespace fenwold
