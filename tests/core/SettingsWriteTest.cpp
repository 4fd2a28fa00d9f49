/*
 * Checks the way from a record to the text of the settings file, and how the converter's selection
 * becomes the current line stored in it. The first tests compare the written text exactly or feed
 * it back to the reader. The others look up German category and unit names in a catalogue, first
 * one unit, then a pair of units among the favourites, and at last the whole selection, which
 * builds on both kinds of search.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SettingsExample.h"
#include "settings/SettingsReader.h"
#include "settings/SettingsWriter.h"

using namespace fenwold;

namespace {

// The German names of the categories, and of the units where a test names
// them; the other categories get stand-ins of their true count.
SettingsCatalogue germanCatalogue()
{
  // The order matters: a unit's number is its position counted from 1, so "Meter [m]" is 8 in
  // category 2. Some names stand in both 3 and 5, at different positions, which the favourite
  // search needs.
  static const std::map<std::int32_t, std::vector<std::string>> named{
      {2,
       {"Dezimeter [dm]", "Furlong [Achtelmeile]", "Fuß [ft]", "Inch [in]", "Kilometer [km]", "Lichtjahre",
        "Meilen [mile]", "Meter [m]", "Micrometer [µm]", "Millimeter [mm]", "Mils [0,001 Inch]", "Parsec [pc]",
        "Seemeilen [sm]", "Yard [yd]", "Zentimeter [cm]"}},
      {3, {"Foot Pound [ft lbf]", "Kilopond Meter [kp m]", "Newtonmeter [Nm]"}},
      {5,
       {"Foot Pound [ft lbf]", "Joule [J]", "Kilojoule [kJ]", "Kilopond Meter [kp m]", "Kilowatt/Stunde [kWh]",
        "Megajoule [MJ]"}},
      {9,
       {"Kubik Fuß/Minute [ft³/min]", "Kubik Fuß/Stunde [ft³/h]", "Kubik Meter/Minute [m³/min]",
        "Kubik Meter/Stunde [m³/h]", "Liter/Sekunde [l/s]", "Liter/Minute [l/min]", "Liter/Stunde [l/h]"}},
  };
  static const std::map<std::int32_t, std::int32_t> counts{
      {4, 24}, {6, 10}, {7, 3}, {8, 19}, {10, 13}, {11, 18}, {12, 10}, {13, 12}, {14, 8}, {15, 14}, {17, 10},
  };
  SettingsCatalogue catalogue;
  // Category numbers are positions counted from 1 as well: "Distanz" is 2, "Favoriten" 16 and
  // "Beschleunigung" 17. Moving a name would change the expected numbers below.
  catalogue.categoryNames = {"- Bitte wählen -", "Distanz", "Drehmoment",   "Druck",     "Energie",         "Fläche",
                             "Temperatur",       "Volumen", "Volumenstrom", "Zeit",      "Geschwindigkeit", "Kraft",
                             "Leistung",         "Masse",   "Bits n Bytes", "Favoriten", "Beschleunigung"};
  catalogue.unitNames = [](std::int32_t category) {
    if (const auto found = named.find(category); found != named.end()) return found->second;
    std::vector<std::string> names;
    if (const auto found = counts.find(category); found != counts.end())
      for (std::int32_t u = 1; u <= found->second; ++u) names.push_back("Einheit " + std::to_string(u));
    return names;
  };
  return catalogue;
}

TEST(SettingsWrite, WritesTheFileExactly)
{
  EXPECT_EQ(WriteSettingsText(CompleteRecord()), kCompleteFile);
}

// The writer does not check ranges: a window at -8;0 is written as it stands, although the reader
// would refuse that line. With no favourites both block markers are left out too.
TEST(SettingsWrite, NoFavoritesNoBlockAndNegativeNumbersPlain)
{
  SettingsRecord record = CompleteRecord();
  record.window = SettingsWindowLine{-8, 0, 6, 1, 9};  // a window left of and above the desktop
  record.units->boxIndex.fill(1);
  record.units->boxIndex[unit_box::EvakInputVerm] = -1;
  record.units->boxIndex[unit_box::DrSchlResDurchm] = -1;
  record.units->vakErzeuger = 2;
  record.favorites.clear();
  record.current = SettingsCurrentLine{};  // unit converter never used
  record.unitSystem = SettingsUnitSystem::Imperial;
  EXPECT_EQ(WriteSettingsText(record),
            "[FENWOLDCALCULATOR_HEAD]\r\n"
            "-8;0;6;1;9\r\n"
            "82;77;125;85;93;93;93\r\n"
            "[UNITS_SHORT]\r\n"
            "-1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;-1;2\r\n"
            "[CUR_DATA]\r\n"
            "-1;-1;-1;0;1\r\n"
            "[UNIT_SYSTEM]\r\n"
            "IMP\r\n");

  record.unitSystem = SettingsUnitSystem::Mixed;
  EXPECT_TRUE(WriteSettingsText(record).ends_with("\r\n[UNIT_SYSTEM]\r\nMIXED\r\n"));
}

// The window and the widths share one block, so without the widths the window is not written
// either, even though the record still holds it. Half a block would not be read back, since its
// marker needs two lines after it.
TEST(SettingsWrite, PartsNotHeldAreLeftOut)
{
  EXPECT_EQ(WriteSettingsText(SettingsRecord{}), "");
  SettingsRecord record = CompleteRecord();
  record.widths.reset();
  record.units.reset();
  EXPECT_EQ(WriteSettingsText(record),
            "[FAVORITES]\r\n2;8;3\r\n4;1;16\r\n[/FAVORITES]\r\n"
            "[CUR_DATA]\r\n2;8;3;0;5\r\n[UNIT_SYSTEM]\r\nMETRIC\r\n");
}

// The values sit at or near the limits the reader accepts, such as widths of 41 and 159 and a
// calculation of -1. Anything beyond them would be refused on reading and the records would
// differ.
TEST(SettingsWrite, WrittenRecordReadsBackTheSame)
{
  SettingsRecord withFavorite = CompleteRecord();
  withFavorite.current = SettingsCurrentLine{2, 8, 3, 1, 9};
  withFavorite.favorites = {"2;7;5", "9;7;6", "2;7;5"};
  withFavorite.unitSystem = SettingsUnitSystem::Mixed;
  SettingsRecord plain = CompleteRecord();
  plain.favorites.clear();
  plain.window = SettingsWindowLine{5000, 7, 6, 7, 9};
  plain.widths = SettingsWidthsLine{41, 31, 159, 159, 124, 159, -3};
  // Gives the boxes -1, 0, 1, 2, 3 in turn, so swapped boxes would be noticed.
  for (std::size_t i = 0; i < plain.units->boxIndex.size(); ++i)
    plain.units->boxIndex[i] = static_cast<std::int32_t>(i % 5) - 1;
  plain.units->vakErzeuger = 3;
  plain.current = SettingsCurrentLine{-1, -1, -1, 0, -1};
  plain.unitSystem = SettingsUnitSystem::Imperial;

  for (SettingsRecord record : {CompleteRecord(), withFavorite, plain}) {
    // Both flags are set by reading and are not stored in the text, so the expected record needs
    // them beforehand.
    record.fileRead = true;
    record.unitSystemLineRead = true;
    EXPECT_EQ(ReadSettingsText(WriteSettingsText(record), germanCatalogue()), record) << WriteSettingsText(record);
  }
}

// The number counts from 1, and -1 means not found. The comparison is exact, so another case or a
// trailing blank fails, and a category without units finds nothing.
TEST(SettingsWrite, UnitIndexOfFindsGermanNamesExactly)
{
  const struct {
    std::int32_t category;
    const char* name;
    std::int32_t index;
  } cases[] = {
      {2, "Meter [m]", 8},
      {2, "Fuß [ft]", 3},
      {2, "Zentimeter [cm]", 15},
      {9, "Liter/Stunde [l/h]", 7},
      {3, "Kilopond Meter [kp m]", 2},
      {5, "Kilopond Meter [kp m]", 4},
      {2, "meter [m]", -1},
      {2, "Meter [m] ", -1},
      {2, "Meters [m]", -1},  // shown names of other languages are no keys
      {2, "", -1},
      {9, "Meter [m]", -1},
      {16, "Meter [m]", -1},
      {1, "Meter [m]", -1},
      {-1, "Meter [m]", -1},
      {18, "Meter [m]", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UnitIndexOf(c.category, c.name, germanCatalogue()), c.index) << c.category << " " << c.name;
}

// An entry contributes just its category; both names are then looked up in that category's units.
// The search goes on after a match, so with 3 and then 5 in the list the result is {5, 1, 4}, and
// in reverse order {3, 1, 2}. An entry whose category lacks one of the units leaves an earlier
// match in place. Malformed entries and categories without units are passed over.
TEST(SettingsWrite, FavoriteMatchTakesTheLastFavoriteCategoryHoldingBoth)
{
  const struct {
    std::vector<std::string> favorites;
    const char* start;
    const char* target;
    FavoriteMatch match;
  } cases[] = {
      {{"2;7;5"}, "Meter [m]", "Fuß [ft]", {2, 8, 3}},  // the entry's own unit numbers play no part
      {{"3;1;2", "5;1;4"}, "Foot Pound [ft lbf]", "Kilopond Meter [kp m]", {5, 1, 4}},
      {{"5;1;4", "3;1;2"}, "Foot Pound [ft lbf]", "Kilopond Meter [kp m]", {3, 1, 2}},
      {{"3;1;2", "2;7;5"}, "Foot Pound [ft lbf]", "Kilopond Meter [kp m]", {3, 1, 2}},
      {{" 02;007;5 "}, "Meter [m]", "Meter [m]", {2, 8, 8}},
      {{"2;7;5"}, "Meter [m]", "Liter/Stunde [l/h]", {-1, -1, -1}},
      {{}, "Meter [m]", "Fuß [ft]", {-1, -1, -1}},
      {{"2;7", "2; 7;5", "2;;5", ";7;5", "2;7;", "-2;7;5", "16;1;1", "1;1;1", "99999999999;1;1", "a;b;c"},
       "Meter [m]",
       "Fuß [ft]",
       {-1, -1, -1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindFavoriteMatch(c.favorites, c.start, c.target, germanCatalogue()), c.match)
        << c.start << " / " << c.target;
}

// The 4 is the calculation, which goes into the last field unchanged. A unit missing from the
// chosen category becomes -1 by itself, but an unknown category name discards both units. Under
// "Favoriten" the flag is 1 once both units are given, even if no favourite matches and the rest
// is -1. With one unit blank it remains an ordinary selection of category 16 with flag 0.
TEST(SettingsWrite, CurrentLineFromTheConverterSelection)
{
  const std::vector<std::string> favorites{"2;7;5", "9;7;6"};
  const struct {
    const char *einheit, *start, *target;
    SettingsCurrentLine line;
  } cases[] = {
      {"", "", "", {-1, -1, -1, 0, 4}},  // unit converter never used
      {"Distanz", "", "", {2, -1, -1, 0, 4}},
      {"Distanz", "Meter [m]", "Fuß [ft]", {2, 8, 3, 0, 4}},
      {"Volumenstrom", "", "Liter/Stunde [l/h]", {9, -1, 7, 0, 4}},
      {"Distanz", "Liter/Stunde [l/h]", "Fuß [ft]", {2, -1, 3, 0, 4}},
      {"Favoriten", "Meter [m]", "Fuß [ft]", {2, 8, 3, 1, 4}},  // the real category is written, not 16
      {"Favoriten", "Liter/Stunde [l/h]", "Liter/Minute [l/min]", {9, 7, 6, 1, 4}},
      {"Favoriten", "Meter [m]", "Liter/Stunde [l/h]", {-1, -1, -1, 1, 4}},
      {"Favoriten", "Meter [m]", "", {16, -1, -1, 0, 4}},
      {"- Bitte wählen -", "Meter [m]", "", {1, -1, -1, 0, 4}},
      {"Beschleunigung", "", "", {17, -1, -1, 0, 4}},
      {"Unbekannt", "Meter [m]", "Fuß [ft]", {-1, -1, -1, 0, 4}},
      {"Distanz ", "Meter [m]", "Fuß [ft]", {-1, -1, -1, 0, 4}},  // the name is not trimmed for the search
      {"  ", " ", "Fuß [ft]", {-1, -1, -1, 0, 4}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CurrentLineFromSelection(c.einheit, c.start, c.target, 4, favorites, germanCatalogue()), c.line)
        << c.einheit << " / " << c.start << " / " << c.target;
}

}  // namespace
