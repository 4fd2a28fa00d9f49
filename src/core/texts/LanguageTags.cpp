/*
 * Matches the part of a language tag before the first "-" or "_" against the ISO codes of the
 * language table, and picks a decimal separator by language number.
 */
#include "texts/LanguageTags.h"

#include "texts/LanguageUnit.h"

namespace fenwold {

int LanguageFromTag(std::string_view tag)
{
  const std::size_t end = tag.find_first_of("-_");
  const std::string_view primary = tag.substr(0, end);
  for (int language = 1; language <= LanguageCount; ++language) {
    const std::string_view iso = LanguageIso(language);
    // Equal lengths keep primary[i] in bounds below and reject an empty tag.
    if (primary.size() != iso.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < iso.size(); ++i) {
      const char c = primary[i] >= 'A' && primary[i] <= 'Z' ? char(primary[i] - 'A' + 'a') : primary[i];
      same = same && c == iso[i];
    }
    if (same) return language;
  }
  return 0;
}

std::string_view LanguageDecimalSeparator(int language)
{
  return language == 2 ? "." : ",";
}

}  // namespace fenwold
