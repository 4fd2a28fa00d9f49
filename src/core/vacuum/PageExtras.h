// What a calculation page shows besides its rows, for a front end that builds
// its pages from their descriptions (the browser page; the windows place the
// same texts by hand): the headings among the results, the drawings beside
// them, the friction scale, and the hint of the relative vacuum inputs, which
// follows the default unit system.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "vacuum/PageDescriptions.h"
#include "vacuum/UnitSystemTable.h"

namespace fenwold::calc {

// A heading (a German key of the language table) standing before a result row.
struct ResultHeading {
  std::size_t beforeResult;
  std::string_view key;
};
std::span<const ResultHeading> ResultHeadings(PageId id);

// The name of the drawing that goes with a result ("load_case1"); empty for none.
std::string_view ResultPicture(PageId id, std::size_t result);

// The friction window's scale from top to bottom: a fixed number before the
// text of a key, or (number empty) a key whose text begins with its number.
struct FrictionScaleLine {
  std::string_view number;
  std::string_view key;
};
std::span<const FrictionScaleLine> FrictionScale();

// The relative vacuum inputs, whose hint names the range in the default unit
// system's units.
bool HasVacuumRangeHint(const InputRow& row);
// Their hint under a default unit system; none for mixed, where they keep the
// one they had.
std::optional<std::string_view> VacuumRangeHintKey(CalcUnitSystem defaultSystem);

}  // namespace fenwold::calc
