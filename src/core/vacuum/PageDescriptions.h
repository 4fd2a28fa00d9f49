// One description per calculation page: for every input and result a row that
// names its controls, its texts and its units. The window, the settings file,
// the unit-system tables and the command-line program all read these rows, so
// one input is described in one place.
//
// Each page has an enum of its inputs and one of its results; a row's
// position in its page's array is its enum value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vacuum/PageTables.h"

namespace fenwold::calc {

constexpr const PageDescription& Page(PageId id)
{
  return kPages[static_cast<std::size_t>(id) - 1];
}

// The row whose unit box (or, for inputs, whose diameter-or-area choice) has
// that object name; none when none has.
// Copies, not pointers: compilers with the sanitizers on do not take the
// address of a table row as a constant, and the checks below run at compile time.
constexpr std::optional<InputRow> InputWithUnitBox(std::string_view box)
{
  for (const PageDescription& page : kPages)
    for (const InputRow& row : page.inputs)
      if (!row.unitBox.empty() && row.unitBox == box) return row;
  return std::nullopt;
}
constexpr std::optional<ResultRow> ResultWithUnitBox(std::string_view box)
{
  for (const PageDescription& page : kPages)
    for (const ResultRow& row : page.results)
      if (!row.unitBox.empty() && row.unitBox == box) return row;
  return std::nullopt;
}

// Where a unit box stands: its page and its input or result row.
struct BoxRow {
  PageId page = PageId::Evak;
  bool result = false;
  std::size_t index = 0;
  constexpr bool operator==(const BoxRow&) const = default;
};

// The row of the unit box of that object name; none when no row has it.
constexpr std::optional<BoxRow> RowOfUnitBox(std::string_view box)
{
  for (const PageDescription& page : kPages) {
    for (std::size_t i = 0; i < page.inputs.size(); ++i)
      if (!page.inputs[i].unitBox.empty() && page.inputs[i].unitBox == box) return BoxRow{page.id, false, i};
    for (std::size_t i = 0; i < page.results.size(); ++i)
      if (!page.results[i].unitBox.empty() && page.results[i].unitBox == box) return BoxRow{page.id, true, i};
  }
  return std::nullopt;
}

// The object names of a row's unit box and of its field.
constexpr std::string_view UnitBoxName(BoxRow row)
{
  const PageDescription& page = Page(row.page);
  return row.result ? page.results[row.index].unitBox : page.inputs[row.index].unitBox;
}
constexpr std::string_view FieldName(BoxRow row)
{
  const PageDescription& page = Page(row.page);
  return row.result ? page.results[row.index].field : page.inputs[row.index].field;
}

// Every unit box of the calculator (the diameter-or-area choices are none),
// page by page, inputs before results.
inline constexpr std::size_t kUnitBoxCount = [] {
  std::size_t n = 0;
  for (const PageDescription& page : kPages) {
    for (const InputRow& row : page.inputs) n += !row.unitBox.empty();
    for (const ResultRow& row : page.results) n += !row.unitBox.empty();
  }
  return n;
}();
inline constexpr std::array<BoxRow, kUnitBoxCount> kUnitBoxRows = [] {
  std::array<BoxRow, kUnitBoxCount> rows{};
  std::size_t n = 0;
  for (const PageDescription& page : kPages) {
    for (std::size_t i = 0; i < page.inputs.size(); ++i)
      if (!page.inputs[i].unitBox.empty()) rows[n++] = {page.id, false, i};
    for (std::size_t i = 0; i < page.results.size(); ++i)
      if (!page.results[i].unitBox.empty()) rows[n++] = {page.id, true, i};
  }
  return rows;
}();

// The calculator's list boxes whose choice the settings file keeps (the unit
// boxes and the two diameter-or-area choices), in the order of its units line:
// each row's settings slot says where its box stands.
inline constexpr std::size_t kSettingsListBoxCount = unit_box::Count;
constexpr std::array<std::string_view, kSettingsListBoxCount> SettingsListBoxes()
{
  std::array<std::string_view, kSettingsListBoxCount> boxes{};
  auto put = [&boxes](std::int32_t slot, std::string_view name) {
    if (slot != kNoSlot) boxes[static_cast<std::size_t>(slot)] = name;
  };
  for (const PageDescription& page : kPages) {
    for (const InputRow& row : page.inputs) {
      put(row.settingsSlot, row.unitBox);
      put(row.sizeChoiceSlot, row.sizeChoiceBox);
    }
    for (const ResultRow& row : page.results) put(row.settingsSlot, row.unitBox);
  }
  return boxes;
}

// ---- Running a page from its rows ----------------------------------------
inline constexpr std::size_t kMaxInputs = 6;
inline constexpr std::size_t kMaxResults = 4;

// What a page shows before a calculation: per input row its field text and
// its unit box text (empty without a box), per result row its unit box text.
struct PageTexts {
  std::array<std::string, kMaxInputs> inputText;
  std::array<std::string, kMaxInputs> inputUnit;
  std::array<std::string, kMaxResults> resultUnit;
  SchlVertDirection direction = SchlVertDirection::MainToBranch;  // hose distribution only
};

// What the page then shows: stopped (an input was blank, nothing changes), or
// per input row whether it is valid and per result row its field. These two
// hold any page by its row positions; each calculation itself takes and
// returns its own page's enum-indexed Texts and Outcome.
struct PageOutcome {
  bool stopped = false;
  std::array<bool, kMaxInputs> valid{};
  std::array<ResultField, kMaxResults> results;
  // Vacuum hose diameter only: the generator kind that goes with the velocity.
  std::optional<std::int32_t> generator;
};

PageOutcome RunPage(PageId id, const PageTexts& texts, std::int32_t decimals);

// The unit texts a page starts with: each box's first entry.
PageTexts DefaultUnits(PageId id);

// A field's number converted from one unit to another as a unit box of that
// quantity converts it (a cup size by its diameter-or-area choice); the text
// stays as it is where the quantity has no conversion.
std::string ConvertQuantityText(Quantity quantity, std::string_view sizeChoice, std::string_view oldUnit,
                                std::string_view newUnit, std::string_view text, std::int32_t decimals);

// A result's number converted as its unit box converts it. A result field
// that holds no number ("---", or nothing before its first calculation) has
// no result to convert and keeps its text: "0" there would read as a result.
std::string ConvertResultText(Quantity quantity, std::string_view oldUnit, std::string_view newUnit,
                              std::string_view text, std::int32_t decimals);

}  // namespace fenwold::calc
