#include "Csv.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "Output.h"
#include "Utf8.h"

namespace fenwold::cli {

CsvReader::CsvReader(std::istream& in) : in_(in), buffer_(kChunk)
{
  // A byte order mark, as spreadsheet programs write it, is no part of the
  // header.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  while (static_cast<std::size_t>(end_ - pos_) < kByteOrderMark.size() && Fill()) {
  }
  if (std::string_view(pos_, static_cast<std::size_t>(end_ - pos_)).starts_with(kByteOrderMark))
    pos_ += kByteOrderMark.size();
}

// Takes what the stream has ready (at least one byte, waiting for it when
// there is none), so that rows fed one by one through a pipe are answered
// one by one. The bytes not yet read stay before it.
bool CsvReader::Fill()
{
  if (atEnd_) return false;
  std::streambuf& source = *in_.rdbuf();
  if (source.sgetc() == EOF) {
    atEnd_ = true;
    return false;
  }
  const auto kept = static_cast<std::size_t>(end_ - pos_);
  if (kept > 0) std::memmove(buffer_.data(), pos_, kept);
  const std::streamsize room = static_cast<std::streamsize>(buffer_.size() - kept);
  const std::streamsize ready = std::max<std::streamsize>(1, source.in_avail());
  const std::streamsize got = source.sgetn(buffer_.data() + kept, std::min(ready, room));
  pos_ = buffer_.data();
  end_ = pos_ + kept + std::max<std::streamsize>(0, got);
  return got > 0;
}

bool CsvReader::WouldWait() const
{
  return pos_ == end_ && !atEnd_ && in_.rdbuf()->in_avail() == 0;
}

// A line ends at LF, CRLF or a lone CR; each counts once.
int CsvReader::Get()
{
  if (pos_ == end_ && !Fill()) return EOF;
  const char c = *pos_++;
  if (c == '\n') {
    if (!afterReturn_) ++nextLine_;
    afterReturn_ = false;
  } else {
    afterReturn_ = c == '\r';
    if (afterReturn_) ++nextLine_;
  }
  return static_cast<unsigned char>(c);
}

int CsvReader::Peek()
{
  if (pos_ == end_ && !Fill()) return EOF;
  return static_cast<unsigned char>(*pos_);
}

// A record that ended with a return at the end of what had come ends with
// the LF that follows it, if one does.
void CsvReader::EndLineAfterReturn()
{
  if (!afterReturn_) return;
  if (Peek() == '\n') ++pos_;
  afterReturn_ = false;
}

void CsvReader::Fail(Msg error, bool overrides)
{
  tooLong_ = tooLong_ || error == Msg::RecordTooLong;
  if (failed_ && !overrides) return;
  failed_ = true;
  error_ = error;
}

// A record holds at most kMaxRecordBytes (a field counts one more); the rest
// of a longer one is read past, so memory stays bounded.
bool CsvReader::Fits(std::size_t bytes)
{
  if (kept_ + bytes > kMaxRecordBytes) {
    Fail(Msg::RecordTooLong, false);
    return false;
  }
  kept_ += bytes;
  return true;
}

namespace {

// The bytes that end a plain field, or that make a field need quotes, and the
// bytes beyond ASCII, whose sequences must be well-formed UTF-8; one bit each.
enum Byte : unsigned char { kPlain = 0, kComma = 1, kQuote = 2, kLineEnd = 4, kReturn = 8, kHigh = 16 };
constexpr unsigned char kNeedsQuotes = kComma | kQuote | kLineEnd | kReturn;
constexpr std::array<unsigned char, 256> kBytes = [] {
  std::array<unsigned char, 256> kinds{};
  kinds[','] = kComma;
  kinds['"'] = kQuote;
  kinds['\n'] = kLineEnd;
  kinds['\r'] = kReturn;
  for (std::size_t b = 0x80; b < 256; ++b) kinds[b] = kHigh;
  return kinds;
}();

unsigned char KindOf(char c)
{
  return kBytes[static_cast<unsigned char>(c)];
}

}  // namespace

// Most records are one line without quotes, whole in the buffer: they are
// split at the commas in one pass over the bytes.
bool CsvReader::NextPlainLine(std::vector<std::string_view>& fields, std::string_view& line)
{
  if (afterReturn_) EndLineAfterReturn();
  recordLine_ = nextLine_;
  if (pos_ == end_ && !Fill()) return false;
  fields.clear();
  const char* field = pos_;
  bool high = false;
  for (const char* p = pos_; p != end_; ++p) {
    const unsigned char kind = KindOf(*p);
    if (kind == kPlain) continue;
    if (kind == kHigh) {
      high = true;
      continue;
    }
    if (kind == kQuote) return false;
    fields.emplace_back(field, static_cast<std::size_t>(p - field));
    field = p + 1;
    if (kind == kComma) continue;
    line = std::string_view(pos_, static_cast<std::size_t>(p - pos_));
    // A line that is not well-formed UTF-8 is written back by fields.
    if (high && !IsUtf8(line)) return false;
    if (line.empty()) fields.clear();  // a blank line
    // CRLF ends the line here when its LF has come; a return at the end of
    // what has come waits for the next read to see whether an LF follows.
    const bool crlf = kind == kReturn && p + 1 != end_ && p[1] == '\n';
    afterReturn_ = kind == kReturn && !crlf;
    pos_ = p + (crlf ? 2 : 1);
    ++nextLine_;
    return true;
  }
  return false;  // the line goes on past the buffer
}

CsvReader::Status CsvReader::Next(std::vector<std::string>& fields)
{
  failed_ = false;
  tooLong_ = false;
  kept_ = 0;
  EndLineAfterReturn();
  recordLine_ = nextLine_;
  if (Peek() == EOF) {
    fields.clear();
    return Status::End;
  }
  std::string_view line;
  if (NextPlainLine(plain_, line)) {
    fields.resize(plain_.size());
    for (std::size_t i = 0; i < plain_.size(); ++i) fields[i] = plain_[i];
    return Status::Record;
  }

  std::size_t count = 0;  // fields of this record so far
  std::string* field = nullptr;
  const auto startField = [&] {
    if (count == fields.size()) fields.emplace_back();
    field = &fields[count++];
    field->clear();
  };
  const auto take = [&](const char* from, std::size_t size) {
    const std::size_t room = kMaxRecordBytes > kept_ ? kMaxRecordBytes - kept_ : 0;
    if (size > room) {
      Fail(Msg::RecordTooLong, false);
      size = room;
    }
    kept_ += size;
    field->append(from, size);
  };
  // Ends the field; false when the record has grown too long for it.
  const auto endField = [&] {
    if (!Fits(1)) --count;
  };

  bool recordEnds = false;
  bool firstQuoted = false;
  while (!recordEnds) {
    startField();
    bool wasQuoted = false;
    if (Peek() == '"') {
      Get();
      wasQuoted = true;
      firstQuoted = firstQuoted || count == 1;
      for (;;) {
        const int c = Get();
        if (c == EOF) {
          Fail(Msg::QuoteNotClosed, true);
          endField();
          fields.resize(count);
          return Status::Bad;
        }
        if (c == '"') {
          if (Peek() != '"') break;
          Get();
        }
        const char ch = static_cast<char>(c);
        take(&ch, 1);
      }
    }
    // The unquoted part (or what follows a closing quote), in runs of plain
    // bytes up to the next comma, quote or line end.
    for (;;) {
      if (pos_ == end_ && !Fill()) {
        recordEnds = true;
        break;
      }
      const char* stop = pos_;
      while (stop != end_ && *stop != ',' && *stop != '\n' && *stop != '\r' && *stop != '"') ++stop;
      if (stop != pos_) {
        if (wasQuoted) Fail(Msg::TextAfterQuote, false);
        take(pos_, static_cast<std::size_t>(stop - pos_));
        pos_ = stop;
        afterReturn_ = false;
        continue;
      }
      const int c = Get();
      if (c == ',') break;
      if (c == '\n' || c == '\r') {
        recordEnds = true;
        break;
      }
      if (c == '"')
        Fail(Msg::QuoteInside, true);
      else if (wasQuoted)
        Fail(Msg::TextAfterQuote, false);
      const char ch = static_cast<char>(c);
      take(&ch, 1);
    }
    endField();
  }
  // A line with nothing on it holds no field; one with "" holds one.
  if (count == 1 && !firstQuoted && fields[0].empty()) count = 0;
  fields.resize(count);
  return failed_ ? Status::Bad : Status::Record;
}

CsvWriter::CsvWriter(std::ostream& out) : out_(out), buffer_(kSize, '\0') {}

CsvWriter::~CsvWriter()
{
  Send();
}

// The field at p, in quotes where it holds a comma, quote or line end, its
// bytes that are not well-formed UTF-8 replaced. It is copied as it is first,
// the usual case; only a field that needs more is written again.
char* CsvWriter::Put(char* p, std::string_view field)
{
  unsigned char special = 0;
  for (const char c : field) {
    *p++ = c;
    special |= KindOf(c);
  }
  if (special == kPlain) return p;
  return PutAgain(p - field.size(), field, special);
}

char* CsvWriter::PutAgain(char* p, std::string_view field, unsigned char special)
{
  if ((special & kHigh) != 0 && !IsUtf8(field)) {
    const std::string valid = ValidUtf8(field);
    return Put(p, valid);
  }
  if ((special & kNeedsQuotes) == 0) return p + field.size();
  *p++ = '"';
  for (const char c : field) {
    if (c == '"') *p++ = '"';
    *p++ = c;
  }
  *p++ = '"';
  return p;
}

void CsvWriter::Write(const std::vector<std::string>& fields)
{
  // At most every byte tripled (a replacement character) or doubled (a
  // quote), two quotes and a comma per field, and CRLF.
  std::size_t most = 2;
  for (const std::string& f : fields) most += 3 * f.size() + 3;
  char* p = Room(most);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) *p++ = ',';
    p = Put(p, fields[i]);
  }
  // One empty field is "", not the blank line of no fields.
  if (fields.size() == 1 && fields[0].empty()) {
    *p++ = '"';
    *p++ = '"';
  }
  Done(p);
}

void CsvWriter::WritePlainLineAnd(std::string_view line, std::initializer_list<std::string_view> more)
{
  std::size_t most = line.size() + 2;
  for (std::string_view f : more) most += 3 * f.size() + 3;
  char* p = Room(most);
  std::memcpy(p, line.data(), line.size());
  p += line.size();
  for (std::string_view f : more) {
    *p++ = ',';
    p = Put(p, f);
  }
  Done(p);
}

// Where a record of at most `most` bytes is to be written: in the buffer, or
// for a record larger than the buffer in a string of its own, which goes out
// alone.
char* CsvWriter::Room(std::size_t most)
{
  if (most > kSize - used_) Flush();
  if (most <= kSize) return buffer_.data() + used_;
  whole_.resize(most);
  return whole_.data();
}

// Ends the record that ends before p with CRLF and takes it into the output.
void CsvWriter::Done(char* p)
{
  *p++ = '\r';
  *p++ = '\n';
  if (!whole_.empty()) {
    out_.write(whole_.data(), p - whole_.data());
    out_.flush();
    whole_.clear();
    whole_.shrink_to_fit();
    if (!out_) throw OutputFailed();
    return;
  }
  used_ = static_cast<std::size_t>(p - buffer_.data());
  if (used_ >= kFlushAt) Flush();
}

void CsvWriter::Flush()
{
  if (!Send()) throw OutputFailed();
}

// Sends what waits on; false when the output has failed.
bool CsvWriter::Send()
{
  if (used_ != 0) {
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    out_.flush();
    used_ = 0;
  }
  return static_cast<bool>(out_);
}

}  // namespace fenwold::cli
