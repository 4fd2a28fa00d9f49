// Standard output as fenwold-calc writes it: straight to its file
// descriptor, so that a write that fails is known with its cause.
#pragma once

#include <array>
#include <streambuf>
#include <string>

namespace fenwold::cli {

// Gathers the text and hands it to the descriptor in large pieces. The first
// write that fails is kept (its errno); the stream then goes bad and takes no
// more.
class FileOutput : public std::streambuf {
 public:
  explicit FileOutput(int descriptor);
  ~FileOutput() override;
  FileOutput(const FileOutput&) = delete;
  FileOutput& operator=(const FileOutput&) = delete;

  // The errno of the failed write; 0 while every write went through.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool WriteOut(const char* data, std::size_t size);
  bool Drain();

  int descriptor_;
  int error_ = 0;
  std::array<char, std::size_t{1} << 16> buffer_;
};

// Thrown where a writer finds its output failed, so that a long run stops at
// once; the run then reports the failure.
struct OutputFailed {};

// The cause of a failed output in words (the system's): the kept errno where
// out writes through a FileOutput.
std::string OutputFailureCause(const std::streambuf* out);
// Whether the failed output is a pipe whose reader has gone, which is told
// to nobody.
bool ReaderHasGone(const std::streambuf* out);

}  // namespace fenwold::cli
