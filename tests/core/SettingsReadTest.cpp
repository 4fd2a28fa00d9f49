/*
 * Checks how the bytes of a settings file become lines, then a record, and finally a restored
 * selection in the unit converter. The tests build small files with the helpers below and read
 * them against a catalogue that supplies unit counts. A marker line announces what follows it, and
 * each value line is judged by itself, so a bad line costs its own part and leaves its neighbours
 * standing. Later tests cover repeated and nested blocks, the order of the lines, and random
 * input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "SettingsExample.h"
#include "settings/SettingsReader.h"
#include "settings/SettingsText.h"

using namespace fenwold;

namespace {

// Only the unit counts matter when reading; the names are stand-ins.
SettingsCatalogue countsCatalogue()
{
  // Categories 1, 16 and 18 are absent here and so yield an empty unit list, which the favourites
  // and selection tests rely on. The map is static, so the lambda can use it without a capture
  // after this function has returned.
  static const std::map<std::int32_t, std::int32_t> counts{
      {2, 15},  {3, 3},   {4, 24},  {5, 6},   {6, 10}, {7, 3},   {8, 19},  {9, 7},
      {10, 13}, {11, 18}, {12, 10}, {13, 12}, {14, 8}, {15, 14}, {17, 10},
  };
  SettingsCatalogue catalogue;
  catalogue.unitNames = [](std::int32_t category) {
    std::vector<std::string> names;
    const auto found = counts.find(category);
    if (found != counts.end())
      for (std::int32_t u = 1; u <= found->second; ++u) names.push_back("unit " + std::to_string(u));
    return names;
  };
  return catalogue;
}

// Goes through decoding, splitting and checking in one call, so a test sees just the merged
// record.
SettingsRecord read(const std::string& text)
{
  return ReadSettingsText(text, countsCatalogue());
}

// A file of the given lines, CR LF after each.
std::string file(const std::vector<std::string>& lines)
{
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Writes the byte order mark and then two bytes per character, with the zero byte first for big
// endian. This is right for ASCII input only, because the high byte is fixed at zero.
std::string utf16(const std::string& ascii, bool bigEndian)
{
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) {
    bytes += bigEndian ? '\0' : c;
    bytes += bigEndian ? c : '\0';
  }
  return bytes;
}

// A line end closes a line and does not open another, so "a" and "a\r\n" both give one line, while
// "\r\n" alone gives one empty line. CR LF counts as a single end, which is why "a\r\r\n" has two
// ends and not three. A zero byte is ordinary content, hence the strings built with an explicit
// length.
TEST(SettingsFileLines, SplitsAtEveryKindOfLineEnd)
{
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"a\r\n\r\nb\n", {"a", "", "b"}},
      {"\r\n", {""}},
      {"a\n\r", {"a", ""}},  // LF then CR: two line ends
      {"a\r\r\n", {"a", ""}},
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const auto& c : cases) EXPECT_EQ(SettingsFileLines(c.bytes), c.lines) << c.bytes;
}

// In the 13-byte case the bytes 3D D8 00 DE form a surrogate pair and become the one character F0
// 9F 98 80. The 00 D8 after it has no partner and becomes the replacement character EF BF BD, and
// the single last byte is dropped.
TEST(SettingsFileLines, HonoursByteOrderMarks)
{
  const std::vector<std::string> expected{"[CUR_DATA]", "-1;-1;-1;0;3"};
  EXPECT_EQ(SettingsFileLines("\xEF\xBB\xBF[CUR_DATA]\r\n-1;-1;-1;0;3\r\n"), expected);
  EXPECT_EQ(SettingsFileLines(utf16("[CUR_DATA]\r\n-1;-1;-1;0;3\r\n", false)), expected);
  EXPECT_EQ(SettingsFileLines(utf16("[CUR_DATA]\n-1;-1;-1;0;3", true)), expected);
  // Non-ASCII text becomes UTF-8; a lone surrogate and an odd last byte do no harm.
  EXPECT_EQ(SettingsFileLines(std::string("\xFF\xFE\xE4\x00\n\x00\x3D\xD8\x00\xDE\x00\xD8x", 13)),
            (std::vector<std::string>{"\xC3\xA4", "\xF0\x9F\x98\x80\xEF\xBF\xBD"}));
  // Without a mark the bytes stand as they are.
  EXPECT_EQ(SettingsFileLines("\xFE[A]"), std::vector<std::string>{"\xFE[A]"});
}

TEST(SettingsRead, CompleteFileGivesEveryPart)
{
  // The shared record leaves out the two flags that reading sets, so they are added before
  // comparing.
  SettingsRecord expected = CompleteRecord();
  expected.fileRead = true;
  expected.unitSystemLineRead = true;

  std::string lfOnly = kCompleteFile;
  // Removing CR from CR LF leaves plain LF, so the same content is read with both line ends, with
  // and without a mark, and in both UTF-16 byte orders.
  std::erase(lfOnly, '\r');
  for (const std::string& bytes : {std::string(kCompleteFile), lfOnly, utf16(kCompleteFile, false), utf16(lfOnly, true),
                                   "\xEF\xBB\xBF" + std::string(kCompleteFile)})
    EXPECT_EQ(read(bytes), expected) << bytes;
}

// Reading needs at least two lines. "[CUR_DATA]\r\n" is still one line, because its line end
// starts no second one, so the result equals an untouched record with fileRead false.
TEST(SettingsRead, FilesTooShortToReadChangeNothing)
{
  for (const char* text : {"", "\r\n", "[CUR_DATA]", "[CUR_DATA]\r\n", "\xFF\xFE"}) {
    EXPECT_EQ(read(text), SettingsRecord{}) << text;
  }
  // Two lines are enough to count as read, even when neither is taken.
  const SettingsRecord twoLines = read("x\r\ny\r\n");
  EXPECT_TRUE(twoLines.fileRead);
  EXPECT_FALSE(twoLines.window || twoLines.widths || twoLines.units || twoLines.current || twoLines.unitSystem);
}

TEST(SettingsRead, CurrentLineAloneSelectsTheCalculation)
{
  // Minus one in the first three fields means nothing was chosen in the converter; the last field
  // still carries the calculation.
  const SettingsRecord record = read(file({"[CUR_DATA]", "-1;-1;-1;0;3"}));
  EXPECT_TRUE(record.fileRead);
  ASSERT_TRUE(record.current);
  const RestoredSelection selection = SelectionFromCurrentLine(*record.current, countsCatalogue());
  EXPECT_EQ(selection.calculation, 3);
  EXPECT_EQ(selection.category, 0);
  EXPECT_FALSE(record.window);  // the mode stays as it was
}

// The fields are top, left, language, mode and decimals. Blanks around a number and leading zeros
// are accepted, but one field that is missing, surplus, out of range or not a whole number drops
// the whole line. The accepted rows include language 6 and decimals 9, with 7 and 10 refused just
// beyond them.
TEST(SettingsRead, WindowLineIsTakenWholeOrNotAtAll)
{
  const struct {
    const char* line;
    std::optional<SettingsWindowLine> window;
  } cases[] = {
      {"120;340;1;2;3", SettingsWindowLine{120, 340, 1, 2, 3}},
      {" 120 ; 0340;6;1;9 ", SettingsWindowLine{120, 340, 6, 1, 9}},
      {"120;340;1;7;3", SettingsWindowLine{120, 340, 1, 7, 3}},  // mode 7: the window shows the calculator
      {"0;340;1;2;3", std::nullopt},                             // a window saved at the top edge
      {"120;0;1;2;3", std::nullopt},
      {"-20;340;1;2;3", std::nullopt},
      {"120;340;0;2;3", std::nullopt},
      {"120;340;7;2;3", std::nullopt},   // no such language
      {"120;340;1;2;10", std::nullopt},  // more decimals than the options offer
      {"120;340;1;2;0", std::nullopt},
      {"120;340;1;2", std::nullopt},
      {"120;340;1;2;3;4", std::nullopt},
      {"120;340;1;2;", std::nullopt},
      {"120;340;1;2;x", std::nullopt},
      {"120;340;1;2;3.0", std::nullopt},
      {"99999999999;340;1;2;3", std::nullopt},
  };
  for (const auto& c : cases) {
    const SettingsRecord record = read(file({"[FENWOLDCALCULATOR_HEAD]", c.line, "82;77;125;85;93;93;93"}));
    EXPECT_EQ(record.window, c.window) << c.line;
    EXPECT_TRUE(record.widths) << c.line;  // the widths line counts on its own
  }
}

// Both lines after the marker must exist, but the second need not be usable: an empty one is
// enough for the window line to be taken. The leading "x" gives the first file the same number of
// lines, so the marker's position alone makes the difference.
TEST(SettingsRead, HeadMarkerNeedsTwoLinesAfterIt)
{
  EXPECT_FALSE(read(file({"x", "[FENWOLDCALCULATOR_HEAD]", "120;340;1;2;3"})).window);
  EXPECT_TRUE(read(file({"[FENWOLDCALCULATOR_HEAD]", "120;340;1;2;3", ""})).window);
}

// The result is the smaller of the position and desktop minus window: 1080 - 380 = 700, so 701
// moves back to 700 and 120 stays. There is no lower limit, so a window larger than its desktop
// gets a negative position, 500 - 600 = -100. Adding the window size to the position instead would
// overflow for 2147483647.
TEST(SettingsRead, WindowIsKeptOnTheDesktop)
{
  const struct {
    std::int32_t position, window, desktop, expected;
  } cases[] = {
      {5000, 380, 1080, 700},  // the bottom edge meets the desktop's
      {120, 380, 1080, 120},   {700, 380, 1080, 700},         {701, 380, 1080, 700},
      {2000, 600, 1920, 1320}, {2147483647, 600, 1920, 1320},  // no overflow near the 32-bit limit
      {10, 600, 500, -100},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeptOnDesktop(c.position, c.window, c.desktop), c.expected) << c.position << " " << c.desktop;
}

// Each refused line differs from the first accepted one in a single place, so a failure points to
// one limit or to the field count. The second and third rows sit on the edges: the first width may
// be 41 to 134, for example, and 40 and 135 are refused.
TEST(SettingsRead, WidthsLineNeedsEveryWidthInItsRange)
{
  const struct {
    const char* line;
    bool taken;
  } cases[] = {
      {"82;77;125;85;93;93;93", true},     {"41;31;41;41;41;41;41", true},    {"134;89;159;159;124;159;159", true},
      {"82;77;125;85;93;93;-5", true},  // the last width has no applier and no range
      {"40;77;125;85;93;93;93", false},    {"135;77;125;85;93;93;93", false}, {"82;30;125;85;93;93;93", false},
      {"82;90;125;85;93;93;93", false},    {"82;77;160;85;93;93;93", false},  {"82;77;125;160;93;93;93", false},
      {"82;77;125;85;125;93;93", false},   {"82;77;125;85;93;160;93", false}, {"82;77;125;85;93;93", false},
      {"82;77;125;85;93;93;93;93", false}, {"82;77;125;85;93;93;x", false},
  };
  for (const auto& c : cases) {
    const SettingsRecord record = read(file({"[FENWOLDCALCULATOR_HEAD]", "120;340;1;2;3", c.line}));
    EXPECT_EQ(record.widths.has_value(), c.taken) << c.line;
    EXPECT_TRUE(record.window) << c.line;
  }
}

// Fields run through 0, 1, -1 by position, so neighbours differ and a shifted assignment shows up.
// The third field can be replaced, which puts one odd value into an otherwise good line. Field 38
// becomes 38 % 3 - 1 = 1 and field 39 becomes -1.
std::string unitsLine(int fields, const std::string& third = "0")
{
  std::string line;
  for (int i = 1; i <= fields; ++i) line += (i > 1 ? ";" : "") + (i == 3 ? third : std::to_string(i % 3 - 1));
  return line;
}

// The first 38 fields are box indexes and the 39th is the generator. Minus one is the lowest value
// accepted; there is no check against the length of a box's list, so 9 is kept.
TEST(SettingsRead, UnitsLineNeedsAllThirtyNineFields)
{
  const SettingsRecord full = read(file({"[UNITS_SHORT]", unitsLine(39, "9")}));
  ASSERT_TRUE(full.units);
  EXPECT_EQ(full.units->boxIndex[unit_box::EvakInputVerm], 0);
  EXPECT_EQ(full.units->boxIndex[unit_box::EvakInputVol], 1);
  EXPECT_EQ(full.units->boxIndex[unit_box::EvakInputDruck], 9);  // beyond the list: the box shows nothing
  EXPECT_EQ(full.units->boxIndex[unit_box::KraftInputFl], 0);
  EXPECT_EQ(full.units->boxIndex[unit_box::DrSchlResDurchm], 1);
  EXPECT_EQ(full.units->vakErzeuger, -1);

  for (const std::string& line :
       {unitsLine(38), unitsLine(40), unitsLine(39, "-2"), unitsLine(39, "x"), unitsLine(39, "")})
    EXPECT_FALSE(read(file({"[UNITS_SHORT]", line})).units) << line;
}

TEST(SettingsRead, EveryUnitsLineResetsTheGenerator)
{
  // A later units line that is not taken leaves the boxes of the earlier one
  // but puts the generator back to 0.
  const SettingsRecord record = read(file({"[UNITS_SHORT]", unitsLine(39, "2"), "[UNITS_SHORT]", unitsLine(38)}));
  ASSERT_TRUE(record.units);
  EXPECT_EQ(record.units->boxIndex[unit_box::EvakInputDruck], 2);
  // The first line set the generator to -1, so the 0 can come only from the second, refused line.
  EXPECT_EQ(record.units->vakErzeuger, 0);
}

// An entry needs exactly three whole numbers, with each unit between 1 and the number of units in
// its category. Where the catalogue has no units, as for 1, 16 and 18, there is no upper limit, so
// "18;40;40" is taken, but category 0 and units below 1 are still refused. Taken entries are
// written anew from their numbers, so " 02; 7 ;3 " becomes "2;7;3".
TEST(SettingsRead, FavoriteEntriesAreCheckedOneByOne)
{
  const SettingsRecord record = read(file({
      "[FAVORITES]",
      "8;19;2",      // the standard litre is unit 19 of "Volumen"
      "8;20;2",      // beyond the units of "Volumen"
      "3;4;1",       // torque has three units
      " 02; 7 ;3 ",  // rebuilt plainly
      "17;10;10",        "17;11;1",
      "16;99;99",  // no limit for the favourites category
      "1;5;5",           "18;40;40", "0;1;1",        "2;0;1", "2;1;-1", "2;7", "2;7;5;1", "2;;5", "a;b;c", "2;7;5",
      "2;7;5",  // the same entry twice is kept twice
      "99999999999;1;1", "",         "[/FAVORITES]",
      "2;1;1",  // after the block: not an entry
  }));
  EXPECT_EQ(record.favorites, (std::vector<std::string>{"8;19;2", "2;7;3", "17;10;10", "16;99;99", "1;5;5", "18;40;40",
                                                        "2;7;5", "2;7;5"}));
}

TEST(SettingsRead, FavoritesBlockWithoutEndRunsToTheEndOfTheFile)
{
  // The lines after "[CUR_DATA]" are looked at in both ways: "2;8;3;0;4" has five fields and fails
  // as an entry, yet it is the current line, and "9;7;6" is again an entry.
  const SettingsRecord record = read(file({"[FAVORITES]", "2;7;5", "[CUR_DATA]", "2;8;3;0;4", "9;7;6"}));
  EXPECT_EQ(record.favorites, (std::vector<std::string>{"2;7;5", "9;7;6"}));
  EXPECT_EQ(record.current, (SettingsCurrentLine{2, 8, 3, 0, 4}));  // markers inside the block still count
}

// The window applies the lines one by one in the order they stand; lines
// that are not taken leave no trace, except a units line or a unit-system line.
TEST(SettingsRead, LinesComeInFileOrder)
{
  // This local hides the helper function of the same name. It holds the lines before they are
  // merged into a record, so repeated parts stay visible.
  const SettingsFile read = ReadSettingsLines(
      file({"[UNIT_SYSTEM]", "IMP", "[CUR_DATA]", "2;8;3;0;4", "[UNITS_SHORT]", "bad", "[FAVORITES]", "2;7;5", "x",
            "[/FAVORITES]", "[CUR_DATA]", "2;0;3;0;-1", "[UNIT_SYSTEM]", "bad", "[CUR_DATA]", "bad", "end"}),
      countsCatalogue());
  ASSERT_TRUE(read.fileRead);
  // The "x" in the favourites and the last current line leave nothing behind. The bad units and
  // unit-system lines stay as empty entries, because they have an effect even when their value is
  // refused.
  const std::vector<SettingsLine> expected = {
      SettingsUnitSystemRead{SettingsUnitSystem::Imperial},
      SettingsCurrentLine{2, 8, 3, 0, 4},
      SettingsUnitsRead{std::nullopt},
      SettingsFavoriteRead{"2;7;5"},
      SettingsCurrentLine{2, 0, 3, 0, -1},
      SettingsUnitSystemRead{std::nullopt},
  };
  EXPECT_EQ(read.lines, expected);
}

// A favourites marker met inside an open block does not start a second pass, so "9;7;6" appears
// once. After the end marker a new block may start and adds to the same list.
TEST(SettingsRead, FavoritesMarkerInsideABlockReadsNothingTwice)
{
  EXPECT_EQ(read(file({"[FAVORITES]", "2;7;5", "[FAVORITES]", "9;7;6", "[/FAVORITES]", "[FAVORITES]", "3;1;2",
                       "[/FAVORITES]", "x"}))
                .favorites,
            (std::vector<std::string>{"2;7;5", "9;7;6", "3;1;2"}));

  // Without that rule this file would append some 10^8 entries.
  std::vector<std::string> lines;
  // If each marker read to the end of the file, the entries would add up to 20000 + 19999 + ... +
  // 1 = 200010000.
  for (int i = 0; i < 20000; ++i) lines.insert(lines.end(), {"[FAVORITES]", "2;1;1"});
  EXPECT_EQ(read(file(lines)).favorites.size(), 20000u);
}

// The first three fields and the calculation go down to -1, but the flag must be 0 or 1. A unit of
// 0 is accepted here and is dealt with when the selection is restored.
TEST(SettingsRead, CurrentLineAcceptsMinusOneAndAFlagOfZeroOrOne)
{
  const struct {
    const char* line;
    std::optional<SettingsCurrentLine> current;
  } cases[] = {
      {"16;-1;-1;1;2", SettingsCurrentLine{16, -1, -1, 1, 2}},
      {"2;0;3;0;1", SettingsCurrentLine{2, 0, 3, 0, 1}},
      {" -1 ;-1;-1;0;-1", SettingsCurrentLine{-1, -1, -1, 0, -1}},
      {"2;8;3;2;4", std::nullopt},  // flag 2: the whole line goes, calculation included
      {"2;8;3;-1;4", std::nullopt},
      {"-2;8;3;0;4", std::nullopt},
      {"2;8;3;0;-2", std::nullopt},
      {"2;8;3;0", std::nullopt},
      {"2;8;3;0;4;", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(read(file({"[CUR_DATA]", c.line})).current, c.current) << c.line;
}

// Both units are restored together or not at all, so 2;16;3 loses its valid target too, because
// category 2 has 15 units. With the flag set, the shown category becomes 16, the real one moves to
// the second value, and the entry text is kept even where no units can be restored. A calculation
// of 10 falls back to 0, while 9 stays.
TEST(SettingsRead, CurrentLineRestoresTheSelection)
{
  const struct {
    SettingsCurrentLine line;
    RestoredSelection selection;
  } cases[] = {
      {{16, -1, -1, 1, 2}, {16, 0, 0, 0, "16;-1;-1", 2}},
      {{2, 0, 3, 0, 1}, {2, 0, 0, 0, "", 1}},  // "Distanz" without units
      {{2, 8, 3, 0, 5}, {2, 2, 8, 3, "", 5}},
      {{2, 8, 3, 1, 5}, {16, 2, 8, 3, "2;8;3", 5}},  // a favourite shows the favourites category
      {{-1, -1, -1, 1, 1}, {16, 0, 0, 0, "-1;-1;-1", 1}},
      {{2, 16, 3, 0, 9}, {2, 0, 0, 0, "", 9}},
      {{17, 10, 1, 0, 10}, {17, 17, 10, 1, "", 0}},
      {{17, 11, 1, 0, 0}, {17, 0, 0, 0, "", 0}},
      {{16, 1, 2, 0, 1}, {16, 0, 0, 0, "", 1}},
      {{1, 1, 1, 0, 1}, {0, 0, 0, 0, "", 1}},
      {{18, 1, 1, 0, 1}, {0, 0, 0, 0, "", 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SelectionFromCurrentLine(c.line, countsCatalogue()), c.selection)
        << c.line.category << ";" << c.line.startUnit << ";" << c.line.targetUnit << ";" << c.line.favoriteFlag << ";"
        << c.line.calculation;
}

// Blanks and tabs around the word are dropped, but upper and lower case must match.
TEST(SettingsRead, UnitSystemLineMatchesExactly)
{
  const struct {
    const char* line;
    std::optional<SettingsUnitSystem> system;
  } cases[] = {
      {"METRIC", SettingsUnitSystem::Metric},
      {"IMP", SettingsUnitSystem::Imperial},
      {" MIXED\t", SettingsUnitSystem::Mixed},
      {"imp", std::nullopt},
      {"Metric", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const SettingsRecord record = read(file({"[UNIT_SYSTEM]", c.line}));
    EXPECT_EQ(record.unitSystem, c.system) << c.line;
    EXPECT_TRUE(record.unitSystemLineRead) << c.line;  // the unit boxes are backed up all the same
  }
  // A marker on the last line has no value line after it, so the flag stays false.
  EXPECT_FALSE(read(file({"x", "[UNIT_SYSTEM]"})).unitSystemLineRead);
}

// Unlike the values, marker lines are not trimmed: one blank before or after is enough for the
// line to be ignored.
TEST(SettingsRead, MarkersMustMatchExactly)
{
  for (const char* marker : {"[cur_data]", " [CUR_DATA]", "[CUR_DATA] ", "[CUR_DATA]\t", "CUR_DATA"})
    EXPECT_FALSE(read(file({marker, "2;8;3;0;4"})).current) << marker;
}

// A later line replaces an earlier one only if it is itself taken. The current line with flag 5,
// the unit system "imp" and the widths of zero are refused, so the last good values remain. The
// second head block shows that its window is replaced while its widths are not.
TEST(SettingsRead, LaterBlocksOverrideEarlierOnes)
{
  const SettingsRecord record = read(file({
      "[CUR_DATA]",
      "2;8;3;0;4",
      "[UNIT_SYSTEM]",
      "IMP",
      "[FENWOLDCALCULATOR_HEAD]",
      "120;340;1;2;3",
      "82;77;125;85;93;93;93",
      "[CUR_DATA]",
      "9;7;6;0;2",
      "[CUR_DATA]",
      "9;7;6;5;2",
      "[UNIT_SYSTEM]",
      "imp",
      "[FENWOLDCALCULATOR_HEAD]",
      "200;300;2;1;4",
      "0;0;0;0;0;0;0",
  }));
  EXPECT_EQ(record.current, (SettingsCurrentLine{9, 7, 6, 0, 2}));
  EXPECT_EQ(record.unitSystem, SettingsUnitSystem::Imperial);
  EXPECT_EQ(record.window, (SettingsWindowLine{200, 300, 2, 1, 4}));
  EXPECT_EQ(record.widths, (SettingsWidthsLine{82, 77, 125, 85, 93, 93, 93}));
}

// Random bytes, and random lines built from markers and field fragments, must
// read without a crash or an exception, and whatever is taken stays in range.
TEST(SettingsRead, GarbledFilesAreSurvived)
{
  // The fixed seed gives the same sequence on every run, so a failing round can be repeated. The
  // remainder operator is used in place of the library's distributions, whose results may differ
  // between implementations.
  std::mt19937 random(20240611u);
  const std::vector<std::string> pieces{
      "[FENWOLDCALCULATOR_HEAD]",
      "[UNITS_SHORT]",
      "[FAVORITES]",
      "[/FAVORITES]",
      "[CUR_DATA]",
      "[UNIT_SYSTEM]",
      "IMP",
      "1",
      "-1",
      "0",
      "2;7;5",
      ";",
      "99999999999",
      " ",
      "\r",
      "\n",
      "\r\n",
      "\xFF\xFE",
      "\xEF\xBB\xBF",
      unitsLine(39),
      "120;340;1;2;3",
      "82;77;125;85;93;93;93",
      "16;-1;-1;1;2",
      std::string(1, '\0'),
  };
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    const int parts = static_cast<int>(random() % 40);
    for (int i = 0; i < parts; ++i) {
      // Even rounds use raw bytes, which mostly exercise decoding and splitting. Odd rounds join
      // known pieces, which reach the checks behind the markers far more often.
      if (round % 2 == 0)
        bytes += static_cast<char>(random() % 256);
      else
        bytes += pieces[random() % pieces.size()];
    }
    const SettingsRecord record = read(bytes);
    if (record.window) {
      EXPECT_GE(record.window->top, 1);
      EXPECT_LE(record.window->language, 6);
      EXPECT_LE(record.window->decimals, 9);
    }
    if (record.widths) {
      EXPECT_TRUE(WidthsInRange(*record.widths));
    }
    if (record.current) {
      EXPECT_GE(record.current->calculation, -1);
      // The result is dropped on purpose: the call just has to cope with whatever category and
      // units were taken.
      SelectionFromCurrentLine(*record.current, countsCatalogue());
    }
  }
}

}  // namespace
