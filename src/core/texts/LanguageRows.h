// The rows of the language table as the lookups read them. Each language other
// than German keeps its texts in a file of its own (LanguageRows_XX.cpp) as
// pairs {German key, text}, so a translator reviews one language in one place
// and a row is always found by its key, never by its position. Every such
// table is checked at compile time to hold each key exactly once.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "texts/LanguageRows_DE.h"

namespace fenwold::rows {

inline constexpr std::size_t RowCount = RowKeys.size();
static_assert(RowCount == 109, "the language table has 109 rows");

struct RowText {
  std::string_view key;
  std::string_view text;
};

using LanguageRows = std::array<RowText, RowCount>;

// True when every key occurs exactly once among the rows. With as many rows as
// keys this also rules out a row whose key is no key.
constexpr bool HoldsEveryKeyOnce(const LanguageRows& table)
{
  for (std::string_view key : RowKeys) {
    int found = 0;
    for (const RowText& row : table)
      if (row.key == key) ++found;
    if (found != 1) return false;
  }
  return true;
}

constexpr bool KeysAreUnique()
{
  for (std::size_t i = 0; i < RowCount; ++i)
    for (std::size_t j = i + 1; j < RowCount; ++j)
      if (RowKeys[i] == RowKeys[j]) return false;
  return true;
}
static_assert(KeysAreUnique(), "a key names one row only");

extern const LanguageRows RowsEN;
extern const LanguageRows RowsES;
extern const LanguageRows RowsIT;
extern const LanguageRows RowsFR;
extern const LanguageRows RowsNL;

}  // namespace fenwold::rows
