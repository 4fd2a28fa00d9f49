/*
 * Checks the catalogue of units behind the converter: categories, names in six languages, symbols
 * and conversion factors. Categories, units and languages are numbered from 1, and lookups answer
 * 0, 0.0 or an empty text when nothing matches. Some tests pin single entries, while others walk
 * the whole catalogue to prove rules that the lookups rely on, such as unique names.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "converter/CatalogueTables.h"
#include "converter/UnitCatalogue.h"

using namespace fenwold;

namespace {

constexpr int kGerman = 1, kEnglish = 2, kFrench = 5;

TEST(UnitCatalogue, CategoriesAndTheirUnitCounts)
{
  EXPECT_EQ(CategoryName(1, kGerman), "- Bitte wählen -");
  EXPECT_EQ(CategoryName(16, kGerman), "Favoriten");
  EXPECT_EQ(CategoryName(17, kGerman), "Beschleunigung");
  EXPECT_EQ(CategoryName(18, kGerman), "");
  EXPECT_EQ(CategoryName(2, 7), "");
  // Categories 1 and 16 are left out because the prompt and the favourites have no units of their
  // own; they must count as 0 and not as real.
  const std::map<int, int> counts = {{2, 15},  {3, 3},   {4, 24},  {5, 6},   {6, 10}, {7, 3},   {8, 19}, {9, 7},
                                     {10, 13}, {11, 18}, {12, 10}, {13, 12}, {14, 8}, {15, 14}, {17, 10}};
  // The loop starts one below the first category and ends one above the last, so both ends are
  // checked for out-of-range numbers.
  for (int category = 0; category <= kCategoryCount + 1; ++category) {
    const auto found = counts.find(category);
    EXPECT_EQ(UnitCount(category), found == counts.end() ? 0 : found->second) << category;
    EXPECT_EQ(IsRealCategory(category), found != counts.end()) << category;
  }
}

TEST(UnitCatalogue, CategoryNumbersOfNames)
{
  EXPECT_EQ(CategoryNumber("Volumen"), 8);
  EXPECT_EQ(CategoryNumber("Volume"), 0);  // a German name is required
  EXPECT_EQ(CategoryNumber("Volume", kEnglish), 8);
  EXPECT_EQ(CategoryNumber("Favorites", kEnglish), 16);
  EXPECT_EQ(CategoryNumber("volumen"), 0);  // exact texts only
  EXPECT_EQ(CategoryNumber(" Volumen"), 0);
  EXPECT_EQ(CategoryNumber("Volumen", 0), 0);
  // Going from number to name and back works only while no two categories share a name in the same
  // language.
  for (int language = 1; language <= kLanguageCount; ++language)
    for (int category = 1; category <= kCategoryCount; ++category)
      EXPECT_EQ(CategoryNumber(CategoryName(category, language), language), category) << language;
}

TEST(UnitCatalogue, UnitLookups)
{
  EXPECT_EQ(UnitNumber(8, "Normliter [Nl]", kGerman), 19);
  EXPECT_EQ(UnitNumber(9, "Liter/Stunde [l/h]", kGerman), 7);
  // The two blanks belong to the stored name. Lookups compare exact texts, so the same name with
  // one blank is not found.
  EXPECT_EQ(UnitNumber(2, "Centimeters  [cm]", kEnglish), 15);
  EXPECT_EQ(UnitNumber(2, "Centimeters [cm]", kEnglish), 0);
  EXPECT_EQ(UnitNumber(15, "kilo-octet [ko]", kFrench), 4);
  EXPECT_EQ(UnitName(15, 4, kFrench), "kilo-octet [ko]");
  EXPECT_EQ(UnitNumber(16, "Meter [m]", kGerman), 0);  // the favourites have no list
  EXPECT_EQ(UnitName(16, 1, kGerman), "");
  EXPECT_EQ(UnitName(2, 16, kGerman), "");
  EXPECT_EQ(UnitName(2, 0, kGerman), "");
  // Category 2 has 15 units, so 16 is just past its end. An unknown unit gives the factor 0.0
  // instead of an error.
  EXPECT_EQ(ToBaseFactor(2, 16), 0.0);
  EXPECT_EQ(FromBaseFactor(1, 1), 0.0);
}

// The same German name can stand in two categories with different factors, so a name identifies a
// unit only together with its category.
TEST(UnitCatalogue, NamesSharedByTorqueAndEnergy)
{
  EXPECT_EQ(UnitNumber(3, "Foot Pound [ft lbf]", kGerman), 1);
  EXPECT_EQ(UnitNumber(5, "Foot Pound [ft lbf]", kGerman), 1);
  EXPECT_EQ(UnitNumber(3, "Kilopond Meter [kp m]", kGerman), 2);
  EXPECT_EQ(UnitNumber(5, "Kilopond Meter [kp m]", kGerman), 4);
  EXPECT_NE(ToBaseFactor(3, 1), ToBaseFactor(5, 1));
  EXPECT_NE(ToBaseFactor(3, 2), ToBaseFactor(5, 4));
  // In English only the foot pound is spelled alike in both.
  EXPECT_EQ(UnitName(3, 2, kEnglish), "Kilopond Meters [kp m]");
  EXPECT_EQ(UnitName(5, 4, kEnglish), "Kilopond Meter [kp m]");
}

// A value is converted by multiplying it with the source's factor to the base unit and the
// target's factor from it. For lengths the base is the millimetre: a light year is 9,46e18 of
// them, or 9,46e12 km. One kilobyte gives 8 x 1024 = 8192 bits.
TEST(UnitCatalogue, FactorExamples)
{
  const int km = 5, mile = 7, metre = 8, lightYear = 6, parsec = 12;
  EXPECT_DOUBLE_EQ(ToBaseFactor(2, mile) * FromBaseFactor(2, km), 1.609344);
  EXPECT_EQ(ToBaseFactor(2, lightYear), 9.459999999996686e+18);
  EXPECT_EQ(ToBaseFactor(2, lightYear), 1.0 / FromBaseFactor(2, lightYear));
  EXPECT_NEAR(ToBaseFactor(2, lightYear) * FromBaseFactor(2, km), 9.46e12, 1e3);
  EXPECT_EQ(ToBaseFactor(2, parsec), 3.0864197530878964e+19);
  EXPECT_NEAR(ToBaseFactor(2, parsec) * FromBaseFactor(2, metre), 3.0864e16, 1e12);
  const int bit = 1, kilobyte = 4;
  EXPECT_EQ(ToBaseFactor(15, kilobyte) * FromBaseFactor(15, bit), 8192.0);
  // The two factors of a unit need not be exact inverses: 8192 bits come back as slightly less
  // than one kilobyte, and litres per second into themselves do not give exactly 1.
  EXPECT_LT(8192.0 * ToBaseFactor(15, bit) * FromBaseFactor(15, kilobyte), 1.0);
  const int litresPerSecond = 5, litresPerHour = 7;
  EXPECT_DOUBLE_EQ(ToBaseFactor(9, litresPerHour) * FromBaseFactor(9, litresPerSecond), 0.00027778);
  EXPECT_NE(ToBaseFactor(9, litresPerSecond) * FromBaseFactor(9, litresPerSecond), 1.0);
}

// A factor above zero tells a temperature unit apart from an unknown one, for which the lookups
// return 0.0.
TEST(UnitCatalogue, TemperatureFactorsArePositive)
{
  for (int unit = 1; unit <= UnitCount(7); ++unit) {
    EXPECT_GT(ToBaseFactor(7, unit), 0.0);
    EXPECT_GT(FromBaseFactor(7, unit), 0.0);
  }
}

TEST(UnitCatalogue, NamesAreUniqueWithinACategoryInEveryLanguage)
{
  for (int category : kRealCategories) {
    for (int language = 1; language <= kLanguageCount; ++language) {
      std::set<std::string> seen;
      for (int unit = 1; unit <= UnitCount(category); ++unit) {
        const std::string name = UnitName(category, unit, language);
        EXPECT_FALSE(name.empty()) << category << "/" << unit << " in language " << language;
        // insert reports false for a name already seen. A repeated name would leave one of its
        // units out of reach, since UnitNumber returns a single number.
        EXPECT_TRUE(seen.insert(name).second) << name << " twice in category " << category;
        EXPECT_EQ(UnitNumber(category, name, language), unit) << name;
      }
    }
  }
}

TEST(UnitCatalogue, EveryBracketedNameHasASymbol)
{
  for (int category : kRealCategories)
    for (int language = 1; language <= kLanguageCount; ++language)
      for (int unit = 1; unit <= UnitCount(category); ++unit) {
        const std::string name = UnitName(category, unit, language);
        // Names without brackets, such as "Acker", have no symbol and are passed over.
        if (name.find('[') != std::string::npos || name.find(']') != std::string::npos) {
          EXPECT_FALSE(UnitSymbol(name).empty()) << name;
        }
      }
}

TEST(UnitCatalogue, UnitSymbol)
{
  // The symbol runs from the last "[" to the last "]", which explains "b] c" for "a [b] c]". If
  // the last "[" comes after the last "]", or nothing lies between them, the symbol is empty.
  const std::pair<const char*, const char*> cases[] = {
      {"Kubik Meter/Stunde [m³/h]", "m³/h"},
      {"Mils [0,001 Inch]", "0,001 Inch"},
      {"Monate [30 Tage]", "30 Tage"},
      {"Acker", ""},
      {" Meter [m] ", "m"},
      {"a [b] [c]", "c"},
      {"a [b] c]", "b] c"},
      {"a ]b[", ""},
      {"a [b] [", ""},
      {"a []", ""},
      {"", ""},
  };
  for (const auto& [name, symbol] : cases) EXPECT_EQ(UnitSymbol(name), symbol) << name;
  EXPECT_EQ(UnitSymbol(UnitName(15, 4, kFrench)), "ko");
}

// Each language's names are kept in a table of their own, keyed by category
// and German name; every unit must have exactly one row in each.
TEST(UnitCatalogue, TranslationTablesAreComplete)
{
  // The category is part of the key because German names such as "Foot Pound [ft lbf]" occur in
  // more than one category.
  std::set<std::pair<int, std::string>> units;
  for (int category : kRealCategories)
    for (const catalogue::UnitRow& row : catalogue::UnitRows(category)) units.insert({category, row.german});
  // The tables start with language 3; German serves as the key itself.
  for (int language = 3; language <= kLanguageCount; ++language) {
    std::set<std::pair<int, std::string>> rows;
    for (const catalogue::TranslatedName& row : catalogue::TranslatedUnitNames(language)) {
      EXPECT_TRUE(rows.insert({row.category, row.german}).second) << row.german << " twice in " << language;
      EXPECT_TRUE(units.count({row.category, row.german})) << row.german << " is no unit, language " << language;
    }
    // No row occurs twice and each one names a known unit, so equal sizes prove that no unit is
    // left without a translation.
    EXPECT_EQ(rows.size(), units.size()) << "language " << language;
  }
}

}  // namespace
