// The language of a language tag as a browser names it ("de-AT", "en",
// "fr-CH"), and the decimal separator a language writes its numbers with.
#pragma once

#include <string_view>

namespace fenwold {

// The language (1..6) whose ISO 639-1 code is the tag's primary subtag, in
// any case ("DE-de" is German); 0 when none is.
int LanguageFromTag(std::string_view tag);

// "." for English, "," for the other five; "," outside 1..6.
std::string_view LanguageDecimalSeparator(int language);

}  // namespace fenwold
