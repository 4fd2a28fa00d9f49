#include "Csv.h"

#include <algorithm>
#include <cstring>

namespace fenwold::cli {

CsvReader::CsvReader(std::istream& in) : in_(in), buffer_(kChunk) {}

// Takes what the stream has ready (at least one byte, waiting for it when
// there is none), so that rows fed one by one through a pipe are answered
// one by one.
bool CsvReader::Fill()
{
  if (atEnd_) return false;
  std::streambuf& source = *in_.rdbuf();
  if (source.sgetc() == EOF) {
    atEnd_ = true;
    return false;
  }
  const std::streamsize ready = std::max<std::streamsize>(1, source.in_avail());
  const std::streamsize got =
      source.sgetn(buffer_.data(), std::min<std::streamsize>(ready, static_cast<std::streamsize>(buffer_.size())));
  pos_ = buffer_.data();
  end_ = pos_ + std::max<std::streamsize>(0, got);
  return got > 0;
}

bool CsvReader::WouldWait() const
{
  return pos_ == end_ && !atEnd_ && in_.rdbuf()->in_avail() == 0;
}

int CsvReader::Get()
{
  if (pos_ == end_ && !Fill()) return EOF;
  const char c = *pos_++;
  if (c == '\n') ++nextLine_;
  return static_cast<unsigned char>(c);
}

int CsvReader::Peek()
{
  if (pos_ == end_ && !Fill()) return EOF;
  return static_cast<unsigned char>(*pos_);
}

void CsvReader::Fail(Msg error, bool overrides)
{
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

// Most records are one line without quotes, whole in the buffer: they are
// split at the commas without looking at each byte twice.
bool CsvReader::NextPlainLine(std::vector<std::string>& fields)
{
  const auto size = static_cast<std::size_t>(end_ - pos_);
  const char* newline = static_cast<const char*>(std::memchr(pos_, '\n', size));
  if (newline == nullptr) return false;
  const auto length = static_cast<std::size_t>(newline - pos_);
  if (std::memchr(pos_, '"', length) != nullptr) return false;
  const char* lineEnd = length > 0 && newline[-1] == '\r' ? newline - 1 : newline;
  std::size_t count = 0;
  for (const char* field = pos_;; ++count) {
    const char* comma = static_cast<const char*>(std::memchr(field, ',', static_cast<std::size_t>(lineEnd - field)));
    const char* fieldEnd = comma != nullptr ? comma : lineEnd;
    if (count == fields.size()) fields.emplace_back();
    fields[count].assign(field, fieldEnd);
    if (comma == nullptr) break;
    field = comma + 1;
  }
  fields.resize(count + 1);
  pos_ = newline + 1;
  ++nextLine_;
  return true;
}

CsvReader::Status CsvReader::Next(std::vector<std::string>& fields)
{
  failed_ = false;
  kept_ = 0;
  recordLine_ = nextLine_;
  if (Peek() == EOF) {
    fields.clear();
    return Status::End;
  }
  if (NextPlainLine(fields)) return Status::Record;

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
  while (!recordEnds) {
    startField();
    bool wasQuoted = false;
    if (Peek() == '"') {
      Get();
      wasQuoted = true;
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
        continue;
      }
      const int c = Get();
      if (c == ',') break;
      if (c == '\n') {
        recordEnds = true;
        break;
      }
      if (c == '\r' && Peek() == '\n') continue;
      if (c == '"')
        Fail(Msg::QuoteInside, true);
      else if (wasQuoted)
        Fail(Msg::TextAfterQuote, false);
      const char ch = static_cast<char>(c);
      take(&ch, 1);
    }
    endField();
  }
  fields.resize(count);
  return failed_ ? Status::Bad : Status::Record;
}

CsvWriter::CsvWriter(std::ostream& out) : out_(out)
{
  buffer_.reserve(kFlushAt + 1024);
}

CsvWriter::~CsvWriter()
{
  Flush();
}

namespace {

// One pass over the bytes (find_first_of would search the four per byte).
bool NeedsQuotes(const std::string& field)
{
  for (const char c : field)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

}  // namespace

void CsvWriter::Write(const std::vector<std::string>& fields)
{
  // Fields that need no quotes, the usual case, are copied in one piece each
  // into room made once.
  std::size_t size = fields.empty() ? 2 : fields.size() + 1;
  bool plain = true;
  for (const std::string& f : fields) {
    size += f.size();
    plain = plain && !NeedsQuotes(f);
  }
  if (plain) {
    const std::size_t at = buffer_.size();
    buffer_.resize(at + size);
    char* p = buffer_.data() + at;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) *p++ = ',';
      std::memcpy(p, fields[i].data(), fields[i].size());
      p += fields[i].size();
    }
    *p++ = '\r';
    *p = '\n';
  } else {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) buffer_ += ',';
      const std::string& f = fields[i];
      if (!NeedsQuotes(f)) {
        buffer_ += f;
        continue;
      }
      buffer_ += '"';
      for (char c : f) {
        if (c == '"') buffer_ += '"';
        buffer_ += c;
      }
      buffer_ += '"';
    }
    buffer_ += "\r\n";
  }
  if (buffer_.size() >= kFlushAt) Flush();
}

void CsvWriter::Flush()
{
  if (buffer_.empty()) return;
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  out_.flush();
  buffer_.clear();
}

}  // namespace fenwold::cli
