// Matching what a user typed against the names the program knows: unit
// spellings with or without superscripts, and the closest name for a hint.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace fenwold::cli {

// The text folded for a lenient comparison: ASCII letters in lower case,
// blanks and "°" dropped, "²" and "³" written as "2" and "3", "µ" as "u".
std::string Fold(std::string_view text);

// The unit with its superscripts written as ASCII digits ("m³/h" -> "m3/h").
std::string AsciiSpelling(std::string_view unit);

// The candidate closest to the word by edit distance of the folded texts;
// empty when none is reasonably close. The word itself is never one.
std::string Closest(std::string_view word, std::span<const std::string> candidates);
// The position of the closest candidate, the word itself among them;
// candidates.size() for none.
std::size_t ClosestIndex(std::string_view word, std::span<const std::string> candidates);

}  // namespace fenwold::cli
