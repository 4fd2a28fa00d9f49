// An unsigned 128-bit whole number and the exact product of two 64-bit ones,
// for the extended-precision arithmetic and the exact digits of a number.
#pragma once

#include <cstdint>

namespace fenwold {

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
