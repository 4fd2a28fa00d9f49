// Every fixed text of the user interface that changes with the language, in
// six languages, and the lookups the windows use to show them.
//
// A language number is 1 German, 2 English, 3 Spanish, 4 Italian, 5 French,
// 6 Dutch. A text of the language table is named by its German text (its key).
// The lists (calculation types, vacuum generators) are addressed by a 1-based
// entry number that means the same entry in every language. All texts are
// UTF-8, compiled in, and never change at run time.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace fenwold {

inline constexpr int LanguageCount = 6;
inline constexpr int CalcTypeCount = 9;
inline constexpr int GeneratorCount = 4;

// One language: the two-letter code that names its controls on the options
// page (RB_ + code, Img_ + code, Img_ + code + Full) and the fixed caption of
// its radio button, written in that language; and its ISO 639-1 code, which
// names it to the platform (sorting, the toolkit's own texts).
struct LanguageInfo {
  std::string_view code;
  std::string_view caption;
  std::string_view iso;
};

// In language-number order.
inline constexpr std::array<LanguageInfo, LanguageCount> Languages{{
    {"DE", "Deutsch", "de"},
    {"GB", "English", "en"},
    {"ES", "Español", "es"},
    {"IT", "Italiano", "it"},
    {"FR", "Française", "fr"},
    {"NL", "Nederlandse", "nl"},
}};

// The codes alone, in language-number order: "DE", "GB", "ES", "IT", "FR", "NL".
inline constexpr std::array<std::string_view, LanguageCount> LanguageCodes = [] {
  std::array<std::string_view, LanguageCount> codes{};
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = Languages[i].code;
  return codes;
}();

bool IsLanguage(int language);

// The ISO 639-1 code of a language; German's outside 1..6.
inline std::string_view LanguageIso(int language)
{
  return language >= 1 && language <= LanguageCount ? Languages[std::size_t(language - 1)].iso : Languages[0].iso;
}

// Code and radio-button caption of a language; empty outside 1..6.
const std::string& LanguageCode(int language);
const std::string& LanguageCaption(int language);

// The language whose code is exactly the given text ("GB" gives 2); 0 when
// none is.
int LanguageFromCode(std::string_view twoLetterCode);

// The start language from the three-letter abbreviated language name of the
// user's locale (such as "DEU" or "ENU"): capitalised and trimmed, then looked
// up whole; an empty or unknown code gives English (2).
int LanguageFromLocaleCode(std::string_view threeLetterCode);

// The values of the environment that name the user's locale and languages; an
// empty text is a variable that is not set.
struct LocaleEnvironment {
  std::string language;    // LANGUAGE: languages in order of preference, joined by ":"
  std::string lcAll;       // LC_ALL
  std::string lcMessages;  // LC_MESSAGES
  std::string lang;        // LANG
};

// The language a front end starts in, chosen as the user's other programs
// choose the language of their messages. The locale of messages is the first
// of LC_ALL, LC_MESSAGES and LANG that is set; where it is set and is not the
// C locale ("C", "POSIX", "C.UTF-8"), the first of LANGUAGE's entries that is
// one of the six languages (or C) decides, and with no LANGUAGE the locale's
// own language. A locale or entry names its language by its code before "_", ".",
// "@" or "-" ("de_AT.UTF-8", "nl-BE"): a two-letter ISO 639-1 code, or a code
// that LanguageFromLocaleCode knows ("deu"). Everything else gives English (2),
// as an unknown locale code does.
int StartLanguage(const LocaleEnvironment& environment);

// The text of the row with this German key in the given language. A key that
// is no row, or a language outside 1..6, gives the key itself, so a caller's
// slip shows the German text rather than an empty caption.
std::string LangText(std::string_view germanKey, int language);

// Entry k (1-based) of a list in a language; an empty text when k or the
// language is out of range.
const std::string& CalcTypeName(int k, int language);
const std::string& GeneratorName(int k, int language);

// The calculation numbers 1..9 in the order their names sort for a reader of
// that language: letters compared without case and accents ("Diámetro" before
// "Distribución"), "ß" as "ss", then by code point where that leaves a tie.
std::array<int, 9> CalcTypeOrder(int language);

// The entry number whose text in that language equals the given text, exactly
// and as a whole; 0 when none does or the language is out of range.
int CalcTypeNumber(std::string_view text, int language);
int GeneratorNumber(std::string_view text, int language);

// The same, searched in all six languages: the box of vacuum generators keeps
// its choice across a change of language with it.
int GeneratorNumberAnyLanguage(std::string_view text);

}  // namespace fenwold
