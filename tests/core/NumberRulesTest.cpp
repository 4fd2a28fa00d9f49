/*
 * Checks the number rules: which texts are valid, what they read as, how values are rounded and
 * how they are written. The first part uses tables of chosen cases, most of them run under both
 * separators. The later part draws many values from a generator with a fixed seed and compares the
 * results with hardware extended precision or the standard library, so a failure can be repeated.
 * The separator is shared state, so a test that changes it has to leave a comma behind.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "SeparatorFixture.h"
#include "numbers/NumberRules.h"

using namespace fenwold;

namespace {

// Runs every case under both system decimal separators.
using NumberRules = test_support::BothSeparators;

INSTANTIATE_TEST_SUITE_P(Separators, NumberRules, ::testing::Values(",", "."));

// Validity looks at the characters, not the range: 2147483648 is valid here although TextToInt
// reads it as 0.
TEST_P(NumberRules, ValidityOfWholeNumberTexts)
{
  for (const char* valid : {" 12 ", "-0", "007", "2147483648"}) EXPECT_TRUE(IsValidIntText(valid)) << valid;
  for (const char* invalid : {"", "-", "+1", "1 2", "1.0", "--1", "\t"})
    EXPECT_FALSE(IsValidIntText(invalid)) << invalid;
}

TEST_P(NumberRules, ValidityOfDecimalTexts)
{
  // A separator without any digit is valid, and TextToFloat reads "," as 0. A leading tab is valid
  // too, although TextToFloat gives 0 for "\t2,5".
  for (const char* valid : {"1.5", "1,5", "-1,5", ".5", "5.", ",", ".", "-,", "\t1,5"})
    EXPECT_TRUE(IsValidFloatText(valid)) << valid;
  // The last text ends in a no-break space, two bytes in UTF-8, which is not trimmed like a plain
  // blank.
  for (const char* invalid : {"", "-", "1,2,3", "1.2,3", "1e5", "+1", "- 1", "1 000", "--1", "1\xC2\xA0"})
    EXPECT_FALSE(IsValidFloatText(invalid)) << invalid;
}

// Whatever cannot be read gives 0, also a number one past either end of the range, so the result
// alone does not tell an error from a real zero.
TEST_P(NumberRules, TextToIntReadsOnly32BitWholeNumbers)
{
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"2147483647", 2147483647},
      {"2147483648", 0},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"-2147483649", 0},
      {"2,5", 0},
      {" 007 ", 7},
      {"-0", 0},
      {"", 0},
      {"99999999999999999999", 0},
      {"x", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << c.text;
}

// Period and comma are both read as decimal separators and never as thousands marks: "1.000" is 1
// and "1.000,5", with two of them, is 0. A number too large for a double gives 0, not infinity.
TEST_P(NumberRules, TextToFloatIsLenient)
{
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"1.5", 1.5},
      {"1,5", 1.5},
      {".5", 0.5},
      {"-.5", -0.5},
      {"-,5", -0.5},
      {"5.", 5},
      {"5,", 5},
      {",", 0},
      {" 2,5 ", 2.5},
      {"abc", 0},
      {"1,2,3", 0},
      {"1.000", 1},
      {"1.000,5", 0},
      {"\t2,5", 0},
      {"2,5\t", 0},
      {"", 0},
      {"-", 0},
      {"0,1", 0.1},
      {"-0,6", -0.6},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"1" + std::string(400, '0'), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToFloat(c.text), c.value) << c.text;
}

TEST_P(NumberRules, RoundDecimalsUsesTheExtendedProduct)
{
  const struct {
    std::int32_t n;
    double x;
    double expected;
  } cases[] = {
      {2, 1.115, 1.11},       {2, 2.675, 2.67},     {1, 0.05, 0.1},     {1, 0.15, 0.1},
      {2, 0.125, 0.12},       {2, 0.375, 0.38},     {0, 2.5, 2},        {0, 3.5, 4},
      {0, -2.5, -2},          {4, 6.99834, 6.9983}, {2, -1.115, -1.11}, {9, 1.0 / 3, 0.333333333},
      {4, 70.79154, 70.7915}, {0, 1e300, 1e300},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundDecimals(c.n, c.x), c.expected) << c.n << " " << c.x;
}

TEST_P(NumberRules, RoundingToZeroGivesPositiveZero)
{
  const double r = RoundDecimals(2, -0.001);
  EXPECT_EQ(r, 0.0);
  // The comparison above cannot see the sign, since -0.0 equals 0.0; a negative zero could
  // otherwise be written with a minus.
  EXPECT_FALSE(std::signbit(r));
  EXPECT_EQ(NumberToText(r), "0");
  EXPECT_EQ(NumberToText(-0.0), "0");
}

// 10 to the power of 400 is beyond a double, and zero times infinity or infinity divided by
// infinity would be NaN. The smallest 32-bit number is included because it has no positive
// counterpart. Infinity itself may come out.
TEST_P(NumberRules, RoundDecimalsSurvivesEveryDecimalsValue)
{
  for (std::int32_t n : {-400, -30, -1, 0, 22, 23, 400, std::numeric_limits<std::int32_t>::max(),
                         std::numeric_limits<std::int32_t>::min()}) {
    for (double x : {0.0, 1.5, -123.456, 1e18, 1e300, std::numeric_limits<double>::infinity()}) {
      const double r = RoundDecimals(n, x);
      EXPECT_FALSE(std::isnan(r)) << n << " " << x;
    }
  }
}

// Fields count from 1. The whole text is trimmed before it is split, so blanks beside a semicolon
// stay: " a ; b " gives "a " and " b". An empty field and a missing one look the same.
TEST_P(NumberRules, GetFieldSplitsAtSemicolons)
{
  const struct {
    const char* text;
    std::int32_t n;
    const char* field;
  } cases[] = {
      {"a;b;c", 1, "a"}, {"a;b;c", 2, "b"}, {"a;b;c", 3, "c"},    {"a;b;c", 4, ""},
      {"a;b;c", 0, ""},  {"a;;c", 2, ""},   {" a ; b ", 1, "a "}, {" a ; b ", 2, " b"},
      {"abc", 1, "abc"}, {"a;", 2, ""},     {"", 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetField(c.text, c.n), c.field) << c.text << " " << c.n;
}

// Up to 15 significant digits, without trailing zeros. Plain notation runs from 0,0001 to below
// 1E15; outside it the exponent has no plus sign and no padding.
TEST_P(NumberRules, NumberToTextGeneralFormat)
{
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {1234.5, "1234,5"},
      {0.0001, "0,0001"},
      {0.00001, "1E-5"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {1.0 / 3, "0,333333333333333"},
      {-2.5e-7, "-2,5E-7"},
      {100, "100"},
      {-17.7, "-17,7"},
      {6.9983, "6,9983"},
      {0.5, "0,5"},
      {1.5e20, "1,5E20"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::nan(""), "NAN"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberToText(c.value), local(c.text)) << c.value;
}

TEST_P(NumberRules, ResultTextRoundsThenWrites)
{
  EXPECT_EQ(ResultText(4, 6.998339), local("6,9983"));
  EXPECT_EQ(ResultText(2, 2.675), local("2,67"));
  EXPECT_EQ(ResultText(4, 100.0), "100");
}

// Stands outside the fixture because it sets a separator of its own. The checks are EXPECT, so the
// comma is put back even when one fails.
TEST(NumberRulesOtherSeparator, ASeparatorOtherThanPeriodOrCommaReadsSeparatedTextAsZero)
{
  SetSystemDecimalSeparator("\xD9\xAB");  // Arabic decimal separator
  EXPECT_EQ(TextToFloat("1,5"), 0.0);
  EXPECT_EQ(TextToFloat("15"), 15.0);
  SetSystemDecimalSeparator(",");
}

}  // namespace

namespace {

// Where the compiler has a 64-bit-significand long double (x86 GCC/Clang), the
// portable emulation must agree with it bit for bit on many random values: near
// halves with few digits, and products from 2^52 up to 2^63, where the product
// is a whole double but its 64-bit rounding is not.
TEST(RoundDecimalsEmulation, AgreesWithHardwareExtendedPrecision)
{
  if (std::numeric_limits<long double>::digits != 64) GTEST_SKIP() << "no 64-bit significand here";
  // This kind of generator stays at 0 for ever once it is 0, so the seed must not be.
  std::uint64_t state = 0x9E3779B97F4A7C15ULL;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  // Draws a number with few digits and adds 0, 0.005 or 0.01. With 267, scale 100 and one step it
  // gives about 2.675, a half at 2 decimals.
  auto nearHalf = [&next] {
    const double scale = std::pow(10.0, static_cast<double>(next() % 8));
    return static_cast<double>(next() % 2000000) / scale + static_cast<double>(next() % 3) * 0.005;
  };
  auto largeProduct = [&next](double p) {
    // Shifting by 12 leaves 52 random bits for the fraction, and the exponent runs from 52 to 62.
    // Dividing by p then gives an x whose product with p lands back near this value.
    const double product =
        std::ldexp(1.0 + static_cast<double>(next() >> 12) * 0x1p-52, 52 + static_cast<int>(next() % 11));
    return product / p;
  };
  for (const bool large : {false, true}) {
    for (int i = 0; i < 200000; ++i) {
      const std::int32_t n = static_cast<std::int32_t>(next() % 10);
      double p = 1.0;
      for (int k = 0; k < n; ++k) p *= 10.0;
      double x = large ? largeProduct(p) : nearHalf();
      if (next() % 2) x = -x;
      const long double product = static_cast<long double>(x) * static_cast<long double>(p);
      // Larger products do not fit a long long, and converting them below would be undefined.
      if (std::fabs(product) >= 0x1p63L) continue;
      const long double whole = std::nearbyintl(product);
      // Needed again after rounding: 2^63 - 0.5 passes the first check but rounds to 2^63.
      if (std::fabs(whole) >= 0x1p63L) continue;
      double expected = static_cast<double>(static_cast<long long>(whole)) / p;
      if (expected == 0.0) expected = 0.0;
      ASSERT_EQ(RoundDecimals(n, x), expected) << "n=" << n << " x=" << std::hexfloat << x;
    }
  }
  // Two values the double product alone rounds differently.
  for (const auto& [n, x] : {std::pair{4, 904053050338.26453}, std::pair{6, 9137411051.6932945}}) {
    double p = 1.0;
    for (int k = 0; k < n; ++k) p *= 10.0;
    const long double whole = std::nearbyintl(static_cast<long double>(x) * static_cast<long double>(p));
    EXPECT_EQ(RoundDecimals(n, x), static_cast<double>(static_cast<long long>(whole)) / p) << x;
  }
}

}  // namespace

// The number texts take a short way for the common values; these compare it
// with the plain library reading and writing over many values of every kind.
class NumberTextShortWay : public ::testing::Test {
 protected:
  // libraryText writes a point, so the separator must be one for the texts to match.
  void SetUp() override { SetSystemDecimalSeparator("."); }
  void TearDown() override { SetSystemDecimalSeparator(","); }
  std::uint64_t next()
  {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  // The general format built from the library's 15-digit scientific text.
  static std::string libraryText(double value)
  {
    char buffer[64];
#ifdef __cpp_lib_to_chars
    // 14 digits after the point make 15 significant ones. The sign is left out here and put back
    // further down.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    const std::string s(buffer, end.ptr);
#else
    // No floating-point to_chars in this standard library (emscripten's):
    // the C library's exact printf instead.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string s(buffer);
#endif
    std::string digits;
    for (char c : s.substr(0, s.find('e')))
      if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // e is the number of digits before the decimal point: 1234.5 is 1.2345e+03, so e is 4. It is 0
    // or less for values below 0.1.
    const int e = std::stoi(s.substr(s.find('e') + 1)) + 1;
    const int k = static_cast<int>(digits.size());
    std::string out = value < 0 ? "-" : "";
    // The limits match the general format: 1e15 has e = 16 and 0.00001 has e = -4, and both get an
    // exponent, while 0.0001 with e = -3 stays plain.
    if (e > 15 || e < -3) {
      out += digits.substr(0, 1) + (k > 1 ? "." + digits.substr(1) : "") + "E" + std::to_string(e - 1);
    } else if (e <= 0) {
      // For 0.0001, e is -3, which puts three zeros between the point and the digit 1.
      out += "0." + std::string(static_cast<std::size_t>(-e), '0') + digits;
    } else if (k <= e) {
      // For 100 the digits are "1" and e is 3, so two zeros that were stripped come back.
      out += digits + std::string(static_cast<std::size_t>(e - k), '0');
    } else {
      out += digits.substr(0, static_cast<std::size_t>(e)) + "." + digits.substr(static_cast<std::size_t>(e));
    }
    return out;
  }
  std::uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

TEST_F(NumberTextShortWay, WritesEveryValueAsTheLibraryRoundsIt)
{
  std::vector<double> values;
  for (int i = 0; i < 50000; ++i) {
    // Any bit pattern, values of every decade around the short way's range,
    // rounded decimals as results hold them, and whole numbers.
    std::uint64_t bits = next();
    // Copying the bits gives doubles of every size, among them infinities and NaN, which are
    // skipped in the loop below.
    double any = 0.0;
    std::memcpy(&any, &bits, sizeof any);
    values.push_back(any);
    values.push_back(
        std::ldexp(1.0 + static_cast<double>(next() >> 12) * 0x1p-52, static_cast<int>(next() % 120) - 60));
    const double scale = std::pow(10.0, static_cast<double>(next() % 10));
    values.push_back(static_cast<double>(next() % 100000000000) / scale);
    values.push_back(static_cast<double>(next() % 2000000000000000) - 1e15);
  }
  // Dyadic values whose 16th digit is a lone 5 (ties), powers of ten and
  // values next to them, the ends of the short way's range.
  for (int k = 1; k < 1075; ++k) values.push_back(std::ldexp(1.0, -k));
  for (int k = 1; k < 64; ++k) values.push_back(std::ldexp(1.0, k) - 1.0);
  for (int e = -20; e <= 20; ++e) {
    const double p = std::pow(10.0, e);
    // The factors just below 10 sit where rounding to 15 digits may carry into the next power of
    // ten and so change the exponent.
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), 9.999999999999995 * p,
                                 9.9999999999999949 * p, 5e-16 * p});
  }
  for (double x : {0x1p-22, 0x1.8p-23, 3 * 0x1p-25, 999999999999999.5, 99999999999999.95, 1e-13, 0.999999999999999949})
    values.push_back(x);
  for (double x : values) {
    // libraryText can only lay out digits, so infinity and NaN are left to the table test of the
    // general format.
    if (!std::isfinite(x) || x == 0.0) continue;
    for (double v : {x, -x}) ASSERT_EQ(NumberToText(v), libraryText(v)) << std::hexfloat << v;
  }
}

// The reference is the long way itself, rounding first and writing after, so any shortcut in
// ResultText must give the same text. Decimals run from -3 to 24.
TEST_F(NumberTextShortWay, ResultTextIsTheRoundedValuesText)
{
  for (int i = 0; i < 200000; ++i) {
    const auto n = static_cast<std::int32_t>(next() % 28) - 3;
    // Values of every size, halves and values next to them, whole numbers.
    const double scale = std::pow(10.0, static_cast<double>(next() % 40) - 20);
    double x = static_cast<double>(next() % 10000000000) * scale;
    // One value in four is replaced by the double just beside a half, where a shortcut would most
    // easily round the wrong way.
    if (next() % 4 == 0) x = std::nextafter(static_cast<double>(next() % 100000) + 0.5, next() % 2 ? 0.0 : 1e9);
    if (next() % 4 == 0) x = static_cast<double>(next() % 2000000000000000) / std::pow(10.0, next() % 20);
    if (next() % 2) x = -x;
    for (const char* separator : {".", ","}) {
      SetSystemDecimalSeparator(separator);
      ASSERT_EQ(ResultText(n, x), NumberToText(RoundDecimals(n, x))) << "n=" << n << " x=" << std::hexfloat << x;
    }
  }
}

TEST_F(NumberTextShortWay, ReadsEveryPlainTextAsTheLibraryReadsIt)
{
  for (int i = 0; i < 50000; ++i) {
    // The random shift varies the length from 1 to 20 digits, beyond what a double can hold
    // exactly.
    std::string digits = std::to_string(next() >> (next() % 64));
    if (next() % 4 == 0) digits = std::string(next() % 4, '0') + digits;
    if (next() % 8 == 0) digits += std::string(next() % 12, '0');
    std::string text = digits;
    // The separator may land before the first digit or after the last, giving texts such as ",5"
    // and "5,".
    if (next() % 5 != 0) text.insert(next() % (text.size() + 1), 1, next() % 2 ? '.' : ',');
    if (next() % 3 == 0) text.insert(text.begin(), '-');
    std::string library = text;
    for (char& c : library)
      if (c == ',') c = '.';
    // From here on the text is brought into full form: "5." becomes "5", ".5" becomes "0.5" and
    // "-.5" becomes "-0.5".
    if (library.back() == '.') library.pop_back();
    if (library.front() == '.') library.insert(library.begin(), '0');
    if (library.rfind("-.", 0) == 0) library.insert(1, "0");
    double expected = 0.0;
#ifdef __cpp_lib_to_chars
    std::from_chars(library.data(), library.data() + library.size(), expected);
#else
    expected = std::strtod(library.c_str(), nullptr);
#endif
    // Both separators must read the text alike, whichever of the two characters it contains.
    for (const char* separator : {".", ","}) {
      SetSystemDecimalSeparator(separator);
      const double read = TextToFloat(text);
      // Comparing the bytes also tells -0.0 from 0.0, which == would treat as equal.
      ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text << " " << read << " " << expected;
    }
  }
}
