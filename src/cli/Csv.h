// RFC 4180 comma-separated values, read and written one record at a time so
// that a file of any length passes in constant memory.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Messages.h"

namespace fenwold::cli {

class CsvReader {
 public:
  // The most bytes one record may hold; the rest of a longer one is skipped.
  static constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

  explicit CsvReader(std::istream& in);

  enum class Status { Record, Bad, End };

  // Reads the next record into fields, reusing their storage. LF, CRLF and a
  // lone CR end a record outside quotes; a blank line is a record of no
  // fields, a line of "" one of one empty field. Bad: the record broke the
  // quoting rules or was too long (error() says how); reading goes on after
  // it. line() is the line on which the record started (1-based), every line
  // end counted once. A byte order mark before the first record is skipped.
  Status Next(std::vector<std::string>& fields);
  Msg error() const { return error_; }
  // The last record was longer than kMaxRecordBytes (whatever else was wrong
  // with it): what was kept of it is not the record.
  bool tooLong() const { return tooLong_; }
  // True when the next record is not there yet: reading it would wait for
  // the writer of the input (a pipe fed row by row).
  bool WouldWait() const;
  // The next record when it is one line of well-formed UTF-8 without quotes
  // (nor a return inside a field) whole in the buffer, the usual case: its
  // fields and the line without its end, as views into the buffer that hold
  // until the next read.
  // False, having read nothing, for any other record and at the end.
  bool NextPlainLine(std::vector<std::string_view>& fields, std::string_view& line);
  std::size_t line() const { return recordLine_; }

 private:
  static constexpr std::size_t kChunk = std::size_t{1} << 16;
  bool Fill();
  int Get();
  int Peek();
  void EndLineAfterReturn();
  void Fail(Msg error, bool overrides);
  bool Fits(std::size_t bytes);

  std::istream& in_;
  std::vector<char> buffer_;
  const char* pos_ = nullptr;
  const char* end_ = nullptr;
  bool atEnd_ = false;
  bool afterReturn_ = false;  // the last byte read was a return
  std::size_t nextLine_ = 1;
  std::size_t recordLine_ = 0;
  std::size_t kept_ = 0;
  bool failed_ = false;
  bool tooLong_ = false;
  Msg error_ = Msg::Count;
  std::vector<std::string_view> plain_;
};

// Writes records, quoting the fields that need it, each ended by CRLF. The
// text gathers in a buffer of its own and goes out in large pieces; Flush()
// (or the end of the writer) sends the rest on to the reader of the output.
// Where the output has failed, Flush() throws OutputFailed.
class CsvWriter {
 public:
  explicit CsvWriter(std::ostream& out);
  ~CsvWriter();
  CsvWriter(const CsvWriter&) = delete;
  CsvWriter& operator=(const CsvWriter&) = delete;

  void Write(const std::vector<std::string>& fields);
  // A line as NextPlainLine gives it, which needs no quotes, with more fields
  // after it.
  void WritePlainLineAnd(std::string_view line, std::initializer_list<std::string_view> more);
  void Flush();

 private:
  bool Send();
  static constexpr std::size_t kFlushAt = std::size_t{1} << 16;
  static constexpr std::size_t kSize = kFlushAt + 4096;  // room for the record that crosses kFlushAt
  static char* Put(char* p, std::string_view field);
  static char* PutAgain(char* p, std::string_view field, unsigned char special);
  char* Room(std::size_t most);
  void Done(char* p);
  std::ostream& out_;
  std::string buffer_;  // the first used_ bytes wait to be written
  std::size_t used_ = 0;
  std::string whole_;  // a record larger than the buffer
};

}  // namespace fenwold::cli
