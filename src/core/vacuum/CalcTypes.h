// Shared shapes of the vacuum calculations. A calculation is a pure function
// from the texts of its page (input fields and unit boxes) and the number of
// decimals to what the page must show; the window only copies it over.
#pragma once

#include <string>

namespace fenwold {

// What a result field shows: the text and its tooltip (the unrounded value).
// No valid result: text "---", empty tooltip.
struct ResultField {
  std::string text;
  std::string tooltip;
};

inline ResultField NoResult()
{
  return {"---", ""};
}

// Common head of every calculation's outcome.
//  stopped: an input was blank; the page must be left exactly as it is
//           (no colours, no results touched).
//  code:    one character per input of the page, '0' valid, '1' invalid; the
//           window colours each input white or orange by it.
struct CalcStatus {
  bool stopped = false;
  std::string code;
};

}  // namespace fenwold
