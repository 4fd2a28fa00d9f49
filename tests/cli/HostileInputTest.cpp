// fenwold-calc given what a careless or hostile caller gives it: bytes that
// are not UTF-8, CSV files from other programs, texts of any length.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CliCall.h"
#include "Utf8.h"

namespace {

using fenwold::cli::test::Call;
using fenwold::cli::test::Outcome;

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf8, EachIllFormedPieceBecomesOneReplacementCharacter)
{
  const std::pair<std::string, std::string> cases[] = {
      {"20°C µm ³", "20°C µm ³"},                                    // well-formed, kept
      {"20\xB0", "20" + kReplacement},                               // a Latin-1 byte
      {"\x80\xBF", kReplacement + kReplacement},                     // lone continuation bytes
      {"\xC0\xAF", kReplacement + kReplacement},                     // an overlong "/"
      {"\xE2\x82", kReplacement},                                    // a sequence cut short, at the end
      {"\xE2\x82x", kReplacement + "x"},                             // and before an ASCII byte
      {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement},  // a surrogate
      {"\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},  // beyond U+10FFFF
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                                         // four bytes, well-formed
      {"\xFF", kReplacement},
  };
  for (const auto& [text, valid] : cases) {
    EXPECT_EQ(fenwold::cli::ValidUtf8(text), valid) << text;
    EXPECT_EQ(fenwold::cli::IsUtf8(text), text == valid) << text;
  }
}

// Bytes that are not UTF-8, typed or in a CSV file: every output and message
// is well-formed UTF-8 with U+FFFD where they stood, and the run ends with its
// own exit code.
struct NotUtf8Case {
  const char* what;
  std::vector<std::string> args;
  std::string csv;
  int code;
  std::string out;  // a piece of the output
  std::string err;  // a piece of what it says
};

const NotUtf8Case kNotUtf8[] = {
    {"a value as JSON", {"convert", "20\xB0", "m", "km", "--json"}, "", 1, "\"value\": \"20" + kReplacement + "\"", ""},
    {"an input as JSON",
     {"evacuation-time", "flow=\xFF", "volume=10l", "vacuum=-0.6", "--json"},
     "",
     1,
     "\"text\": \"" + kReplacement + "\"",
     ""},
    {"a unit repeated in a message",
     {"convert", "1", "m\xFF", "km"},
     "",
     2,
     "",
     "unknown unit 'm" + kReplacement + "'"},
    {"a CSV cell and its message",
     {"batch", "convert", "-"},
     "value,from,to\n1,mile\xFF,km\n2,mile,km\n",
     1,
     "\r\n1,mile" + kReplacement + ",km,,false\r\n2,mile,km,3.2187,true\r\n",
     "line 2: unknown unit 'mile" + kReplacement + "'"},
    {"a CSV cell in a quoted field",
     {"batch", "convert", "-"},
     "value,from,to\n\"1\xE9\",mile,km\n",
     1,
     "\r\n1" + kReplacement + ",mile,km,---,false\r\n",
     ""},
};

TEST(NotUtf8, ComesOutReplaced)
{
  for (const NotUtf8Case& c : kNotUtf8) {
    SCOPED_TRACE(c.what);
    const Outcome run = Call(c.args, c.csv);
    EXPECT_EQ(run.code, c.code);
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    EXPECT_TRUE(fenwold::cli::IsUtf8(run.out)) << run.out;
    EXPECT_TRUE(fenwold::cli::IsUtf8(run.err)) << run.err;
    if (c.args.back() == "--json") {
      EXPECT_TRUE(nlohmann::json::accept(run.out));
    }
  }
}

// A batch row with more cells than the header is reported and not run; its
// cells beyond the header follow the columns the run fills, so that read back
// by its header no input cell stands under a result. A short row is filled up.
struct RowCase {
  const char* what;
  std::vector<std::string> args;
  std::string csv;
  std::string out;
  std::string err;
};

const RowCase kRowsThatDoNotFit[] = {
    {"two cells too many",
     {"batch", "convert", "-"},
     "value,from,to\n1,mile,km,x,y\n",
     "value,from,to,text,valid\r\n1,mile,km,,false,x,y\r\n",
     "line 2: expected 3 fields, found 5\n"},
    {"the filled columns named in the header",
     {"batch", "convert", "-"},
     "value,from,to,text,valid\n1,mile,km,,,x\n",
     "value,from,to,text,valid\r\n1,mile,km,,false,x\r\n",
     "line 2: expected 5 fields, found 6\n"},
    {"a calculation",
     {"batch", "evacuation-time", "-"},
     "flow,volume,vacuum\n100,10l,-0.6,\"7,5\"\n",
     "flow,volume,vacuum,time[s],valid\r\n100,10l,-0.6,,false,\"7,5\"\r\n",
     "line 2: expected 3 fields, found 4\n"},
    {"a short row",
     {"batch", "convert", "-"},
     "value,from,to\n1,mile\n",
     "value,from,to,text,valid\r\n1,mile,,,false\r\n",
     "line 2: expected 3 fields, found 2\n"},
};

TEST(Batch, RowsThatDoNotFitTheHeaderKeepEveryCellOutOfTheResults)
{
  for (const RowCase& c : kRowsThatDoNotFit) {
    SCOPED_TRACE(c.what);
    const Outcome run = Call(c.args, c.csv);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
