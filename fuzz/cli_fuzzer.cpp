// Fuzzed command lines and CSV input for fenwold-calc: the lines before the
// first empty line are the arguments, the rest is standard input (read by
// "batch ... -"). The program must answer every input with an exit code of
// 0, 1 or 2 and never fail, and all it writes must be well-formed UTF-8; the
// CSV reader alone must read any bytes, and what the writer makes of a record
// must read back as that record (its bytes that are not UTF-8 replaced).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "Cli.h"
#include "Csv.h"
#include "Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t split = text.find("\n\n");
  const std::string head = text.substr(0, split);
  const std::string body = split == std::string::npos ? std::string() : text.substr(split + 2);

  std::vector<std::string> args;
  std::istringstream lines(head);
  for (std::string line; std::getline(lines, line);) args.push_back(line);
  if (args.size() > 64) return 0;
  // Endless files (devices, kernel tables) would only make the run hang.
  for (const std::string& arg : args)
    if (arg.starts_with("/dev") || arg.starts_with("/proc") || arg.starts_with("/sys")) return 0;

  std::istringstream in(body);
  std::ostringstream out;
  std::ostringstream err;
  const int code = fenwold::cli::RunCli(args, in, out, err);
  if (code < 0 || code > 2) std::abort();
  if (!fenwold::cli::IsUtf8(out.str()) || !fenwold::cli::IsUtf8(err.str())) std::abort();

  // Every record read, written again, reads back as the same fields.
  std::istringstream csv(text);
  fenwold::cli::CsvReader reader(csv);
  std::vector<std::string> fields;
  for (fenwold::cli::CsvReader::Status status;
       (status = reader.Next(fields)) != fenwold::cli::CsvReader::Status::End;) {
    if (status != fenwold::cli::CsvReader::Status::Record) continue;
    // As the first line of a file, a byte order mark is no part of it.
    if (!fields.empty() && fields[0].starts_with("\xEF\xBB\xBF")) continue;
    std::ostringstream written;
    {
      fenwold::cli::CsvWriter writer(written);
      writer.Write(fields);
    }
    std::istringstream again(written.str());
    fenwold::cli::CsvReader rereader(again);
    std::vector<std::string> back;
    for (std::string& field : fields) field = fenwold::cli::ValidUtf8(field);
    if (rereader.Next(back) != fenwold::cli::CsvReader::Status::Record || back != fields) std::abort();
  }
  return 0;
}
