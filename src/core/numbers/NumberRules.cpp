#include "numbers/NumberRules.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

#include "numbers/Bits.h"

namespace fenwold {
namespace {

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
bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}
bool isSeparator(char c)
{
  return c == '.' || c == ',';
}

// A double as d.dddddddddddddde±x, its 15 significant digits correctly
// rounded; the length of the text.
std::size_t scientific15(double value, char (&buffer)[64])
{
#ifdef __cpp_lib_to_chars
  return static_cast<std::size_t>(
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr - buffer);
#else
  // Standard libraries without floating-point to_chars (emscripten's): the C
  // library's printf, which writes exact digits in the C locale.
  const int n = std::snprintf(buffer, sizeof buffer, "%.14e", value);
  return n > 0 ? static_cast<std::size_t>(n) : 0;
#endif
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

constexpr std::array<double, 23> kExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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

// The significant digits of a finite, positive value rounded to 15, trailing
// zeros dropped: value is about 0.d1d2...dk * 10^exponent.
struct Significant {
  char digits[32] = {};  // room to copy 16 bytes from any digit on
  int count = 0;
  int exponent = 0;
};

constexpr std::array<std::uint64_t, 28> kPowersOfFive = [] {
  std::array<std::uint64_t, 28> powers{};
  std::uint64_t p = 1;
  for (std::uint64_t& power : powers) {
    power = p;
    p *= 5;
  }
  return powers;
}();

// value * 10^s for a normal double m * 2^q, 0 <= s <= 27: its whole part, and
// whether the fraction dropped is above, at or below one half.
struct Scaled {
  std::uint64_t whole = 0;
  int fraction = 0;  // -1 below 1/2, 0 exactly 1/2, 1 above
};

Scaled scaleByPowerOfTen(std::uint64_t m, int q, int s)
{
  // m * 10^s * 2^q = (m * 5^s) * 2^(q + s); m * 5^s has at most 53 + 63 bits.
  const U128 p = MultiplyWide(m, kPowersOfFive[static_cast<std::size_t>(s)]);
  const int t = q + s;
  if (t >= 0) return {p.lo << t, -1};  // whole already, and small: callers keep it below 10^15
  const int shift = -t;                // 1 .. 127
  U128 whole, dropped, half;
  if (shift < 64) {
    whole = {p.hi >> shift, (p.lo >> shift) | (p.hi << (64 - shift))};
    dropped = {0, p.lo & ((std::uint64_t{1} << shift) - 1)};
    half = {0, std::uint64_t{1} << (shift - 1)};
  } else {
    whole = {0, shift == 64 ? p.hi : p.hi >> (shift - 64)};
    dropped = {shift == 64 ? 0 : p.hi & ((std::uint64_t{1} << (shift - 64)) - 1), p.lo};
    half = shift == 64 ? U128{0, std::uint64_t{1} << 63} : U128{std::uint64_t{1} << (shift - 65), 0};
  }
  int fraction = 0;
  if (dropped.hi != half.hi)
    fraction = dropped.hi < half.hi ? -1 : 1;
  else if (dropped.lo != half.lo)
    fraction = dropped.lo < half.lo ? -1 : 1;
  // Callers only take a whole part below 10^15; a larger one is only compared.
  return {whole.hi != 0 ? std::numeric_limits<std::uint64_t>::max() : whole.lo, fraction};
}

constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The `width` last decimal digits of n, leading zeros included.
void writeDigitPairs(char* out, int width, std::uint64_t n)
{
  int k = width;
  while (k >= 2) {
    const std::size_t pair = static_cast<std::size_t>(n % 100) * 2;
    n /= 100;
    k -= 2;
    out[k] = kDigitPairs[pair];
    out[k + 1] = kDigitPairs[pair + 1];
  }
  if (k == 1) out[0] = static_cast<char>('0' + n % 10);
}

// The 15 digits exactly, for normal values from 1E-13 to below 1E15, where the
// scaled value fits 128 bits; false elsewhere.
bool exactSignificant(double value, Significant& out)
{
  const DoubleFields fields = FieldsOf(value);
  if (fields.biased == 0 || fields.biased == 0x7FF) return false;
  const std::uint64_t m = fields.fraction | (std::uint64_t{1} << 52);
  const int q = fields.biased - 1075;
  const int binary = fields.biased - 1023;  // 2^binary <= value < 2^(binary + 1)
  // floor(binary * log10(2)): the decimal exponent is this or one more.
  const int estimate = (binary * 78913) >> 18;
  constexpr std::uint64_t low = 100000000000000;  // 10^14
  constexpr std::uint64_t high = 10 * low;        // 10^15
  constexpr int firstPower = -13;
  static constexpr double powers[] = {1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4,
                                      1e-3,  1e-2,  1e-1,  1e0,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                      1e7,   1e8,   1e9,   1e10,  1e11, 1e12, 1e13, 1e14};
  constexpr int lastPower = firstPower + static_cast<int>(std::size(powers)) - 1;
  if (estimate + 1 < firstPower || estimate + 1 > lastPower) return false;
  // The nearest doubles to negative powers of ten are not exact: a value
  // right next to one may be taken for the wrong decade, which the scaled
  // value then shows, and the other decade is tried.
  int exponent10 = value >= powers[estimate + 1 - firstPower] ? estimate + 1 : estimate;
  Scaled scaled;
  for (int attempt = 0;; ++attempt) {
    const int s = 14 - exponent10;  // value * 10^s has 15 digits before the point
    if (s < 0 || s > 27 || attempt > 1) return false;
    scaled = scaleByPowerOfTen(m, q, s);
    if (scaled.whole < low)
      --exponent10;
    else if (scaled.whole >= high)
      ++exponent10;
    else
      break;
  }
  std::uint64_t digits = scaled.whole;
  if (scaled.fraction > 0 || (scaled.fraction == 0 && (digits & 1))) ++digits;
  if (digits == high) {
    digits = low;
    ++exponent10;
  }
  // Two independent halves of 7 and 8 digits, two digits a step.
  writeDigitPairs(out.digits, 7, digits / 100000000);
  writeDigitPairs(out.digits + 7, 8, digits % 100000000);
  out.count = 15;
  out.exponent = exponent10 + 1;
  return true;
}

void writeSignificant(const Significant& sig, bool negative, std::string& out);

Significant significant(double value)
{
  Significant out;
  if (!exactSignificant(value, out)) {
    // d.dddddddddddddde±x: the 15 significant digits, correctly rounded.
    char buffer[64];
    const std::string_view s(buffer, scientific15(value, buffer));
    const std::size_t ePos = s.find('e');
    for (char c : s.substr(0, ePos))
      if (isDigit(c)) out.digits[out.count++] = c;
    int exponent10 = 0;
    std::from_chars(s.data() + ePos + (s[ePos + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent10);
    out.exponent = exponent10 + 1;
  }
  while (out.count > 1 && out.digits[out.count - 1] == '0') --out.count;
  return out;
}

// frexp's exponent of a normal, nonzero x, and whether x is a power of two;
// false for the others.
bool binaryExponent(double x, int& exponent, bool& powerOfTwo)
{
  const DoubleFields fields = FieldsOf(x);
  if (fields.biased == 0 || fields.biased == 0x7FF) return false;
  exponent = fields.biased - 1022;
  powerOfTwo = fields.fraction == 0;
  return true;
}

// x * 2^n, as ldexp gives it; exact multiplication by a power of two built
// from its bits wherever that power is a normal double.
double scaleByPowerOfTwo(double x, int n)
{
  if (n < -1022 || n > 1023) return std::ldexp(x, n);
  return x * DoubleOf({false, n + 1023, 0});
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
    bool powerOfTwo = false;  // |hi| = m * 2^exponent, m in [0.5, 1); m == 0.5
    if (!binaryExponent(hi, exponent, powerOfTwo)) powerOfTwo = std::fabs(std::frexp(hi, &exponent)) == 0.5;
    // The 64-bit ulp at |hi|: 2^(exponent - 64). Just below a power of two the
    // exact product has the next smaller binade, so its ulp is half as large.
    ulpExponent = exponent - 64;
    if (powerOfTwo && std::signbit(lo) != std::signbit(hi)) --ulpExponent;
    // Below 2^12 in magnitude: adding and taking away 1.5 * 2^52 rounds it to
    // a whole number, halves to even, as nearbyint does.
    const double scaled = scaleByPowerOfTwo(lo, -ulpExponent);
    static_assert(FLT_EVAL_METHOD == 0, "the sum must be rounded to double");
    constexpr double shifter = 6755399441055744.0;  // 1.5 * 2^52
    k = (scaled + shifter) - shifter;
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
  const double l = scaleByPowerOfTwo(ka, ulpExponent);
  const auto truncated = static_cast<std::int64_t>(a);  // floor, a being positive
  const double whole = static_cast<double>(truncated);
  const double fraction = a - whole;  // exact
  double rounded = whole;
  if (fraction > 0.5 || (fraction == 0.5 && l > 0.0)) {
    rounded = whole + 1.0;
  } else if (fraction == 0.5 && l == 0.0) {
    rounded = (truncated & 1) == 0 ? whole : whole + 1.0;
  }
  if (rounded >= two63) return false;
  result = negative ? -rounded : rounded;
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

double RoundDecimals(std::int32_t n, double x)
{
  if (!std::isfinite(x)) return x;
  double p = 1.0;
  const std::int64_t magnitude = n < 0 ? -static_cast<std::int64_t>(n) : n;
  if (magnitude > 400) return x;  // beyond every double: nothing to round
  if (magnitude < static_cast<std::int64_t>(kExactPowersOfTen.size()))
    p = kExactPowersOfTen[static_cast<std::size_t>(magnitude)];  // the product below, exactly
  else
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

void WriteNumberText(double value, std::string& out)
{
  // Fixed texts are appended to the emptied string: GCC 12 warns wrongly of
  // overlapping copies when a short literal is assigned in this function.
  out.clear();
  if (std::isnan(value)) {
    out.append("NAN");
    return;
  }
  if (std::isinf(value)) {
    out.append(value < 0 ? "-INF" : "INF");
    return;
  }
  if (value == 0.0) {
    out.push_back('0');
    return;
  }
  writeSignificant(significant(std::fabs(value)), value < 0, out);
}

namespace {

// The general format of -+0.d1d2...dk * 10^e.
void writeSignificant(const Significant& sig, bool negative, std::string& out)
{
  const int k = sig.count;
  const int e = sig.exponent;
  const std::string& sep = SystemDecimalSeparator();

  // Written into a local buffer with a one-byte separator; a longer one
  // takes its place when the text is handed over. Digits are copied 16 bytes
  // at a time (the buffer has room for the bytes past them, overwritten or
  // left behind).
  char text[64];
  char* p = text;
  const char mark = sep.size() == 1 ? sep[0] : '.';
  char* markAt = nullptr;
  auto putSeparator = [&] {
    markAt = p;
    *p++ = mark;
  };
  auto putDigits = [&p, &sig](int from, int to) {
    std::memcpy(p, sig.digits + from, 16);
    p += to - from;
  };
  if (negative) *p++ = '-';
  if (e >= -3 && e <= 0) {
    *p++ = '0';
    putSeparator();
    for (int i = e; i < 0; ++i) *p++ = '0';
    putDigits(0, k);
  } else if (e > 0 && e <= 15 && k <= e) {
    putDigits(0, k);
    for (int i = k; i < e; ++i) *p++ = '0';
  } else if (e > 0 && e <= 15) {
    putDigits(0, e);
    putSeparator();
    putDigits(e, k);
  } else {
    *p++ = sig.digits[0];
    if (k > 1) {
      putSeparator();
      putDigits(1, k);
    }
    *p++ = 'E';
    p = std::to_chars(p, text + sizeof text, e - 1).ptr;
  }
  if (markAt == nullptr || sep.size() == 1) {
    out.assign(text, p);
    return;
  }
  out.assign(text, markAt);
  out += sep;
  out.append(markAt + 1, p);
}

}  // namespace

std::string NumberToText(double value)
{
  std::string out;
  WriteNumberText(value, out);
  return out;
}

void WriteResultText(std::int32_t n, double value, std::string& out)
{
  // The rounding gives a whole number W with value ~ W / 10^n. Where W has at
  // most 15 digits, the 15 digits of the double nearest W / 10^n are W's own
  // (a decimal of 15 significant digits survives the way to a double and
  // back), so the text is written from W.
  double whole = 0.0;
  if (!std::isfinite(value) || n < 0 || n >= static_cast<std::int32_t>(kExactPowersOfTen.size()) ||
      !roundProductToInteger(value, kExactPowersOfTen[static_cast<std::size_t>(n)], whole) ||
      !(std::fabs(whole) < 1e15)) {
    WriteNumberText(RoundDecimals(n, value), out);
    return;
  }
  if (whole == 0.0) {
    out.clear();
    out.push_back('0');
    return;
  }
  auto digits = static_cast<std::uint64_t>(std::fabs(whole));
  int decimals = n;
  while (digits % 10 == 0) {
    digits /= 10;
    --decimals;
  }
  Significant sig;
  for (std::uint64_t power = 1; sig.count < 15 && digits >= power; power *= 10) ++sig.count;
  writeDigitPairs(sig.digits, sig.count, digits);
  sig.exponent = sig.count - decimals;
  writeSignificant(sig, whole < 0, out);
}

std::string ResultText(std::int32_t n, double value)
{
  std::string out;
  WriteResultText(n, value, out);
  return out;
}

}  // namespace fenwold
