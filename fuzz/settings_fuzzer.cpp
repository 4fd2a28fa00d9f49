// Arbitrary bytes as the settings file. Reading must never crash, every part
// it takes must lie in its accepted range, and what the writer makes of the
// record must read back to the same text (write, read, write is stable).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "converter/UnitCatalogue.h"
#include "settings/SettingsReader.h"
#include "settings/SettingsWriter.h"

namespace {

using namespace fenwold;

constexpr int kGerman = 1;

// Categories and units are numbered from 1, so both loops include their upper bound and the name
// of number n lands at position n - 1.
SettingsCatalogue converterCatalogue()
{
  SettingsCatalogue catalogue;
  for (int c = 1; c <= kCategoryCount; ++c) catalogue.categoryNames.push_back(CategoryName(c, kGerman));
  // Captures nothing, so the catalogue can keep calling it after this function has returned.
  catalogue.unitNames = [](std::int32_t category) {
    std::vector<std::string> names;
    for (int u = 1; u <= UnitCount(category); ++u) names.push_back(UnitName(category, u, kGerman));
    return names;
  };
  return catalogue;
}

// Aborting makes libFuzzer report the current input as a crash. The text is printed with an
// explicit length because a string_view need not end in a null byte.
void fail(const char* what, std::string_view text)
{
  std::fprintf(stderr, "settings fuzzer: %s\n%.*s\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

// Parts missing from the record are skipped. The current line is checked twice: its raw numbers
// first, then the selection restored from them.
void checkRanges(const SettingsRecord& record, const SettingsCatalogue& catalogue)
{
  if (const auto& w = record.window) {
    if (w->top < 1 || w->left < 1 || w->mode < 1) fail("window line below 1", "");
    if (w->language < 1 || w->language > 6) fail("language outside 1..6", "");
    if (w->decimals < 1 || w->decimals > 9) fail("decimals outside 1..9", "");
  }
  if (record.widths && !WidthsInRange(*record.widths)) fail("width outside its range", "");
  if (const auto& u = record.units) {
    for (std::int32_t index : u->boxIndex)
      if (index < -1) fail("unit box index below -1", "");
    if (u->vakErzeuger < -1) fail("generator index below -1", "");
  }
  if (const auto& c = record.current) {
    if (c->category < -1 || c->startUnit < -1 || c->targetUnit < -1 || c->calculation < -1)
      fail("current line below -1", "");
    if (c->favoriteFlag != 0 && c->favoriteFlag != 1) fail("favourite flag not 0 or 1", "");
    const RestoredSelection selection = SelectionFromCurrentLine(*c, catalogue);
    if (selection.calculation < 0 || selection.calculation > 9) fail("restored calculation outside 0..9", "");
    // The start unit is counted within unitCategory, the category whose unit list it indexes, and
    // not within category.
    if (selection.startUnit > catalogue.UnitCount(selection.unitCategory)) fail("restored unit beyond list", "");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  // Built on the first call and reused, since the fuzzer calls this function many times in one
  // process.
  static const SettingsCatalogue catalogue = converterCatalogue();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const SettingsRecord record = ReadSettingsText(bytes, catalogue);
  checkRanges(record, catalogue);

  const std::string written = WriteSettingsText(record);
  // The bytes are read as unsigned char; as signed char, values from 0x80 up would be negative and
  // would pass unnoticed.
  for (unsigned char c : written)
    if (c >= 0x80) fail("written text is not ASCII", written);
  const SettingsRecord reread = ReadSettingsText(written, catalogue);
  // The comparison starts from the written text, not from the input: arbitrary bytes may lose
  // parts in the first reading, but a second pass must change nothing more.
  if (WriteSettingsText(reread) != written) fail("written text does not read back the same", written);

  // The writer's side of the current line, from the names the reading restored.
  if (record.current) {
    const RestoredSelection s = SelectionFromCurrentLine(*record.current, catalogue);
    const std::string einheit = s.category > 0 ? CategoryName(s.category, kGerman) : "";
    const std::string start = s.startUnit > 0 ? UnitName(s.unitCategory, s.startUnit, kGerman) : "";
    const std::string target = s.targetUnit > 0 ? UnitName(s.unitCategory, s.targetUnit, kGerman) : "";
    // The result is dropped; the call is there to run this code on restored names, where a
    // position of 0 or less became an empty name.
    CurrentLineFromSelection(einheit, start, target, s.calculation, record.favorites, catalogue);
  }
  return 0;
}
