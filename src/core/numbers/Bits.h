// The bits of numbers, for the extended-precision arithmetic and the exact
// digits of a number: a double's fields, and an unsigned 128-bit whole number
// with the exact product of two 64-bit ones.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace fenwold {

// std::bit_cast where the standard library has it; emscripten's (that of
// LLVM 14) does not, and a copy of the bytes does the same.
template <class To, class From>
inline To BitCast(const From& from)
{
  static_assert(sizeof(To) == sizeof(From));
#ifdef __cpp_lib_bit_cast
  return std::bit_cast<To>(from);
#else
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}

// A double's fields. A normal double is (1 + fraction / 2^52) * 2^(biased -
// 1023); biased 0 holds zero and the subnormals, 0x7FF infinity and NaN.
struct DoubleFields {
  bool negative = false;
  int biased = 0;
  std::uint64_t fraction = 0;
};
inline constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;

inline DoubleFields FieldsOf(double value)
{
  const auto bits = BitCast<std::uint64_t>(value);
  return {(bits >> 63) != 0, static_cast<int>((bits >> 52) & 0x7FF), bits & kFractionMask};
}

inline double DoubleOf(const DoubleFields& fields)
{
  return BitCast<double>((fields.negative ? std::uint64_t{1} << 63 : 0) |
                         (static_cast<std::uint64_t>(fields.biased) << 52) | (fields.fraction & kFractionMask));
}

struct U128 {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
};

inline U128 MultiplyWide(std::uint64_t a, std::uint64_t b)
{
#ifdef __SIZEOF_INT128__
  const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
  const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
  const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (p00 & 0xFFFFFFFFu) | (middle << 32)};
#endif
}

}  // namespace fenwold
