// Shared shapes of the vacuum calculations. A calculation is a pure function
// from the texts of its page (input fields and unit boxes) and the number of
// decimals to what the page must show; the window only copies it over.
//
// Every calculation takes and returns arrays indexed by its page's enums of
// inputs and results (vacuum/PageTables.h), so an input is named, never
// counted: `texts.text[EvakIn::Volume]`, `outcome.valid[EvakIn::Vacuum]`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace fenwold {

// What a result field shows: the text and its tooltip (the unrounded value).
// No valid result: text "---", empty tooltip.
struct ResultField {
  std::string text = "---";
  std::string tooltip;
};

inline ResultField NoResult()
{
  return {};
}

// The two radio buttons of the hose distribution: RB_SchlVertHauptNeben
// (checked at start) and RB_SchlVertNebenHaupt.
enum class SchlVertDirection {
  MainToBranch,  // input is the main hose, result each branch hose
  BranchToMain,  // input is one branch hose, result the main hose
};

bool IsBlankText(const std::string& text);

namespace calc {

// How many rows an enum of inputs or results names; given beside each page's
// rows.
template <class Row>
inline constexpr std::size_t kRowCount = 0;

// One T per row of a page, indexed by the row's enum.
template <class Row, class T>
struct PerRow {
  static_assert(kRowCount<Row> > 0, "the rows of this enum are not counted");
  std::array<T, kRowCount<Row>> items{};

  constexpr T& operator[](Row row) { return items[static_cast<std::size_t>(row)]; }
  constexpr const T& operator[](Row row) const { return items[static_cast<std::size_t>(row)]; }
  static constexpr std::size_t size() { return kRowCount<Row>; }
  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }
};

// What a page shows before its calculation.
template <class In, class Out>
struct Texts {
  PerRow<In, std::string> text;                                   // each input field
  PerRow<In, std::string> unit;                                   // its unit box; empty without one
  PerRow<Out, std::string> resultUnit;                            // each result's unit box; empty without one
  SchlVertDirection direction = SchlVertDirection::MainToBranch;  // hose distribution only

  // A blank input stops the calculation: the page stays exactly as it is.
  bool AnyBlank() const
  {
    for (const std::string& t : text)
      if (IsBlankText(t)) return true;
    return false;
  }
};

// What the page then shows: nothing when stopped; otherwise each input's
// validity and each result field ("---" unless every input is valid).
template <class In, class Out>
struct Outcome {
  bool stopped = false;
  PerRow<In, bool> valid;
  PerRow<Out, ResultField> results;
  // Vacuum hose diameter only: the generator kind that goes with the velocity.
  std::optional<std::int32_t> generator;

  // A blank input: the page stays exactly as it is.
  static Outcome Stopped()
  {
    Outcome out;
    out.stopped = true;
    return out;
  }

  bool AllValid() const
  {
    for (bool v : valid)
      if (!v) return false;
    return true;
  }
};

}  // namespace calc
}  // namespace fenwold
