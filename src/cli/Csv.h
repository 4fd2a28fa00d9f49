// RFC 4180 comma-separated values, read and written one record at a time so
// that a file of any length passes in constant memory.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace fenwold::cli {

class CsvReader {
 public:
  // The most bytes one record may hold; the rest of a longer one is skipped.
  static constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

  explicit CsvReader(std::istream& in) : in_(in) {}

  enum class Status { Record, Bad, End };

  // Reads the next record into fields. Bad: the record broke the quoting
  // rules (error says how); reading goes on after it. line() is the line
  // on which the record started (1-based).
  Status Next(std::vector<std::string>& fields, std::string& error);
  std::size_t line() const { return recordLine_; }

 private:
  int Get();
  int Peek();
  std::istream& in_;
  std::size_t nextLine_ = 1;
  std::size_t recordLine_ = 0;
};

// Writes one record, quoting the fields that need it, ended by CRLF.
void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields);

}  // namespace fenwold::cli
