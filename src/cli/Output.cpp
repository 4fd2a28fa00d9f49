#include "Output.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fenwold::cli {

namespace {

// One write to the descriptor: the bytes taken, or -1 with errno set.
long WriteSome(int descriptor, const char* data, std::size_t size)
{
#ifdef _WIN32
  constexpr std::size_t kMost = 1u << 30;
  return _write(descriptor, data, static_cast<unsigned>(size < kMost ? size : kMost));
#else
  return static_cast<long>(::write(descriptor, data, size));
#endif
}

}  // namespace

FileOutput::FileOutput(int descriptor) : descriptor_(descriptor)
{
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FileOutput::~FileOutput()
{
  Drain();
}

bool FileOutput::WriteOut(const char* data, std::size_t size)
{
  while (size > 0 && error_ == 0) {
    const long done = WriteSome(descriptor_, data, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      error_ = errno != 0 ? errno : EIO;
    } else if (done == 0) {
      error_ = EIO;
    } else {
      data += done;
      size -= static_cast<std::size_t>(done);
    }
  }
  return error_ == 0;
}

// Writes what the buffer holds; false when the output has failed.
bool FileOutput::Drain()
{
  const bool written = WriteOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return written;
}

FileOutput::int_type FileOutput::overflow(int_type c)
{
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize FileOutput::xsputn(const char* s, std::streamsize n)
{
  if (error_ != 0) return 0;
  const auto size = static_cast<std::size_t>(n);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(n));
    return n;
  }
  // A piece larger than the room left goes out at once, after what waits.
  if (!Drain() || !WriteOut(s, size)) return 0;
  return n;
}

int FileOutput::sync()
{
  return Drain() ? 0 : -1;
}

std::string OutputFailureCause(const std::streambuf* out)
{
  const auto* file = dynamic_cast<const FileOutput*>(out);
  return std::generic_category().message(file != nullptr && file->error() != 0 ? file->error() : EIO);
}

bool ReaderHasGone(const std::streambuf* out)
{
  const auto* file = dynamic_cast<const FileOutput*>(out);
  return file != nullptr && file->error() == EPIPE;
}

}  // namespace fenwold::cli
