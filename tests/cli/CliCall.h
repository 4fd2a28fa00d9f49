// fenwold-calc called as its main() calls it, standard input from a text.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "Cli.h"
#include "numbers/NumberRules.h"

namespace fenwold::cli::test {

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

inline Outcome Call(const std::vector<std::string>& args, const std::string& input = {})
{
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunCli(args, in, out, err);
  SetSystemDecimalSeparator(",");
  return {code, out.str(), err.str()};
}

}  // namespace fenwold::cli::test
