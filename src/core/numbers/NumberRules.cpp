#include "numbers/NumberRules.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace fenwold {
namespace {

std::string& separatorStorage()
{
  static std::string separator = ",";
  return separator;
}

bool isBlank(char c)
{
  return static_cast<unsigned char>(c) <= 0x20;
}
bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}
bool isSeparator(char c)
{
  return c == '.' || c == ',';
}

// x * p, rounded as a multiplication with a 64-bit significand would round it,
// then to the nearest whole number with ties to even, and that whole number
// converted to double. The exact product is hi + lo; its 64-bit rounding is
// hi + k * 2^u, u the exponent of the 64-bit ulp.
// Returns false when the whole number would not fit a signed 64-bit integer.
bool roundProductToInteger(double x, double p, double& result)
{
  constexpr double two63 = 9223372036854775808.0;
  const double hi = x * p;
  if (!std::isfinite(hi)) return false;
  if (std::fabs(hi) >= two63) return false;
  const double lo = std::fma(x, p, -hi);
  double k = 0.0;
  int ulpExponent = 0;
  if (hi != 0.0 && lo != 0.0) {
    int exponent = 0;
    const double mantissa = std::frexp(hi, &exponent);  // |hi| = m * 2^exponent, m in [0.5, 1)
    // The 64-bit ulp at |hi|: 2^(exponent - 64). Just below a power of two the
    // exact product has the next smaller binade, so its ulp is half as large.
    ulpExponent = exponent - 64;
    if (std::fabs(mantissa) == 0.5 && std::signbit(lo) != std::signbit(hi)) --ulpExponent;
    k = std::nearbyint(std::ldexp(lo, -ulpExponent));
  }
  const bool negative = std::signbit(hi);
  const double a = std::fabs(hi);
  const double ka = negative ? -k : k;

  if (a >= 4503599627370496.0) {  // 2^52: hi is whole, the 64-bit part below it may not be
    // Work in integers: |hi + l| = whole + ka * 2^u, with |ka| below 2^12.
    const std::int64_t whole = static_cast<std::int64_t>(a);
    std::int64_t kk = static_cast<std::int64_t>(ka);
    std::int64_t rounded = whole;
    if (ulpExponent >= 0) {
      rounded += kk * (std::int64_t{1} << ulpExponent);
    } else {
      const std::int64_t unit = std::int64_t{1} << -ulpExponent;  // 2^-u parts make one
      std::int64_t carry = kk / unit;
      std::int64_t rest = kk % unit;
      if (rest < 0) {
        rest += unit;
        --carry;
      }
      rounded += carry;
      if (2 * rest > unit || (2 * rest == unit && (rounded & 1) != 0)) ++rounded;
    }
    if (rounded < 0 || static_cast<double>(rounded) >= two63) return false;
    const double d = static_cast<double>(rounded);  // rounds to nearest, ties to even
    result = negative ? -d : d;
    return true;
  }

  // Below 2^52 the whole number and the conversion to double are exact;
  // round |hi + l| half to even, symmetric in the sign.
  const double l = std::ldexp(ka, ulpExponent);
  const double whole = std::floor(a);
  const double fraction = a - whole;  // exact
  double rounded = whole;
  if (fraction > 0.5 || (fraction == 0.5 && l > 0.0)) {
    rounded = whole + 1.0;
  } else if (fraction == 0.5 && l == 0.0) {
    rounded = std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0;
  }
  if (rounded >= two63) return false;
  result = negative ? -rounded : rounded;
  return true;
}

}  // namespace

void SetSystemDecimalSeparator(std::string separator)
{
  separatorStorage() = separator.empty() ? std::string(",") : std::move(separator);
}

const std::string& SystemDecimalSeparator()
{
  return separatorStorage();
}

std::string Trim(std::string_view text)
{
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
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
  const std::string t = Trim(text);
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

double TextToFloat(std::string_view text)
{
  std::string t(text);
  if (!Trim(t).empty()) {
    if (isSeparator(t.front())) t.insert(t.begin(), '0');
    if (t.size() > 1 && t[0] == '-' && isSeparator(t[1])) t.insert(t.begin() + 1, '0');
  }
  if (!IsValidFloatText(t)) return 0.0;

  const std::string& sep = SystemDecimalSeparator();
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
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || end != number.data() + number.size()) return 0.0;
  if (!std::isfinite(value)) return 0.0;
  return value;
}

double RoundDecimals(std::int32_t n, double x)
{
  if (!std::isfinite(x)) return x;
  double p = 1.0;
  const std::int64_t magnitude = n < 0 ? -static_cast<std::int64_t>(n) : n;
  if (magnitude > 400) return x;  // beyond every double: nothing to round
  for (std::int64_t i = 0; i < magnitude; ++i) p *= 10.0;
  if (n < 0) p = 1.0 / p;
  if (p == 0.0 || !std::isfinite(p)) return x;
  double whole = 0.0;
  if (!roundProductToInteger(x, p, whole)) return x;
  const double result = whole / p;
  // Rounding to tens or more can carry a value near the largest double past
  // it; such a value is left as it is rather than turned into infinity.
  if (!std::isfinite(result)) return x;
  return result == 0.0 ? 0.0 : result;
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

std::string NumberToText(double value)
{
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0.0) return "0";

  // d.dddddddddddddde±x: the 15 significant digits, correctly rounded.
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
  const std::string_view s(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t ePos = s.find('e');
  std::string digits;
  for (char c : s.substr(0, ePos))
    if (isDigit(c)) digits += c;
  int exponent10 = 0;
  std::from_chars(s.data() + ePos + (s[ePos + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent10);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int k = static_cast<int>(digits.size());
  const int e = exponent10 + 1;  // value = 0.d1d2...dk * 10^e
  const std::string& sep = SystemDecimalSeparator();

  std::string out = value < 0 ? "-" : "";
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      out += '0';
      out += sep;
      out.append(static_cast<std::size_t>(-e), '0');
      out += digits;
    } else if (k <= e) {
      out += digits;
      out.append(static_cast<std::size_t>(e - k), '0');
    } else {
      out += digits.substr(0, static_cast<std::size_t>(e));
      out += sep;
      out += digits.substr(static_cast<std::size_t>(e));
    }
  } else {
    out += digits[0];
    if (k > 1) {
      out += sep;
      out += digits.substr(1);
    }
    out += 'E';
    out += std::to_string(e - 1);
  }
  return out;
}

std::string ResultText(std::int32_t n, double value)
{
  return NumberToText(RoundDecimals(n, value));
}

}  // namespace fenwold
