#include "texts/LanguageUnit.h"

#include <algorithm>
#include <functional>
#include <map>

#include "numbers/NumberRules.h"
#include "texts/LanguageRows.h"

namespace fenwold {
namespace {

using RowTexts = std::array<std::string_view, LanguageCount>;
using RowIndex = std::map<std::string_view, RowTexts, std::less<>>;

struct LanguageTable {
  int language;
  const rows::LanguageRows& rows;
};

// Key -> the row's six texts, put together from the per-language tables at
// first use. The German text of a row is its key.
const RowIndex& Rows()
{
  static const RowIndex index = [] {
    RowIndex built;
    for (std::string_view key : rows::RowKeys) built[key][0] = key;
    const LanguageTable tables[] = {
        {2, rows::RowsEN}, {3, rows::RowsES}, {4, rows::RowsIT}, {5, rows::RowsFR}, {6, rows::RowsNL},
    };
    // operator[] adds a row for a key it does not know, so the index stays right only while the
    // tables hold no other keys than RowKeys.
    for (const LanguageTable& table : tables)
      for (const rows::RowText& row : table.rows) built[row.key][table.language - 1] = row.text;
    return built;
  }();
  return index;
}

struct LocaleCode {
  std::string_view code;
  int language;
};

// Abbreviated language names of a locale that choose a language; any other
// code means English.
constexpr LocaleCode LocaleCodes[] = {
    {"GER", 1}, {"DEU", 1}, {"ENG", 2}, {"EN", 2},  {"SPA", 3},
    {"ITA", 4}, {"FRA", 5}, {"FRE", 5}, {"DUT", 6}, {"NLD", 6},
};

// Gives the functions that return a reference something lasting to refer to when the language
// number is out of range.
const std::string& Empty()
{
  static const std::string empty;
  return empty;
}

}  // namespace

bool IsLanguage(int language)
{
  return language >= 1 && language <= LanguageCount;
}

const std::string& LanguageCode(int language)
{
  // Copied once into std::string because callers get a const std::string&, which must not refer to
  // a temporary.
  static const std::array<std::string, LanguageCount> codes = [] {
    std::array<std::string, LanguageCount> built;
    for (std::size_t i = 0; i < built.size(); ++i) built[i] = Languages[i].code;
    return built;
  }();
  return IsLanguage(language) ? codes[language - 1] : Empty();
}

const std::string& LanguageCaption(int language)
{
  static const std::array<std::string, LanguageCount> captions = [] {
    std::array<std::string, LanguageCount> built;
    for (std::size_t i = 0; i < built.size(); ++i) built[i] = Languages[i].caption;
    return built;
  }();
  return IsLanguage(language) ? captions[language - 1] : Empty();
}

int LanguageFromCode(std::string_view twoLetterCode)
{
  for (int language = 1; language <= LanguageCount; ++language)
    if (Languages[language - 1].code == twoLetterCode) return language;
  // 0 is no language and IsLanguage rejects it, so the caller can tell an unknown code, unlike in
  // LanguageFromLocaleCode, which falls back to 2.
  return 0;
}

namespace {

// The language of a locale code as the table has it (any case, blanks
// around it); 0 for any other code.
int LanguageOfLocaleCode(std::string_view text)
{
  std::string capitals(text);
  for (char& c : capitals)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const std::string code = Trim(capitals);
  for (const LocaleCode& entry : LocaleCodes)
    if (entry.code == code) return entry.language;
  return 0;
}

// The language a locale name ("de_AT.UTF-8@euro") or a LANGUAGE entry ("de")
// names; 0 for one that is not one of the six.
int LanguageOfLocaleName(std::string_view name)
{
  std::string code(name.substr(0, name.find_first_of("_.@-")));
  for (char& c : code)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (code.empty()) return 0;
  for (int language = 1; language <= LanguageCount; ++language)
    if (Languages[std::size_t(language - 1)].iso == code) return language;
  return LanguageOfLocaleCode(code);
}

bool IsCLocale(std::string_view name)
{
  return name == "C" || name == "POSIX" || name.starts_with("C.") || name.starts_with("C@");
}

}  // namespace

int LanguageFromLocaleCode(std::string_view threeLetterCode)
{
  const int language = LanguageOfLocaleCode(threeLetterCode);
  return language != 0 ? language : 2;
}

int StartLanguage(const LocaleEnvironment& environment)
{
  constexpr int kEnglish = 2;
  const std::string& messages = !environment.lcAll.empty()        ? environment.lcAll
                                : !environment.lcMessages.empty() ? environment.lcMessages
                                                                  : environment.lang;
  // No locale is the C locale; under it LANGUAGE does not count.
  if (messages.empty() || IsCLocale(messages)) return kEnglish;
  if (environment.language.empty()) {
    const int language = LanguageOfLocaleName(messages);
    return language != 0 ? language : kEnglish;
  }
  std::string_view rest = environment.language;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view entry = rest.substr(0, colon);
    if (IsCLocale(entry)) return kEnglish;  // the messages as written
    const int language = LanguageOfLocaleName(entry);
    if (language != 0) return language;
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  return kEnglish;
}

std::string LangText(std::string_view germanKey, int language)
{
  if (!IsLanguage(language)) return std::string(germanKey);
  const RowIndex& index = Rows();
  const auto row = index.find(germanKey);
  // An unknown key comes back unchanged, so a missing row shows its German text instead of
  // nothing.
  if (row == index.end()) return std::string(germanKey);
  return std::string(row->second[language - 1]);
}

namespace {

// The text as a reader compares it: lower case, Latin-1 letters without their
// accents, "ß" as "ss"; other characters kept as they are.
std::u32string SortKey(std::string_view utf8)
{
  std::u32string key;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    char32_t c = byte;
    int length = 1;
    if (byte >= 0xC0 && byte < 0xE0 && i + 1 < utf8.size()) {
      // Joins five bits of the lead byte and six of the next: 0xC3 0xA4 gives 3 << 6 | 0x24 =
      // 0xE4, "ä".
      c = char32_t(byte & 0x1F) << 6 | char32_t(static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
      length = 2;
    } else if (byte >= 0xE0) {
      length = byte >= 0xF0 ? 4 : 3;
    }
    i += std::size_t(length);
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    // Small letters lie 0x20 higher, so 0xC4 becomes 0xE4. 0xD7 is the multiplication sign, and
    // the range stops before 0xDF, the "ß".
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) c += 0x20;  // Latin-1 capitals
    static constexpr std::u32string_view kAccented = U"àáâãäåçèéêëìíîïñòóôõöùúûüýÿ";
    // Must match kAccented position for position, since the index found there is used here. "ß" is
    // handled apart because it yields two letters.
    static constexpr std::u32string_view kPlain = U"aaaaaaceeeeiiiinooooouuuuyy";
    if (c == U'ß') {
      key += U"ss";
      continue;
    }
    if (const auto at = kAccented.find(c); at != std::u32string_view::npos) c = kPlain[at];
    key += c;
  }
  return key;
}

}  // namespace

// Returns calculation numbers in alphabetical order; for German that is 6, 9, 1, 2, 3, 4, 5, 8, 7.
// An unknown language makes all names empty and leaves 1 to 9 as they are.
std::array<int, 9> CalcTypeOrder(int language)
{
  std::array<int, 9> order{1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::array<std::u32string, 9> keys;
  // Keys are built once, not at each comparison, and stay at their calculation's number while
  // order is rearranged.
  for (int k : order) keys[std::size_t(k - 1)] = SortKey(CalcTypeName(k, language));
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const std::u32string& keyA = keys[std::size_t(a - 1)];
    const std::u32string& keyB = keys[std::size_t(b - 1)];
    // Names that differ only in case or accents have equal keys, so their raw text decides;
    // identical names keep their number order through the stable sort.
    return keyA != keyB ? keyA < keyB : CalcTypeName(a, language) < CalcTypeName(b, language);
  });
  return order;
}

}  // namespace fenwold
