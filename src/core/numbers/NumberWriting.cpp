// Writing digits: a number as text in the general format of 15 significant
// digits, and a result rounded to n decimals as text, with the system's
// decimal separator.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "numbers/Bits.h"
#include "numbers/NumberParts.h"
#include "numbers/NumberRules.h"

namespace fenwold {
namespace {

using numbers::isDigit;
using numbers::kExactPowersOfTen;
using numbers::roundProductToInteger;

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

}  // namespace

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
