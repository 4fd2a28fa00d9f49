// fenwold-calc: the calculator's calculations and conversions from the
// command line and from CSV files.
#include <iostream>

#include "Cli.h"
#include "Output.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
  // The bytes as they are, as elsewhere: in text mode every LF written would
  // gain a return, and a CSV line its second one.
  _setmode(0, _O_BINARY);
  _setmode(1, _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  fenwold::cli::FileOutput standardOutput(1);
  std::ostream out(&standardOutput);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return fenwold::cli::RunCli(args, std::cin, out, std::cerr);
}
