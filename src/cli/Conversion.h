// The unit converter from text: units named by their symbol or whole name,
// the value converted exactly as the converter's start field converts it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "converter/UnitConversion.h"

namespace fenwold::cli {

struct UnitRef {
  int category = 0;
  int unit = 0;
};

// The category with that English or German name (any case); 0 for none.
int CategoryByName(std::string_view name);

// The units FROM and TO name, in one category: by the symbol in brackets
// ("km"), by the whole English or German name (any case), or by an ASCII
// spelling of either ("in H2O", "m3/h"). category 0 searches all of them.
// An unknown or ambiguous name is a UsageError.
struct UnitPair {
  UnitRef from;
  UnitRef to;
};
UnitPair ResolveUnits(std::string_view from, std::string_view to, int category);

struct ConvertOptions {
  std::int32_t decimals = 4;
  bool decimalComma = false;
  int language = 2;
  std::string pressure = "1";  // absolute bar, for "Normliter [Nl]"
  int category = 0;
  bool json = false;
};

struct ConvertResult {
  std::string text;  // what the converter's target field shows
  std::string hint;  // its tooltip
  bool valid = false;
};

// The converter's selection record for the pair, as the window fills it.
AktCBEintraegeDType Selection(const UnitPair& units);

// The pressure text as the converter's pressure field holds it: the number
// kept within 0 to 20 bar. A text that is no number is a UsageError.
std::string PressureFieldText(std::string_view pressure);

// value converted with a prepared selection and pressure field text, under
// the decimal separator already set.
ConvertResult ConvertWith(std::string_view value, const AktCBEintraegeDType& selection, std::string_view pressureText,
                          std::int32_t decimals);

// Whether the text the typed value was converted into is a valid result: a
// finite number (not empty, "---", "INF" nor "NAN"), and not the 0 that a
// number too large to read gives.
bool IsValidResult(std::string_view value, std::string_view text);
// Why it is not, in words: the value named as "value", the units as typed.
std::string ResultProblem(std::string_view value, std::string_view text, std::string_view from, std::string_view to,
                          int language);

// Whether a number text that the number rules accept is too large to be
// read (it reads as 0).
bool TooLargeToRead(std::string_view number);

// value converted from one unit to the other. The pressure text is kept
// within 0 to 20 bar, as the converter's pressure field keeps it; a pressure
// that is no number is a UsageError.
ConvertResult Convert(std::string_view value, const UnitPair& units, const ConvertOptions& options);

// The unit's name in a language and its symbol.
std::string UnitDisplayName(const UnitRef& unit, int language);
std::string UnitDisplaySymbol(const UnitRef& unit, int language);

}  // namespace fenwold::cli
