// Rounding: a value to n decimals on an extended-precision product, halves
// to even, as the results of every calculation and conversion are rounded.
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "numbers/Bits.h"
#include "numbers/NumberParts.h"
#include "numbers/NumberRules.h"

namespace fenwold {
namespace {

using numbers::kExactPowersOfTen;
using numbers::roundProductToInteger;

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

}  // namespace

namespace numbers {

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

}  // namespace numbers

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

}  // namespace fenwold
