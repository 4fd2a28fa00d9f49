// Arbitrary text through the number rules, under both decimal separators.
// Besides not crashing, the rules must keep their promises: bad text reads
// as 0, a rounded value lies within half a step of the value, no negative
// zero comes out, and a result text in fixed form reads back as its number.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "numbers/NumberRules.h"

namespace {

using namespace fenwold;

constexpr std::int32_t kExtremeDecimals[] = {-1,
                                             -15,
                                             -308,
                                             -400,
                                             -401,
                                             15,
                                             18,
                                             22,
                                             23,
                                             300,
                                             400,
                                             401,
                                             std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max()};
constexpr std::int32_t kExtremeFields[] = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1, 2, 3, 40,
                                           std::numeric_limits<std::int32_t>::max()};

void fail(const char* what, std::string_view text, double value = 0.0)
{
  std::fprintf(stderr, "numbers fuzzer: %s [%.*s] %.17g (separator %s)\n", what, static_cast<int>(text.size()),
               text.data(), value, SystemDecimalSeparator().c_str());
  std::abort();
}

// The value rounded to 15 significant digits, as the result text means it.
double fifteenDigits(double value)
{
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  return std::strtod(buffer, nullptr);
}

void checkRounding(std::int32_t n, double x)
{
  const double r = RoundDecimals(n, x);
  if (std::isfinite(x) != std::isfinite(r) && !std::isnan(x)) fail("rounding left the finite range", "", x);
  // Beyond the powers of ten a double holds the value comes back unchanged,
  // a negative zero included; within them rounding never gives one.
  if (n >= -308 && n <= 308 && r == 0.0 && std::signbit(r)) fail("rounding gave negative zero", "", x);
  const std::string text = ResultText(n, x);
  if (text.empty() || text == "-0") fail("empty or negative zero result text", text, x);
  if (n >= 0 && n <= 9 && std::isfinite(x) && std::fabs(x) < 1e15) {
    const double step = std::pow(10.0, -n);
    if (std::fabs(r - x) > step * 0.5 * (1 + 1e-9) + std::fabs(x) * 1e-15) fail("rounded too far", text, x);
  }
}

void checkNumberText(double value)
{
  const std::string text = NumberToText(value);
  if (text.empty()) fail("empty number text", text, value);
  if (!std::isfinite(value) || text.find('E') != std::string::npos) return;
  // Fixed form reads back as the 15-digit value, whatever the separator.
  if (TextToFloat(text) != fifteenDigits(value)) fail("number text does not read back", text, value);
}

void checkText(std::string_view text, std::int32_t field)
{
  const bool validInt = IsValidIntText(text);
  const std::int32_t whole = TextToInt(text);
  if (!validInt && whole != 0) fail("invalid whole-number text read as non-zero", text);

  const bool validFloat = IsValidFloatText(text);
  if (validInt && !validFloat) fail("whole number not a valid decimal number", text);
  const double value = TextToFloat(text);
  if (!validFloat && value != 0.0) fail("invalid decimal text read as non-zero", text, value);
  if (!std::isfinite(value)) fail("decimal text read as non-finite", text, value);
  // Blanks other than the space make a decimal text read as 0, not a whole one.
  const bool onlySpaces =
      std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || static_cast<unsigned char>(c) > 0x20; });
  if (validInt && whole != 0 && onlySpaces && value != static_cast<double>(whole))
    fail("whole and decimal reading differ", text);

  checkNumberText(value);
  for (std::int32_t n = 0; n <= 9; ++n) checkRounding(n, value);
  for (std::int32_t n : kExtremeDecimals) checkRounding(n, value);

  for (std::int32_t n : kExtremeFields)
    if (GetField(text, n).find(';') != std::string::npos) fail("field holds a semicolon", text);
  if (GetField(text, field).find(';') != std::string::npos) fail("field holds a semicolon", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::int32_t field = size > 0 ? data[0] % 8 : 1;

  // The same bytes also as a raw double: NaN, infinities, subnormals, extremes.
  double raw = 0.0;
  if (size >= sizeof raw) std::memcpy(&raw, data, sizeof raw);

  for (const char* separator : {",", "."}) {
    SetSystemDecimalSeparator(separator);
    checkText(text, field);
    checkNumberText(raw);
    for (std::int32_t n = 0; n <= 9; ++n) checkRounding(n, raw);
    for (std::int32_t n : kExtremeDecimals) checkRounding(n, raw);
  }
  SetSystemDecimalSeparator(",");
  return 0;
}
