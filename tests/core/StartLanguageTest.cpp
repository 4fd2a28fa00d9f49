// The language both front ends start in, from the environment's locale
// variables, with their usual precedence.
#include <gtest/gtest.h>

#include "texts/LanguageUnit.h"

namespace {

// One row of the table: an environment passed in as plain values, so the variables of the running
// process are not touched, and the language number expected from it.
struct StartCase {
  const char* what;
  fenwold::LocaleEnvironment environment;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
  // 1 is German, 2 English, 3 Spanish, 4 Italian, 5 French and 6 Dutch.
  int language;
};

// The locale is the first text that is not empty among LC_ALL, LC_MESSAGES and LANG. If it is
// missing or a C locale, LANGUAGE is ignored and English results. Otherwise a filled LANGUAGE
// decides alone: "pt_BR:pt::fr:de" skips both Portuguese entries and the empty one and stops at
// fr, giving 5, while a list without a match gives English even if LANG is German.
const StartCase kStartCases[] = {
    {"nothing set: the C locale", {}, 2},
    {"LANG alone", {"", "", "", "de_DE.UTF-8"}, 1},
    {"LANGUAGE before LANG", {"de", "", "", "en_US.UTF-8"}, 1},
    {"the first of LANGUAGE's entries that is one of the six", {"pt_BR:pt::fr:de", "", "", "en_US.UTF-8"}, 5},
    {"LANGUAGE without one of the six gives English", {"pt_BR:pt", "", "", "de_DE.UTF-8"}, 2},
    {"a C entry in LANGUAGE means the messages as written", {"C:de", "", "", "de_DE.UTF-8"}, 2},
    {"LANGUAGE under the C locale does not count", {"de", "", "", "C"}, 2},
    {"nor under POSIX", {"fr", "", "", "POSIX"}, 2},
    {"nor under C.UTF-8", {"it", "", "", "C.UTF-8"}, 2},
    {"nor without a locale", {"nl", "", "", ""}, 2},
    {"LC_ALL before LC_MESSAGES before LANG", {"", "fr_FR.UTF-8", "it_IT.UTF-8", "de_DE.UTF-8"}, 5},
    {"LC_MESSAGES before LANG", {"", "", "it_IT.UTF-8", "de_DE.UTF-8"}, 4},
    {"LC_ALL=C before LANG", {"", "C", "", "de_DE.UTF-8"}, 2},
    {"LC_ALL=C before LANGUAGE", {"de", "C", "", ""}, 2},
    {"LANGUAGE before LC_ALL", {"es", "fr_FR.UTF-8", "", ""}, 3},
    {"a codeset and a modifier", {"", "", "", "nl_BE.UTF-8@euro"}, 6},
    {"a language without a territory", {"", "", "", "es"}, 3},
    {"a territory written with a hyphen", {"", "", "", "it-CH"}, 4},
    {"a language that is none of the six", {"", "", "", "ja_JP.UTF-8"}, 2},
    {"a code of the locale code table", {"", "", "", "DEU"}, 1},
    {"the table's other code for French, any case", {"", "", "", "fre"}, 5},
    {"a code the table does not know", {"", "", "", "ESN"}, 2},
};

TEST(StartLanguage, FromTheLocaleVariablesWithTheirPrecedence)
{
  for (const StartCase& c : kStartCases) EXPECT_EQ(fenwold::StartLanguage(c.environment), c.language) << c.what;
}

}  // namespace
