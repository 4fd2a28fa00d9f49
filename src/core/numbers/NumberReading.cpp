// Reading a number: the decimal separator, trimming, which texts are numbers
// and the value they read as, and the fields of a ";"-separated text.
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "numbers/NumberParts.h"
#include "numbers/NumberRules.h"

namespace fenwold {
namespace {

using numbers::isDigit;
using numbers::kExactPowersOfTen;

std::string& separatorStorage()
{
  static std::string separator = ",";
  return separator;
}

// Whether the separator is "." or ",", the two a typed separator can match;
// kept with it so that reading a number need not compare texts.
bool separatorIsPointOrComma = true;

bool isBlank(char c)
{
  return static_cast<unsigned char>(c) <= 0x20;
}
bool isSeparator(char c)
{
  return c == '.' || c == ',';
}

// The double nearest to a decimal text of an optional "-", digits and a "."
// followed by digits; false when it is out of the double's range.
bool readDecimal(const std::string& number, double& value)
{
#ifdef __cpp_lib_to_chars
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  return ec == std::errc() && end == number.data() + number.size();
#else
  // The C library's strtod rounds correctly too; out of range is ERANGE.
  char* end = nullptr;
  errno = 0;
  value = std::strtod(number.c_str(), &end);
  return errno != ERANGE && end == number.c_str() + number.size();
#endif
}

// The value of a text made only of an optional "-", digits (at least one) and
// at most one separator, either "." or ",", as from_chars reads it with the
// separator as the decimal point. Returns false for any other text, and for a
// number it cannot read exactly this way (more than 19 significant digits, a
// whole part above 2^53 or more than 22 decimals), which the caller reads the
// long way. Both operands of the division are exact doubles, so the quotient
// is the correctly rounded value of the decimal text.
bool readPlainNumber(std::string_view text, double& value)
{
  std::size_t i = 0;
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) ++i;
  std::uint64_t whole = 0;
  int significant = 0;
  int decimals = 0;
  bool digit = false;
  bool separator = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (isDigit(c)) {
      digit = true;
      if (separator) ++decimals;
      if (whole == 0 && c == '0') continue;
      if (++significant > 19) return false;
      whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    } else if (isSeparator(c) && !separator) {
      separator = true;
    } else {
      return false;
    }
  }
  if (!digit || whole > (std::uint64_t{1} << 53) || decimals >= static_cast<int>(kExactPowersOfTen.size()))
    return false;
  const double magnitude = static_cast<double>(whole) / kExactPowersOfTen[static_cast<std::size_t>(decimals)];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

void SetSystemDecimalSeparator(std::string separator)
{
  separatorStorage() = separator.empty() ? std::string(",") : std::move(separator);
  separatorIsPointOrComma = separatorStorage() == "." || separatorStorage() == ",";
}

const std::string& SystemDecimalSeparator()
{
  return separatorStorage();
}

std::string_view TrimmedView(std::string_view text)
{
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Trim(std::string_view text)
{
  return std::string(TrimmedView(text));
}

bool IsValidIntText(std::string_view text)
{
  const std::string t = Trim(text);
  if (t.empty()) return false;
  std::string_view rest = t;
  if (rest.front() == '-') {
    rest.remove_prefix(1);
    if (rest.empty()) return false;
  }
  for (char c : rest)
    if (!isDigit(c)) return false;
  return true;
}

bool IsValidFloatText(std::string_view text)
{
  const std::string_view t = TrimmedView(text);
  if (t.empty()) return false;
  std::string_view rest = t;
  if (rest.front() == '-') rest.remove_prefix(1);
  if (rest.empty()) return false;
  int separators = 0;
  for (char c : rest) {
    if (isSeparator(c)) {
      if (++separators > 1) return false;
    } else if (!isDigit(c)) {
      return false;
    }
  }
  return true;
}

std::int32_t TextToInt(std::string_view text)
{
  const std::string t = Trim(text);
  if (!IsValidIntText(t)) return 0;
  std::int64_t value = 0;
  std::size_t i = t.front() == '-' ? 1 : 0;
  const bool negative = i == 1;
  for (; i < t.size(); ++i) {
    value = value * 10 + (t[i] - '0');
    if (value > 2147483648LL) return 0;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(value);
}

bool ReadPlainNumber(std::string_view text, double& value)
{
  // A plain number reads the same with either separator; any other one
  // reads its separator as no number at all.
  return separatorIsPointOrComma && readPlainNumber(text, value);
}

double TextToFloat(std::string_view text)
{
  if (double plain = 0.0; ReadPlainNumber(text, plain)) return plain;
  const std::string& sep = SystemDecimalSeparator();
  std::string t(text);
  if (!Trim(t).empty()) {
    if (isSeparator(t.front())) t.insert(t.begin(), '0');
    if (t.size() > 1 && t[0] == '-' && isSeparator(t[1])) t.insert(t.begin() + 1, '0');
  }
  if (!IsValidFloatText(t)) return 0.0;

  const char from = sep == "." ? ',' : '.';
  const char to = sep == "." ? '.' : ',';
  for (char& c : t)
    if (c == from) c = to;
  while (!t.empty() && isSeparator(t.back())) t.pop_back();

  // Spaces, optional sign, digits, optional separator and digits, spaces, end.
  // Only a "." or "," system separator can match a separator of the text.
  const bool separatorUsable = sep == "." || sep == ",";
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  std::string number;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    if (t[i] == '-') number += '-';
    ++i;
  }
  bool any = false;
  while (i < t.size() && isDigit(t[i])) {
    number += t[i++];
    any = true;
  }
  if (i < t.size() && separatorUsable && t[i] == sep[0]) {
    ++i;
    any = true;
    number += '.';
    while (i < t.size() && isDigit(t[i])) number += t[i++];
  }
  while (i < t.size() && t[i] == ' ') ++i;
  if (i != t.size() || !any) return 0.0;
  if (number == "-" || number == "." || number == "-.") return 0.0;
  if (number.back() == '.') number += '0';
  if (number.front() == '.') number.insert(number.begin(), '0');
  if (number.size() > 1 && number[0] == '-' && number[1] == '.') number.insert(number.begin() + 1, '0');

  double value = 0.0;
  if (!readDecimal(number, value)) return 0.0;
  if (!std::isfinite(value)) return 0.0;
  return value;
}

std::string GetField(std::string_view text, std::int32_t n)
{
  const std::string t = Trim(text);
  if (t.empty() || n < 1) return {};
  std::size_t start = 0;
  for (std::int32_t field = 1; field < n; ++field) {
    const std::size_t next = t.find(';', start);
    if (next == std::string::npos) return {};
    start = next + 1;
  }
  const std::size_t end = t.find(';', start);
  return t.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace fenwold
