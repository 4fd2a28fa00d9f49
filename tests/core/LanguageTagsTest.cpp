/*
 * Checks how a language tag becomes a language number from 1 to 6, and which decimal separator
 * each language writes.
 */
#include <gtest/gtest.h>

#include "texts/LanguageTags.h"

using namespace fenwold;

TEST(LanguageTags, PrimarySubtagChoosesTheLanguage)
{
  // Only a two-letter first part counts, in either case; 0 means no match.
  const struct {
    const char* tag;
    int language;
  } cases[] = {
      {"de", 1},    {"de-AT", 1}, {"DE-de", 1}, {"en-US", 2}, {"en_GB", 2}, {"es-419", 3}, {"it", 4},
      {"fr-CH", 5}, {"nl-BE", 6}, {"pt-BR", 0}, {"", 0},      {"d", 0},     {"deu", 0},    {"-de", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageFromTag(c.tag), c.language) << c.tag;
}

TEST(LanguageTags, OnlyEnglishWritesAPoint)
{
  for (int language = 1; language <= 6; ++language)
    EXPECT_EQ(LanguageDecimalSeparator(language), language == 2 ? "." : ",") << language;
}
