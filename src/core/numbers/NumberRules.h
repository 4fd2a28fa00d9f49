// Lenient number texts: every input text becomes a number (bad text reads as
// 0 or false), every result becomes text with the system decimal separator.
// Texts are UTF-8; every character test is on ASCII, so multi-byte characters
// simply never count as digits, separators or blanks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fenwold {

// The decimal separator of the user's regional settings. The window layer sets
// it once from the platform; tests set it explicitly. Default ",".
void SetSystemDecimalSeparator(std::string separator);
const std::string& SystemDecimalSeparator();

std::string Trim(std::string_view text);
std::string_view TrimmedView(std::string_view text);  // Trim without the copy

bool IsValidIntText(std::string_view text);
bool IsValidFloatText(std::string_view text);
std::int32_t TextToInt(std::string_view text);
double TextToFloat(std::string_view text);
// TextToFloat the quick way for the usual text: an optional "-", digits (at
// least one) and at most one separator. True, with TextToFloat's value, for
// such a text of up to 19 significant digits under a "." or "," system
// separator; false for every other text, which TextToFloat reads the long way.
bool ReadPlainNumber(std::string_view text, double& value);

// x rounded to n decimals on an extended-precision (64-bit significand)
// product, halves to even. Where |x * 10^n| reaches 2^63 the value comes back
// unrounded.
double RoundDecimals(std::int32_t n, double x);

// Field n (1-based) of a ";"-separated text, or "".
std::string GetField(std::string_view text, std::int32_t n);

// General format, 15 significant digits, exponent form outside 1E-4..1E15.
std::string NumberToText(double value);
// NumberToText written over `out`, its storage reused.
void WriteNumberText(double value, std::string& out);
// NumberToText(RoundDecimals(n, value)), the text written from the rounded
// whole number where it can be.
std::string ResultText(std::int32_t n, double value);
void WriteResultText(std::int32_t n, double value, std::string& out);

}  // namespace fenwold
