// The command-line front end as a function: arguments and streams in, exit
// code out, so that tests call it directly.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace fenwold::cli {

// args without the program name. Returns 0 when every result is valid, 1 when
// an input (or a CSV row) is invalid, 2 for a usage error, 3 when the output
// could not be written (said on err with its cause, unless the reader of a
// pipe has gone).
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The language number for a two-letter code ("de" 1 .. "nl" 6); 0 for none.
int LanguageByCode(const std::string& code);

// The language the user's locale names, by the rule the window starts by
// (StartLanguage); English when it is none of the six.
int LanguageFromEnvironment();

}  // namespace fenwold::cli
