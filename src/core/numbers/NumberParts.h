// What the three files of the number rules share (reading, rounding,
// writing); nothing outside numbers/ includes it.
#pragma once

#include <array>

namespace fenwold::numbers {

inline bool isDigit(char c)
{
  return c >= '0' && c <= '9';
}

// 10^0 to 10^22: every one an exact double.
inline constexpr std::array<double, 23> kExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// x * p, rounded as a multiplication with a 64-bit significand would round it,
// then to the nearest whole number with ties to even, and that whole number
// converted to double. The exact product is hi + lo; its 64-bit rounding is
// hi + k * 2^u, u the exponent of the 64-bit ulp.
// Returns false when the whole number would not fit a signed 64-bit integer.
bool roundProductToInteger(double x, double p, double& result);

}  // namespace fenwold::numbers
