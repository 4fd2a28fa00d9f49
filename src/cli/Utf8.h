// Texts that come from outside (arguments, CSV cells) made fit to be shown:
// well-formed UTF-8, and short enough to read in a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fenwold::cli {

// Whether the text is well-formed UTF-8 throughout.
bool IsUtf8(std::string_view text);

// The text with each ill-formed piece (each maximal subpart of a sequence, as
// Unicode counts them) replaced by U+FFFD; well-formed text is unchanged.
std::string ValidUtf8(std::string_view text);

// The most characters of a typed text a message repeats.
inline constexpr std::size_t kEchoMost = 80;

// The text as a message repeats it: well-formed, and cut after kEchoMost
// characters with "…".
std::string Echo(std::string_view text);

}  // namespace fenwold::cli
