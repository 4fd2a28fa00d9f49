#include "Csv.h"

namespace fenwold::cli {

int CsvReader::Get()
{
  // Straight from the buffer: no stream sentry per character.
  const int c = in_.rdbuf()->sbumpc();
  if (c == '\n') ++nextLine_;
  return c;
}

int CsvReader::Peek()
{
  return in_.rdbuf()->sgetc();
}

CsvReader::Status CsvReader::Next(std::vector<std::string>& fields, std::string& error)
{
  fields.clear();
  error.clear();
  recordLine_ = nextLine_;
  int c = Get();
  if (c == EOF) return Status::End;

  std::string field;
  bool quoted = false;     // inside a quoted field
  bool wasQuoted = false;  // the current field began with a quote
  // A record holds at most kMaxRecordBytes (a field counts one more); the
  // rest of a longer one is read past, so memory stays bounded.
  std::size_t kept = 0;
  const auto fits = [&kept, &error](std::size_t bytes) {
    if (kept + bytes > kMaxRecordBytes) {
      if (error.empty()) error = "a record longer than " + std::to_string(kMaxRecordBytes) + " bytes";
      return false;
    }
    kept += bytes;
    return true;
  };
  const auto take = [&](int ch) {
    if (fits(1)) field += static_cast<char>(ch);
  };
  const auto endField = [&] {
    if (fits(1)) fields.push_back(std::move(field));
    field.clear();
  };
  for (;; c = Get()) {
    if (quoted) {
      if (c == EOF) {
        error = "a quoted field is not closed";
        endField();
        return Status::Bad;
      }
      if (c == '"') {
        if (Peek() == '"') {
          Get();
          take('"');
        } else {
          quoted = false;
        }
      } else {
        take(c);
      }
      continue;
    }
    if (c == ',') {
      endField();
      wasQuoted = false;
      continue;
    }
    if (c == '\r' && Peek() == '\n') continue;
    if (c == '\n' || c == EOF) {
      endField();
      break;
    }
    if (c == '"') {
      if (field.empty() && !wasQuoted) {
        quoted = wasQuoted = true;
        continue;
      }
      error = "a quote inside an unquoted field";
    } else if (wasQuoted && error.empty()) {
      error = "text after the closing quote of a field";
    }
    take(c);
  }
  return error.empty() ? Status::Record : Status::Bad;
}

void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields)
{
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    const std::string& f = fields[i];
    if (f.find_first_of(",\"\r\n") == std::string::npos) {
      line += f;
      continue;
    }
    line += '"';
    for (char c : f) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  line += "\r\n";
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

}  // namespace fenwold::cli
