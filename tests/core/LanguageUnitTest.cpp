/*
 * Checks the translated texts of the program: the keyed rows, the numbered lists of calculation
 * types and generators, and the language codes. German is language 1 and its texts are themselves
 * the keys, so the row tables cover languages 2 to 6 only. Lists and languages are numbered from
 * 1, and 0 is the answer for a text that is not found. Rules that hold for every text are checked
 * by loops over all rows and languages, while single texts that must not change are written out in
 * tables.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "converter/CatalogueTables.h"
#include "texts/LanguageRows.h"
#include "texts/LanguageUnit.h"

using namespace fenwold;

namespace {

// Ties a row table to its language number, so that the same test can read the table directly and
// also ask for the unit names of that language. The rows are held by reference and not copied.
struct Translation {
  const char* name;
  int language;
  const rows::LanguageRows& rows;
};

const Translation Translations[] = {
    {"English", 2, rows::RowsEN}, {"Spanish", 3, rows::RowsES}, {"Italian", 4, rows::RowsIT},
    {"French", 5, rows::RowsFR},  {"Dutch", 6, rows::RowsNL},
};

bool IsBlank(char c)
{
  // The cast matters where char is signed: the first byte of a UTF-8 letter such as É would be
  // negative there and count as blank.
  return static_cast<unsigned char>(c) <= 0x20;
}

constexpr std::string_view ResultsPanel = "ERGEBNISBEREICH";

// The rows of one language and, for the four added languages, its unit names.
std::vector<std::string_view> OwnTexts(const Translation& t)
{
  // The views point into the row and unit tables, so collecting them copies no text.
  std::vector<std::string_view> texts;
  for (const rows::RowText& row : t.rows) texts.push_back(row.text);
  for (const catalogue::TranslatedName& unit : catalogue::TranslatedUnitNames(t.language)) texts.push_back(unit.name);
  return texts;
}

}  // namespace

TEST(LanguageUnitRows, EveryLanguageHoldsTheSame109KeysOnce)
{
  // A set drops repeats, so in a list of 109 keys a single double would leave 108 here.
  const std::set<std::string_view> keys(rows::RowKeys.begin(), rows::RowKeys.end());
  EXPECT_EQ(keys.size(), 109u) << "keys must be unique";
  for (const Translation& t : Translations) {
    std::set<std::string_view> seen;
    // insert reports false in second when the key is already there, which names the repeated row.
    // The set comparison below could not see it, but it does catch a missing or a foreign key.
    for (const rows::RowText& row : t.rows) EXPECT_TRUE(seen.insert(row.key).second) << t.name << ": twice " << row.key;
    EXPECT_EQ(seen, keys) << t.name;
  }
}

// A German lookup must hand back the key unchanged, since callers pass the German text itself as
// the key.
TEST(LanguageUnitRows, GermanTextIsTheKey)
{
  for (std::string_view key : rows::RowKeys) EXPECT_EQ(LangText(key, 1), key);
}

// Every text is one non-empty line; the only blank at either end is the final
// space of the results-panel caption outside German.
TEST(LanguageUnitRows, TextsAreSingleLinesWithoutStrayBlanks)
{
  for (std::string_view key : rows::RowKeys) {
    for (int language = 1; language <= LanguageCount; ++language) {
      const std::string text = LangText(key, language);
      // Adds key and language to each failure in this round, as the checks below do not print
      // them.
      SCOPED_TRACE(std::string(key) + " / " + std::to_string(language));
      // Must come first and must be an ASSERT: front() and back() are undefined on an empty
      // string.
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
      EXPECT_FALSE(IsBlank(text.front()));
      const bool finalSpace = key == ResultsPanel && language != 1;
      if (finalSpace) {
        // Without this, a text of one character would make size() - 2 wrap round to a huge index.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.back(), ' ');
        EXPECT_FALSE(IsBlank(text[text.size() - 2])) << "exactly one final space";
      } else {
        EXPECT_FALSE(IsBlank(text.back()));
      }
    }
  }
}

// The friction scale: each text starts with its coefficient as written in
// German, then exactly two spaces.
TEST(LanguageUnitRows, FrictionTextsKeepTheNumberAndTwoSpaces)
{
  for (std::string_view key : {"0.7  Rauhe Oberfläche", "0.5  Holz, Metall, Glas, Stein ...", "0.2  Nasse Oberfläche",
                               "0.1  Ölige Oberfläche"}) {
    for (int language = 1; language <= LanguageCount; ++language) {
      const std::string text = LangText(key, language);
      // Leaves at least one character after the five compared ones, so that text[5] is part of the
      // text and not its end.
      ASSERT_GT(text.size(), 5u) << text;
      // The first five bytes are the number and two spaces, such as "0.7  ". With text[5] not
      // blank, a third space fails too.
      EXPECT_EQ(text.substr(0, 5), key.substr(0, 5)) << text;
      EXPECT_FALSE(IsBlank(text[5])) << text;
    }
  }
}

// Our own texts in the added languages use the proper symbols, not look-alikes
// that some given texts carry: a subscript in H₂O, kelvin without a degree
// sign, an apostrophe that is no acute accent, and in French the plain
// apostrophe of the given French texts, so that one page never shows two kinds.
TEST(LanguageUnitRows, AddedLanguagesUseProperSymbols)
{
  constexpr int French = 5;
  const struct {
    std::string_view wrong;
    bool frenchOnly;
  } cases[] = {{"´", false}, {"H²O", false}, {"°K", false}, {"’", true}};
  // OwnTexts holds rows and unit names only. The names of the calculation types are not searched,
  // and two of them are expected with an acute accent further down.
  for (const Translation& t : Translations) {
    if (t.language == 2) continue;  // the English texts are given
    for (std::string_view text : OwnTexts(t))
      for (const auto& c : cases)
        if (!c.frenchOnly || t.language == French) {
          EXPECT_EQ(text.find(c.wrong), std::string_view::npos) << t.name << ": " << text;
        }
  }
}

// Pins wording, spelling, abbreviations and final spaces byte for byte. Info reads the same in
// every language, so a missing row would pass here by falling back to the key; the test of the 109
// keys is what catches that.
TEST(LanguageUnitRows, TextsThatMustStandExactly)
{
  struct Case {
    const char* key;
    int language;
    const char* text;
  };
  const Case cases[] = {
      {"ERGEBNISBEREICH", 1, "ERGEBNISBEREICH"},
      {"ERGEBNISBEREICH", 2, "RESULTS PANEL "},
      {"Info", 1, "Info"},
      {"Info", 2, "Info"},
      {"Info", 3, "Info"},
      {"Info", 4, "Info"},
      {"Info", 5, "Info"},
      {"Info", 6, "Info"},
      {"imperial", 2, "imperial"},
      {"imperial", 3, "imperial"},
      {"imperial", 4, "imperial"},
      {"imperial", 5, "impérial"},
      {"imperial", 6, "imperial"},
      {"0.7  Rauhe Oberfläche", 2, "0.7  Rough surface"},
      {"Systemdruck (Kompressor):", 2, "System pressure (compressor)"},
      {"Reib.koeff.:", 2, "Coef.friction:"},
      {"Saugvermögen Vakuumerzeuger:", 2, "Suction capacity Vacuum-pump:"},
      {"Lastfall II: (Horizontal - Vertikal)", 2, "Load case II: (Horiz. - Vert.)"},
      {"Werte von -0,1 bis -0,98", 2, "Values from -0.1 to -0.98"},
      {"Innen-Ø Nebenschlauch / Stck.", 2, "Inner-Ø sub hose / pce."},
      {"Die Ergebnisse, die Sie mit dem Fenwold Calculator berechnen, können Lücken, Unstimmigkeiten oder gar Fehler "
       "enthalten. Die Verwendung erfolgt auf eigene Gefahr!",
       2,
       "The results the Fenwold Calculator calculates, can contain gaps, frictions or even errors. The usage occures "
       "on "
       "own danger!"},
  };
  for (const Case& c : cases) EXPECT_EQ(LangText(c.key, c.language), c.text) << c.key << " / " << c.language;
}

// The fallback is the key itself, never an empty text, so an unknown caption still shows
// something. 0, 7 and -1 lie outside the languages 1 to 6.
TEST(LanguageUnitRows, NoTextForAKeyOrLanguageGivesTheKey)
{
  EXPECT_EQ(LangText("Unbekannt", 2), "Unbekannt");
  EXPECT_EQ(LangText("metrisch ", 2), "metrisch ") << "keys match exactly and whole";
  EXPECT_EQ(LangText("METRISCH", 2), "METRISCH");
  EXPECT_EQ(LangText("", 3), "");
  EXPECT_EQ(LangText("metrisch", 0), "metrisch");
  EXPECT_EQ(LangText("metrisch", 7), "metrisch");
  EXPECT_EQ(LangText("metrisch", -1), "metrisch");
}

TEST(LanguageUnitLists, GermanAndEnglishCalculationTypes)
{
  const char* const expected[][2] = {
      {"Evakuierungszeit (für Pumpen)", "Evacuation time (for pumps)"},
      {"Saugerdurchmesser / -fläche", "Suction cup diameter / area"},
      {"Saugkraft", "Suction force"},
      {"Saugvermögen (für Pumpen)", "Suction capacity (for pumps)"},
      {"Schlauchdurchmesser (Vakuum)", "Hose diameter (Vacuum)"},
      {"Anzahl Sauggreifer", "Amount of suction cups"},
      {"Theoretische Haltekraft", "Theoretical holding force"},
      {"Schlauchverteilung", "Hose distribution"},
      {"Druckluftschlauch", "Compressed air hose"},
  };
  // Entries count from 1 and the array from 0, hence k - 1. The table needs a row for each entry
  // up to CalcTypeCount, or the loop reads past its end.
  for (int k = 1; k <= CalcTypeCount; ++k) {
    EXPECT_EQ(CalcTypeName(k, 1), expected[k - 1][0]) << k;
    EXPECT_EQ(CalcTypeName(k, 2), expected[k - 1][1]) << k;
  }
}

TEST(LanguageUnitLists, GermanAndEnglishGenerators)
{
  // Entry 1 is a choice that looks empty but is stored as one space, which keeps it apart from the
  // empty text given for a bad number.
  const char* const expected[][2] = {{" ", " "}, {"Pumpe", "Pump"}, {"Gebläse", "Blower"}, {"Ejektor", "Ejector"}};
  for (int k = 1; k <= GeneratorCount; ++k) {
    EXPECT_EQ(GeneratorName(k, 1), expected[k - 1][0]) << k;
    EXPECT_EQ(GeneratorName(k, 2), expected[k - 1][1]) << k;
  }
}

// Code may keep the number of an entry when the language changes, because the order of the lists
// is the same in all six.
TEST(LanguageUnitLists, AnEntryNumberMeansTheSameEntryInEveryLanguage)
{
  EXPECT_EQ(CalcTypeName(3, 5), "Force d'aspiration");
  EXPECT_EQ(CalcTypeName(9, 4), "Tubo dell´aria compressa");
  EXPECT_EQ(CalcTypeName(9, 5), "Tuyau d´air comprimé");
  EXPECT_EQ(CalcTypeName(6, 6), "Aantal Vacuümgrijper");
  EXPECT_EQ(GeneratorName(3, 6), "Ventilator");
  for (int language = 1; language <= LanguageCount; ++language)
    EXPECT_EQ(GeneratorName(1, language), " ") << "a single space, not an empty text";
}

// The boxes find an entry again by its text, so within one language the
// entries must differ.
TEST(LanguageUnitLists, EveryEntryIsFoundAgainByItsText)
{
  for (int language = 1; language <= LanguageCount; ++language) {
    for (int k = 1; k <= CalcTypeCount; ++k) {
      ASSERT_FALSE(CalcTypeName(k, language).empty());
      // If two entries shared a text, one of them would come back with the other's number.
      EXPECT_EQ(CalcTypeNumber(CalcTypeName(k, language), language), k) << language;
    }
    for (int k = 1; k <= GeneratorCount; ++k) {
      EXPECT_EQ(GeneratorNumber(GeneratorName(k, language), language), k) << language;
      // Stricter than the line above: a text of one language may not name a different generator in
      // another.
      EXPECT_EQ(GeneratorNumberAnyLanguage(GeneratorName(k, language)), k) << language;
    }
  }
}

// The pairs lie just outside the lists, such as entry 10 of 9 and entry 5 of 4, or join a good
// entry to a bad language. Neither may read past a table.
TEST(LanguageUnitLists, OutOfRangeGivesEmptyText)
{
  for (auto [k, language] : {std::pair{0, 1}, {10, 1}, {-1, 2}, {1, 0}, {1, 7}, {9, -3}})
    EXPECT_EQ(CalcTypeName(k, language), "") << k << " / " << language;
  for (auto [k, language] : {std::pair{0, 1}, {5, 1}, {1, 0}, {4, 7}})
    EXPECT_EQ(GeneratorName(k, language), "") << k << " / " << language;
}

// 0 covers every kind of miss: other language, other case, an added space, an empty text or a bad
// language number.
TEST(LanguageUnitLists, NumbersMatchTheWholeExactTextOnly)
{
  EXPECT_EQ(CalcTypeNumber("Saugkraft", 1), 3);
  EXPECT_EQ(CalcTypeNumber("Saugkraft", 2), 0) << "German text while English is searched";
  EXPECT_EQ(CalcTypeNumber("saugkraft", 1), 0);
  EXPECT_EQ(CalcTypeNumber("Saugkraft ", 1), 0);
  EXPECT_EQ(CalcTypeNumber("", 1), 0);
  EXPECT_EQ(CalcTypeNumber("Saugkraft", 0), 0);
  EXPECT_EQ(CalcTypeNumber("Saugkraft", 7), 0);
  EXPECT_EQ(GeneratorNumber("Ejector", 2), 4);
  EXPECT_EQ(GeneratorNumber("Ejektor", 2), 0);
  EXPECT_EQ(GeneratorNumber("", 1), 0);
  EXPECT_EQ(GeneratorNumber(" ", 7), 0);
}

TEST(LanguageUnitLists, GeneratorsAreFoundInAnyLanguage)
{
  // " " is entry 1 while "" is no entry. "Pump " and "pumpe" show that searching all languages
  // does not loosen the match.
  const std::pair<const char*, int> cases[] = {
      {"Gebläse", 3}, {"Blower", 3}, {"Soufflante", 3}, {"Ejector", 4}, {"Eiettore", 4},
      {"Pomp", 2},    {" ", 1},      {"", 0},           {"Pump ", 0},   {"pumpe", 0},
  };
  for (auto [text, number] : cases) EXPECT_EQ(GeneratorNumberAnyLanguage(text), number) << '"' << text << '"';
}

TEST(LanguageUnitLanguages, CodesAndCaptions)
{
  const struct {
    int language;
    const char* code;
    const char* caption;
  } cases[] = {
      {1, "DE", "Deutsch"},  {2, "GB", "English"},   {3, "ES", "Español"},
      {4, "IT", "Italiano"}, {5, "FR", "Française"}, {6, "NL", "Nederlandse"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LanguageCode(c.language), c.code);
    // The array starts at 0, the language numbers at 1.
    EXPECT_EQ(LanguageCodes[c.language - 1], c.code);
    EXPECT_EQ(LanguageCaption(c.language), c.caption);
    EXPECT_EQ(LanguageFromCode(c.code), c.language);
  }
  EXPECT_EQ(LanguageCode(0), "");
  EXPECT_EQ(LanguageCaption(7), "");
  // No trimming and no change of case here, unlike LanguageFromLocaleCode below.
  for (const char* notACode : {"", "gb", "EN", "GB ", "D"}) EXPECT_EQ(LanguageFromCode(notACode), 0) << notACode;
}

// Blanks, tabs and line ends around the code are dropped and case is ignored, but the rest must
// match whole: "D EU" and "DEUT" do not. A code that is not matched gives English, 2, so this
// function always names a language, where LanguageFromTag may give 0.
TEST(LanguageUnitLanguages, StartLanguageFromTheLocaleCode)
{
  const std::pair<const char*, int> cases[] = {
      {"DEU", 1}, {"ENU", 2},  {"ESN", 2},  {"ITA", 4},     {"FRA", 5}, {"NLD", 6}, {" deu ", 1},
      {"", 2},    {"   ", 2},  {"ger", 1},  {"En", 2},      {"SPA", 3}, {"FRE", 5}, {"DUT", 6},
      {"DE", 2},  {"DEUT", 2}, {"D EU", 2}, {"\tnld\n", 6}, {"sPa", 3},
  };
  for (auto [code, language] : cases) EXPECT_EQ(LanguageFromLocaleCode(code), language) << '"' << code << '"';
}
