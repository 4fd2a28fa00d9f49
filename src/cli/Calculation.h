// One calculation page driven from text: NAME=VALUE[UNIT] assignments become
// the texts of the page's fields and unit boxes, the core calculates, and the
// outcome is written as lines or as JSON.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Messages.h"
#include "vacuum/PageDescriptions.h"

namespace fenwold::cli {

inline constexpr int kExitValid = 0;
inline constexpr int kExitInvalid = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitOutput = 3;  // the output could not be written

struct CalcOptions {
  std::int32_t decimals = 4;
  bool decimalComma = false;
  int language = 2;  // 1 German .. 6 Dutch
  SchlVertDirection direction = SchlVertDirection::MainToBranch;
  bool json = false;
};

// The page with that stable name; a UsageError naming the closest one
// otherwise.
const calc::PageDescription& PageByName(std::string_view name);
std::vector<std::string> PageNames();

// The units an input accepts: its unit box's entries (for a cup size the
// diameters and the areas) or its fixed unit.
std::vector<std::string_view> AcceptedUnits(const calc::InputRow& row);
std::vector<std::string_view> AcceptedUnits(const calc::ResultRow& row);

// The entry of `units` the user's spelling names: exact, else its ASCII
// spelling or a different case. Empty when none does.
std::string_view MatchUnit(std::string_view typed, const std::vector<std::string_view>& units);

// A value as typed, "100l/min", split into the number text and the unit
// entry; no unit gives the row's first unit. A unit the row does not offer
// is a UsageError.
struct ValueAndUnit {
  std::string number;
  std::string unit;
};
ValueAndUnit SplitValue(const calc::InputRow& row, std::string_view text);

// The texts of one page being filled in.
class CalcRequest {
 public:
  explicit CalcRequest(const calc::PageDescription& page);

  const calc::PageDescription& page() const { return *page_; }

  // NAME=VALUE[UNIT] for an input, NAME=UNIT for a result's unit. A result's
  // unit chosen twice must be the same unit.
  void Assign(std::string_view assignment);
  // The input at that row gets the value (and unit, when not empty: then the
  // value is the number alone).
  void SetInput(std::size_t row, std::string_view value, std::string_view unit = {});
  void SetResultUnit(std::size_t row, std::string_view unit);

  // The cup-diameter results share one unit system: the chosen units must
  // agree, and the first result's box decides.
  void Finish();

  calc::PageTexts& texts() { return texts_; }
  const calc::PageTexts& texts() const { return texts_; }
  bool given(std::size_t row) const { return given_[row]; }

 private:
  const calc::PageDescription* page_;
  calc::PageTexts texts_;
  std::array<bool, calc::kMaxInputs> given_{};
  std::array<std::string, calc::kMaxResults> chosenResultUnit_;
};

// The unit a result is shown in: its box's text or its fixed unit.
std::string ResultUnit(const calc::PageDescription& page, const calc::PageTexts& texts, std::size_t row);
std::string InputUnit(const calc::PageDescription& page, const calc::PageTexts& texts, std::size_t row);
// The input's hint in the language; empty when the field has none.
std::string InputHint(const calc::InputRow& row, int language);

// True when nothing stopped, every input is valid and no result is "---".
bool AllValid(const calc::PageDescription& page, const calc::PageOutcome& outcome);

// What makes a run not valid, a line per input or result in the language: an
// input left blank, one that is no number (with its hint), one out of its
// range (its hint), a result that is no finite number for valid inputs.
std::vector<std::string> Problems(const calc::PageDescription& page, const calc::PageTexts& texts,
                                  const calc::PageOutcome& outcome, int language);

// Runs the request and writes its outcome; the return value is the exit code.
int RunAndReport(const CalcRequest& request, const CalcOptions& options, std::ostream& out, std::ostream& err);

}  // namespace fenwold::cli
