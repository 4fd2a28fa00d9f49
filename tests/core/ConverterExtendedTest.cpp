#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "converter/Extended.h"

using namespace fenwold;

namespace {

Extended ext(double x)
{
  return Extended::FromDouble(x);
}

// Doubles with random significands over a wide range of exponents, some of
// them subnormal, and random signs.
class RandomDoubles {
 public:
  double next(int minExponent = -60, int maxExponent = 60)
  {
    const double significand = std::uniform_real_distribution<double>(1.0, 2.0)(engine_);
    const int exponent = std::uniform_int_distribution<int>(minExponent, maxExponent)(engine_);
    const double sign = std::bernoulli_distribution(0.5)(engine_) ? -1.0 : 1.0;
    return sign * std::ldexp(significand, exponent);
  }

 private:
  std::mt19937_64 engine_{20240611};
};

TEST(ConverterExtended, ExactValuesStayExact)
{
  EXPECT_EQ((ext(10) * ext(1000000) * ext(1e-06)).ToDouble(), 10.0);
  EXPECT_EQ(Sqrt(ext(4)).ToDouble(), 2.0);
  EXPECT_EQ((ext(-7.5) + ext(7.5)).ToDouble(), 0.0);
  EXPECT_FALSE(std::signbit((ext(-7.5) + ext(7.5)).ToDouble()));
  EXPECT_EQ((ext(1) - ext(0.25)).ToDouble(), 0.75);
  EXPECT_EQ((ext(3) / ext(-4)).ToDouble(), -0.75);
  EXPECT_EQ(Extended::FromInteger(std::numeric_limits<std::int64_t>::min()).ToDouble(), -9223372036854775808.0);
}

TEST(ConverterExtended, HalfwayProductsRoundToEven)
{
  // (1 + 2^-52)^2 = 1 + 2^-51 + 2^-104: its 64-bit rounding is 1 + 2^-51,
  // which a double holds.
  const double a = 1.0 + std::ldexp(1.0, -52);
  EXPECT_EQ((ext(a) * ext(a)).ToDouble(), 1.0 + std::ldexp(1.0, -51));
  // 1 + 2^-53 lies halfway between two doubles: to even, that is 1.
  EXPECT_EQ((ext(1.0) + ext(std::ldexp(1.0, -53))).ToDouble(), 1.0);
  // 1 + 2^-53 + 2^-80: the 64-bit sum drops the 2^-80, so the double
  // rounding again meets the halfway point and goes to even; one rounding
  // straight to double would have gone up.
  const Extended sum = ext(1.0) + ext(std::ldexp(1.0, -53)) + ext(std::ldexp(1.0, -80));
  EXPECT_EQ(sum.ToDouble(), 1.0);
}

TEST(ConverterExtended, SpecialAndExtremeValues)
{
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ((ext(1e300) * ext(1e300)).ToDouble(), inf);
  EXPECT_EQ((ext(-1e300) * ext(1e300)).ToDouble(), -inf);
  EXPECT_EQ((ext(1) / ext(0)).ToDouble(), inf);
  EXPECT_TRUE(std::isnan((ext(0) / ext(0)).ToDouble()));
  EXPECT_TRUE(std::isnan(Sqrt(ext(-1)).ToDouble()));
  EXPECT_EQ((ext(inf) - ext(1e308)).ToDouble(), inf);
  EXPECT_EQ((ext(1e-300) * ext(1e-300)).ToDouble(), 0.0);
  // A product in the subnormal range is rounded once, to the subnormal grid.
  const double tiny = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ((ext(tiny) * ext(3)).ToDouble(), 3 * tiny);
  EXPECT_EQ((ext(tiny) * ext(0.5)).ToDouble(), 0.0);  // a tie: to even
  EXPECT_EQ((ext(tiny) * ext(0.75)).ToDouble(), tiny);
}

// Where long double is the 64-bit-significand format (x87), the emulation
// must give the very same bits as the hardware.
class AgainstHardware : public ::testing::Test {
 protected:
  void SetUp() override
  {
    if (std::numeric_limits<long double>::digits != 64 || std::numeric_limits<long double>::radix != 2)
      GTEST_SKIP() << "long double is not the 64-bit-significand format here";
  }
  RandomDoubles random_;
};

TEST_F(AgainstHardware, ProductsOfThreeFactors)
{
  for (int i = 0; i < 100000; ++i) {
    const double a = random_.next(), b = random_.next(), c = random_.next();
    const volatile long double ab = static_cast<long double>(a) * b;
    const double expected = static_cast<double>(ab * c);
    ASSERT_EQ((ext(a) * ext(b) * ext(c)).ToDouble(), expected) << a << " " << b << " " << c;
    ASSERT_EQ(Extended::Product(a, b, c), expected) << a << " " << b << " " << c;
  }
  // Zeros, infinities, subnormals and results beyond the double range: the
  // one-step product is the product of the steps.
  const double odd[] = {0.0, -0.0, std::numeric_limits<double>::infinity(), 0x1p-1070, 0x1p1000, 0x1p-600, -3.5};
  for (double a : odd)
    for (double b : odd)
      for (double c : odd) {
        const double expected = (ext(a) * ext(b) * ext(c)).ToDouble();
        const double product = Extended::Product(a, b, c);
        if (std::isnan(expected)) {
          ASSERT_TRUE(std::isnan(product)) << a << " " << b << " " << c;
          continue;
        }
        ASSERT_EQ(product, expected) << a << " " << b << " " << c;
        ASSERT_EQ(std::signbit(product), std::signbit(expected)) << a << " " << b << " " << c;
      }
}

TEST_F(AgainstHardware, QuotientsSumsAndSquareRoots)
{
  for (int i = 0; i < 50000; ++i) {
    const double a = random_.next(), b = random_.next(-70, 70);
    const double p = std::fabs(random_.next(-30, 30));
    const volatile long double root = std::sqrt(static_cast<long double>(p));
    ASSERT_EQ((ext(a) / Sqrt(ext(p))).ToDouble(), static_cast<double>(a / root)) << a << " " << p;
    ASSERT_EQ((ext(a) / ext(b)).ToDouble(), static_cast<double>(static_cast<long double>(a) / b)) << a << " " << b;
    ASSERT_EQ((ext(a) + ext(b)).ToDouble(), static_cast<double>(static_cast<long double>(a) + b)) << a << " " << b;
    ASSERT_EQ((ext(a) - ext(b)).ToDouble(), static_cast<double>(static_cast<long double>(a) - b)) << a << " " << b;
  }
}

TEST_F(AgainstHardware, NearTheSubnormalRange)
{
  for (int i = 0; i < 50000; ++i) {
    const double a = random_.next(-540, -500), b = random_.next(-540, -500);
    ASSERT_EQ((ext(a) * ext(b)).ToDouble(), static_cast<double>(static_cast<long double>(a) * b)) << a << " " << b;
  }
}

TEST_F(AgainstHardware, TemperatureConstants)
{
  const Extended factor = Extended::FromInteger(9) / Extended::FromInteger(5);
  const Extended offset = Extended::FromInteger(27315) / Extended::FromInteger(100);
  for (int i = 0; i < 50000; ++i) {
    const double x = random_.next(-10, 12);
    const volatile long double scaled = static_cast<long double>(x) * 1.8L;
    ASSERT_EQ((ext(x) * factor + Extended::FromInteger(32)).ToDouble(), static_cast<double>(scaled + 32.0L)) << x;
    ASSERT_EQ(((ext(x) - offset) * factor).ToDouble(), static_cast<double>((x - 273.15L) * 1.8L)) << x;
  }
}

}  // namespace
