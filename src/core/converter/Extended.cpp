#include "converter/Extended.h"

#include <bit>
#include <cmath>
#include <limits>

#include "numbers/Bits.h"

namespace fenwold {
namespace {

bool isZero(const U128& a)
{
  return a.hi == 0 && a.lo == 0;
}
bool less(const U128& a, const U128& b)
{
  return a.hi != b.hi ? a.hi < b.hi : a.lo < b.lo;
}
bool lessOrEqual(const U128& a, const U128& b)
{
  return !less(b, a);
}

U128 add(const U128& a, const U128& b)
{
  U128 r{a.hi + b.hi, a.lo + b.lo};
  if (r.lo < a.lo) ++r.hi;
  return r;
}

U128 subtract(const U128& a, const U128& b)  // a >= b
{
  U128 r{a.hi - b.hi, a.lo - b.lo};
  if (a.lo < b.lo) --r.hi;
  return r;
}

U128 shiftLeft(const U128& a, int n)  // 0 <= n < 128
{
  if (n == 0) return a;
  if (n >= 64) return {a.lo << (n - 64), 0};
  return {(a.hi << n) | (a.lo >> (64 - n)), a.lo << n};
}

U128 shiftRight(const U128& a, int n)  // 0 <= n < 128
{
  if (n == 0) return a;
  if (n >= 64) return {0, a.hi >> (n - 64)};
  return {a.hi >> n, (a.lo >> n) | (a.hi << (64 - n))};
}

// The bits that a right shift by n (1 <= n < 128) drops.
U128 lowBits(const U128& a, int n)
{
  if (n >= 64) return {n == 64 ? 0 : a.hi & ((std::uint64_t{1} << (n - 64)) - 1), a.lo};
  return {0, a.lo & ((std::uint64_t{1} << n) - 1)};
}

int bitLength(const U128& a)
{
  return a.hi ? 64 + std::bit_width(a.hi) : std::bit_width(a.lo);
}

// value >> n (0 <= n <= 64) rounded to nearest, ties to even; sticky stands
// for a fraction below the last bit of value. A carry into a new top bit is
// left to the caller.
U128 shiftRightRounded(const U128& value, int n, bool sticky)
{
  if (n <= 0) return value;
  U128 kept = shiftRight(value, n);
  const U128 dropped = lowBits(value, n);
  const U128 half = shiftLeft(U128{0, 1}, n - 1);
  const bool atHalf = !less(dropped, half) && !less(half, dropped);
  const bool above = less(half, dropped) || (atHalf && sticky);
  if (above || (atHalf && !sticky && (kept.lo & 1))) kept = add(kept, U128{0, 1});
  return kept;
}

}  // namespace

Extended Extended::Special(double value)
{
  Extended e;
  e.special_ = true;
  e.specialValue_ = value;
  e.negative_ = std::signbit(value);
  return e;
}

Extended Extended::FromDouble(double value)
{
  const DoubleFields fields = FieldsOf(value);
  if (fields.biased == 0x7FF) return Special(value);
  Extended e;
  e.negative_ = fields.negative;
  if (fields.biased == 0) {  // zero or subnormal: fraction * 2^-1074
    if (fields.fraction == 0) return e;
    const int shift = std::countl_zero(fields.fraction);
    e.significand_ = fields.fraction << shift;
    e.exponent_ = -1074 - shift;
    return e;
  }
  e.significand_ = (fields.fraction | (std::uint64_t{1} << 52)) << 11;
  e.exponent_ = fields.biased - 1075 - 11;
  return e;
}

Extended Extended::FromInteger(std::int64_t value)
{
  Extended e;
  if (value == 0) return e;
  e.negative_ = value < 0;
  const std::uint64_t magnitude =
      value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
  return Round(e.negative_, 0, magnitude, 0, false);
}

Extended Extended::Round(bool negative, std::uint64_t hi, std::uint64_t lo, std::int32_t exponent, bool sticky)
{
  Extended e;
  e.negative_ = negative;
  const U128 value{hi, lo};
  if (isZero(value)) return e;  // callers never pass a sticky zero
  const int length = bitLength(value);
  if (length <= 64) {
    e.significand_ = value.lo << (64 - length);
    e.exponent_ = exponent - (64 - length);
    return e;
  }
  int shift = length - 64;  // 1 .. 64: the dropped bits all lie in lo
  std::uint64_t top = shift == 64 ? hi : (hi << (64 - shift)) | (lo >> shift);
  const std::uint64_t dropped = shift == 64 ? lo : lo & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (dropped > half || (dropped == half && (sticky || (top & 1)))) ++top;
  if (top == 0) {  // rounded up to 2^64
    top = std::uint64_t{1} << 63;
    ++shift;
  }
  e.significand_ = top;
  e.exponent_ = exponent + shift;
  return e;
}

double Extended::Product(double a, double b, double c)
{
  const Extended x = FromDouble(a), y = FromDouble(b), z = FromDouble(c);
  if (x.special_ || y.special_ || z.special_ || x.significand_ == 0 || y.significand_ == 0 || z.significand_ == 0)
    return (x * y * z).ToDouble();
  const U128 first = MultiplyWide(x.significand_, y.significand_);
  const Extended xy = Round(x.negative_ != y.negative_, first.hi, first.lo, x.exponent_ + y.exponent_, false);
  const U128 second = MultiplyWide(xy.significand_, z.significand_);
  return Round(xy.negative_ != z.negative_, second.hi, second.lo, xy.exponent_ + z.exponent_, false).ToDouble();
}

double Extended::ToDouble() const
{
  if (special_) return specialValue_;
  const double sign = negative_ ? -1.0 : 1.0;
  if (significand_ == 0) return sign * 0.0;
  // The value lies in [2^top, 2^(top + 1)).
  const std::int64_t top = static_cast<std::int64_t>(exponent_) + 63;
  if (top > 1023) return sign * std::numeric_limits<double>::infinity();
  if (top >= -1022) {  // a normal double: 53 of the 64 bits, the rest rounded off
    std::uint64_t kept = significand_ >> 11;
    const std::uint64_t dropped = significand_ & 0x7FF;
    if (dropped > 0x400 || (dropped == 0x400 && (kept & 1))) ++kept;
    std::int64_t biased = top + 1023;
    if (kept >> 53) {  // rounded up to the next power of two
      kept >>= 1;
      ++biased;
      if (biased > 2046) return sign * std::numeric_limits<double>::infinity();
    }
    return DoubleOf({negative_, static_cast<int>(biased), kept});
  }
  // Below the smallest normal exponent a double keeps fewer than 53 bits.
  const std::int64_t bits = 53 - (-1022 - top);
  if (bits < 0) return sign * 0.0;
  const int shift = static_cast<int>(64 - bits);  // 11 .. 64
  const U128 kept = shiftRightRounded(U128{0, significand_}, shift, false);
  return sign * std::ldexp(static_cast<double>(kept.lo), exponent_ + shift);
}

Extended operator*(const Extended& a, const Extended& b)
{
  if (a.special_ || b.special_) return Extended::FromDouble(a.ToDouble() * b.ToDouble());
  const bool negative = a.negative_ != b.negative_;
  if (a.significand_ == 0 || b.significand_ == 0) {
    Extended zero;
    zero.negative_ = negative;
    return zero;
  }
  const U128 product = MultiplyWide(a.significand_, b.significand_);
  return Extended::Round(negative, product.hi, product.lo, a.exponent_ + b.exponent_, false);
}

Extended operator/(const Extended& a, const Extended& b)
{
  if (a.special_ || b.special_ || b.significand_ == 0) return Extended::FromDouble(a.ToDouble() / b.ToDouble());
  const bool negative = a.negative_ != b.negative_;
  if (a.significand_ == 0) {
    Extended zero;
    zero.negative_ = negative;
    return zero;
  }
  // Long division, one quotient bit at a time: 67 bits, at least two more
  // than the result keeps, and the remainder as the sticky fraction.
  U128 remainder{0, a.significand_};
  const U128 divisor{0, b.significand_};
  U128 quotient;
  for (int i = 0; i < 67; ++i) {
    quotient = shiftLeft(quotient, 1);
    if (lessOrEqual(divisor, remainder)) {
      remainder = subtract(remainder, divisor);
      quotient.lo |= 1;
    }
    remainder = shiftLeft(remainder, 1);
  }
  return Extended::Round(negative, quotient.hi, quotient.lo, a.exponent_ - b.exponent_ - 66, !isZero(remainder));
}

Extended operator+(const Extended& a, const Extended& b)
{
  if (a.special_ || b.special_) return Extended::FromDouble(a.ToDouble() + b.ToDouble());
  if (b.significand_ == 0) {
    if (a.significand_ != 0) return a;
    Extended zero;
    zero.negative_ = a.negative_ && b.negative_;
    return zero;
  }
  if (a.significand_ == 0) return b;
  // Normalised significands: the larger exponent has the larger magnitude.
  const bool aLarger = a.exponent_ != b.exponent_ ? a.exponent_ > b.exponent_ : a.significand_ >= b.significand_;
  const Extended& big = aLarger ? a : b;
  const Extended& small = aLarger ? b : a;
  // Both go to bit 126 and below, the smaller shifted into line; the bits it
  // loses become the sticky fraction.
  const std::int64_t distance = static_cast<std::int64_t>(big.exponent_) - small.exponent_;
  const U128 x = shiftLeft(U128{0, big.significand_}, 63);
  U128 y = shiftLeft(U128{0, small.significand_}, 63);
  bool sticky = false;
  if (distance >= 127) {
    y = {};
    sticky = true;
  } else if (distance > 0) {
    sticky = !isZero(lowBits(y, static_cast<int>(distance)));
    y = shiftRight(y, static_cast<int>(distance));
  }
  const std::int32_t exponent = big.exponent_ - 63;
  if (big.negative_ == small.negative_) {
    const U128 sum = add(x, y);
    return Extended::Round(big.negative_, sum.hi, sum.lo, exponent, sticky);
  }
  U128 difference = subtract(x, y);
  // x - (y + f), 0 < f < 1, is (x - y - 1) + (1 - f).
  if (sticky) difference = subtract(difference, U128{0, 1});
  if (isZero(difference) && !sticky) return Extended();  // exact cancellation gives +0
  return Extended::Round(big.negative_, difference.hi, difference.lo, exponent, sticky);
}

Extended operator-(const Extended& a, const Extended& b)
{
  Extended negated = b;
  negated.negative_ = !b.negative_;
  if (negated.special_) negated.specialValue_ = -b.specialValue_;
  return a + negated;
}

Extended Sqrt(const Extended& a)
{
  if (a.special_) return Extended::FromDouble(std::sqrt(a.specialValue_));
  if (a.significand_ == 0) return a;
  if (a.negative_) return Extended::FromDouble(std::numeric_limits<double>::quiet_NaN());
  // Radicand n = significand * 2^k with an even exponent and n in [2^126,
  // 2^128), so its whole square root has exactly 64 bits.
  const bool oddExponent = (a.exponent_ % 2) != 0;
  const int k = oddExponent ? 63 : 64;
  const U128 radicand = shiftLeft(U128{0, a.significand_}, k);
  U128 root, remainder;
  for (int i = 63; i >= 0; --i) {
    remainder = add(shiftLeft(remainder, 2), U128{0, shiftRight(radicand, 2 * i).lo & 3});
    root = shiftLeft(root, 1);
    const U128 trial = add(shiftLeft(root, 1), U128{0, 1});
    if (lessOrEqual(trial, remainder)) {
      remainder = subtract(remainder, trial);
      root = add(root, U128{0, 1});
    }
  }
  // The square root is root + f with 0 <= f < 1; it lies above root + 1/2
  // exactly when the remainder n - root^2 exceeds root (a tie cannot occur).
  const std::int32_t exponent = (a.exponent_ - k) / 2;
  if (less(root, remainder)) {
    root = add(root, U128{0, 1});
    if (root.hi != 0) return Extended::Round(false, 0, std::uint64_t{1} << 63, exponent + 1, false);
  }
  return Extended::Round(false, 0, root.lo, exponent, false);
}

}  // namespace fenwold
