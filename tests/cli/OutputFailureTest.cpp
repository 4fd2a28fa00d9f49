// fenwold-calc as a process whose output cannot be written: a full device, a
// closed standard output, a file that may grow no further, and a reader that
// stops reading early.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadFile(const std::string& path)
{
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Ran {
  int code;
  std::string err;
};

// Runs a shell script in which $calc is the program and $big a batch of
// 200,000 conversions (about 2.6 MB written); its exit code and what it
// wrote on standard error.
Ran Shell(const std::string& script)
{
  const std::string dir = ::testing::TempDir();
  const std::string big = dir + "fenwold-calc-big.csv";
  if (ReadFile(big).empty()) {
    std::ofstream csv(big, std::ios::binary);
    csv << "value,from,to\n";
    for (int i = 0; i < 200000; ++i) csv << i % 1000 << ".5,mile,km\n";
  }
  std::ofstream(dir + "fenwold-calc-run.sh")
      << "cd '" << dir << "'\ncalc='" << FENWOLD_CALC << "'\nbig='" << big << "'\n"
      << script << '\n';
  const int status = std::system(("sh '" + dir + "fenwold-calc-run.sh' 2>'" + dir + "fenwold-calc-err.txt'").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir + "fenwold-calc-err.txt")};
}

struct OutputCase {
  const char* what;
  std::string script;
  int code;
  std::string err;
};

const OutputCase kCases[] = {
    {"a full device", R"("$calc" convert 1 mile km >/dev/full)", 3,
     "fenwold-calc: cannot write the output: No space left on device\n"},
    {"a closed standard output", R"("$calc" convert 1 mile km >&-)", 3,
     "fenwold-calc: cannot write the output: Bad file descriptor\n"},
    {"a calculation as JSON, in the language of the run",
     R"("$calc" evacuation-time flow=100 volume=10l vacuum=-0.6 --json --language de >/dev/full)", 3,
     "fenwold-calc: die Ausgabe kann nicht geschrieben werden: No space left on device\n"},
    {"an invalid input still fails to be written",
     R"("$calc" evacuation-time flow=100 volume=10l vacuum=-2 >/dev/full)", 3,
     "vacuum: Values from -0.1 to -0.98\nfenwold-calc: cannot write the output: No space left on device\n"},
    {"more than one piece of output", R"("$calc" describe >&-)", 3,
     "fenwold-calc: cannot write the output: Bad file descriptor\n"},
    {"the usage text", R"("$calc" help >/dev/full)", 3,
     "fenwold-calc: cannot write the output: No space left on device\n"},
    {"a batch into a file that may grow no further (a full disk)",
     R"(trap '' XFSZ; ulimit -f 100; "$calc" batch convert "$big" >out.csv)", 3,
     "fenwold-calc: cannot write the output: File too large\n"},
    {"a batch into a reader that stops early", R"("$calc" batch convert "$big" | head -n 1 >/dev/null)", 0, ""},
    {"the same with the pipe's signal ignored", R"(trap '' PIPE; "$calc" batch convert "$big" | head -n 1 >/dev/null)",
     0, ""},
    {"a usage error writes nothing to fail", R"("$calc" convert 1 mile kg >/dev/full)", 2,
     "fenwold-calc: 'mile' and 'kg' are not units of one category\n"},
};

TEST(OutputFailure, IsReportedWithItsCauseAndExitCode)
{
  for (const OutputCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const Ran run = Shell("LANG=C; export LANG; " + c.script);
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
#endif
