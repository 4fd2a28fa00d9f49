// The constant data behind the unit catalogue, as the catalogue and its tests
// read it. Window code uses UnitCatalogue.h instead.
#pragma once

#include <span>

namespace fenwold::catalogue {

inline constexpr int kLanguageCount = 6;  // 1 German ... 6 Dutch
inline constexpr int kCategoryCount = 17;

// One category: its number and its name in the six languages.
struct CategoryRow {
  int number;
  const char* names[kLanguageCount];
};

// One unit of a real category. The number is its 1-based position, kept in
// the settings file and in favourite entries: rows never move. A value in
// this unit times toBase is the value in the base unit; a value in the base
// unit times fromBase is the value in this unit. The two factors are separate
// data, often not exact reciprocals, and both are used as they stand.
struct UnitRow {
  int number;
  const char* german;  // the key
  const char* english;
  double toBase;
  double fromBase;
};

// A unit's name in one more language, keyed by category number and German name.
struct TranslatedName {
  int category;
  const char* german;
  const char* name;
};

std::span<const CategoryRow> CategoryRows();
// The units of a real category in number order; empty for 1, 16 and others.
std::span<const UnitRow> UnitRows(int category);

// Names in Spanish (3), Italian (4), French (5) and Dutch (6).
std::span<const TranslatedName> SpanishUnitNames();
std::span<const TranslatedName> ItalianUnitNames();
std::span<const TranslatedName> FrenchUnitNames();
std::span<const TranslatedName> DutchUnitNames();
std::span<const TranslatedName> TranslatedUnitNames(int language);

}  // namespace fenwold::catalogue
