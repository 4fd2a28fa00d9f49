// fenwold-calc: the calculator's calculations and conversions from the
// command line and from CSV files.
#include <iostream>

#include "Cli.h"
#include "Output.h"

int main(int argc, char** argv)
{
  std::ios::sync_with_stdio(false);
  fenwold::cli::FileOutput standardOutput(1);
  std::ostream out(&standardOutput);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return fenwold::cli::RunCli(args, std::cin, out, std::cerr);
}
