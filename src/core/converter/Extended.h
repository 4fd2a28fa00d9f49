// Arithmetic with a 64-bit significand, rounded to nearest with ties to even
// after every operation, as an x87 "extended" register computes it. The unit
// converter forms its products, quotients and square roots this way and rounds
// to double only where it stores a value; done in plain doubles, a result can
// differ in the last bit. Everything here is integer arithmetic on standard
// C++ types, so it gives the same bits on every compiler and platform.
#pragma once

#include <cstdint>

namespace fenwold {

class Extended {
 public:
  Extended() = default;  // zero
  static Extended FromDouble(double value);
  static Extended FromInteger(std::int64_t value);

  // (a * b) * c, each product rounded to 64 bits, then to double: the same
  // as (FromDouble(a) * FromDouble(b) * FromDouble(c)).ToDouble(), in one go.
  static double Product(double a, double b, double c);

  // Rounded to nearest double, ties to even (subnormals and overflow to
  // infinity included).
  double ToDouble() const;

  friend Extended operator+(const Extended& a, const Extended& b);
  friend Extended operator-(const Extended& a, const Extended& b);
  friend Extended operator*(const Extended& a, const Extended& b);
  friend Extended operator/(const Extended& a, const Extended& b);
  friend Extended Sqrt(const Extended& a);

 private:
  // The exact value (hi * 2^64 + lo + a fraction below 1 when sticky) times
  // 2^exponent, rounded to 64 significant bits.
  static Extended Round(bool negative, std::uint64_t hi, std::uint64_t lo, std::int32_t exponent, bool sticky);
  static Extended Special(double value);

  bool negative_ = false;
  // Infinity or not-a-number: held as a double, and any arithmetic on it is
  // done in doubles, which give the same special result.
  bool special_ = false;
  double specialValue_ = 0.0;
  std::int32_t exponent_ = 0;      // value = significand_ * 2^exponent_
  std::uint64_t significand_ = 0;  // 0 for zero, else its top bit is set
};

}  // namespace fenwold
