// fenwold-calc given what a careless or hostile caller gives it: bytes that
// are not UTF-8, CSV files from other programs, texts of any length.
#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>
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

// CSV files as other programs write them. LF, CRLF and a lone CR each end a
// record outside quotes, as Python's csv module reads them, and every line
// end counts once in the line numbers; a byte order mark before the header is
// no part of it; a line of "" is a row of one empty cell.
struct CsvCase {
  const char* what;
  std::string csv;
  std::string out;  // after the header line
  std::string err;
};

const CsvCase kCsvFromOtherPrograms[] = {
    {"returns alone", "value,from,to\r1,mile,km\r2,mile,km\r", "1,mile,km,1.6093,true\r\n2,mile,km,3.2187,true\r\n",
     ""},
    {"LF, CRLF and CR mixed, the last line without an end", "value,from,to\n1,mile,km\r\n2,mile,km\r3,mile,km",
     "1,mile,km,1.6093,true\r\n2,mile,km,3.2187,true\r\n3,mile,km,4.828,true\r\n", ""},
    {"a return inside quotes is part of the field", "value,from,to\r\"1\",\"mi\rle\",km\r2,mile,kg\r",
     "1,\"mi\rle\",km,,false\r\n2,mile,kg,,false\r\n",
     "line 2: unknown unit 'mi\rle' (did you mean 'mile'?)\nline 4: 'mile' and 'kg' are not units of one category\n"},
    {"blank lines of each kind", "value,from,to\r\n\r\n\n\r1,mile,kg\n", "1,mile,kg,,false\r\n",
     "line 5: 'mile' and 'kg' are not units of one category\n"},
    {"a byte order mark", "\xEF\xBB\xBFvalue,from,to\n1,mile,km\n", "1,mile,km,1.6093,true\r\n", ""},
    {"a byte order mark before a quoted header", "\xEF\xBB\xBF\"value\",\"from\",\"to\"\r\n1,mile,km\r\n",
     "1,mile,km,1.6093,true\r\n", ""},
    {"a line of \"\"", "value,from,to\n\"\"\n1,mile,km\n", ",,,,false\r\n1,mile,km,1.6093,true\r\n",
     "line 2: expected 3 fields, found 1\n"},
};

// Standard input that hands over one byte at each read, as a slow pipe may:
// every line end, CRLF included, falls across the edge of a read.
class OneByteAtATime : public std::streambuf {
 public:
  explicit OneByteAtATime(std::string text) : text_(std::move(text)) {}

 protected:
  int_type underflow() override
  {
    if (next_ == text_.size()) return traits_type::eof();
    byte_ = text_[next_++];
    setg(&byte_, &byte_, &byte_ + 1);
    return traits_type::to_int_type(byte_);
  }
  std::streamsize showmanyc() override { return next_ == text_.size() ? -1 : 0; }

 private:
  std::string text_;
  std::size_t next_ = 0;
  char byte_ = 0;
};

TEST(Batch, ReadsCsvFromOtherProgramsRowForRow)
{
  for (const CsvCase& c : kCsvFromOtherPrograms) {
    SCOPED_TRACE(c.what);
    const Outcome run = Call({"batch", "convert", "-"}, c.csv);
    EXPECT_EQ(run.code, c.err.empty() ? 0 : 1);
    EXPECT_EQ(run.out, "value,from,to,text,valid\r\n" + c.out);
    EXPECT_EQ(run.err, c.err);

    OneByteAtATime slow(c.csv);
    std::istream in(&slow);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(fenwold::cli::RunCli({"batch", "convert", "-"}, in, out, err), run.code);
    EXPECT_EQ(out.str(), run.out);
    EXPECT_EQ(err.str(), run.err);
  }
}

// An unknown name of any length is answered at once (the search for the
// closest name measures no name far shorter than it) and repeated cut short.
struct LongNameCase {
  const char* what;
  std::vector<std::string> args;
  std::string csv;
  int code;
  std::string err;
};

const std::string kMillion(1000000, 'x');
const std::string kEchoed = "'" + std::string(80, 'x') + "…'";

const LongNameCase kLongNames[] = {
    {"a unit in a batch",
     {"batch", "convert", "-"},
     "value,from,to\n1," + kMillion + ",km\n",
     1,
     "line 2: unknown unit " + kEchoed + "\n"},
    {"a category in a batch",
     {"batch", "convert", "-"},
     "value,from,to,category\n1,m,km," + kMillion + "\n",
     1,
     "line 2: unknown category " + kEchoed + "\n"},
    {"a unit after a number",
     {"batch", "evacuation-time", "-"},
     "flow,volume,vacuum\n1" + kMillion + ",10l,-0.6\n",
     1,
     "line 2: unknown unit " + kEchoed + " for flow; units: l/min, m³/h, CFM\n"},
    {"a column",
     {"batch", "convert", "-"},
     kMillion + ",from,to\n",
     2,
     "fenwold-calc: unknown column " + kEchoed + "\n"},
    {"an argument", {"convert", "1", kMillion, "km"}, "", 2, "fenwold-calc: unknown unit " + kEchoed + "\n"},
    {"a calculation", {kMillion}, "", 2, "fenwold-calc: unknown command " + kEchoed + "\n"},
};

TEST(LongNames, AreAnsweredAtOnceAndRepeatedCutShort)
{
  for (const LongNameCase& c : kLongNames) {
    SCOPED_TRACE(c.what);
    const std::clock_t start = std::clock();
    const Outcome run = Call(c.args, c.csv);
    EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 5.0);
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
