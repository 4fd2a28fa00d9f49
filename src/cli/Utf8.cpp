#include "Utf8.h"

namespace fenwold::cli {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed sequence at text[i], or 0 with `subpart` set
// to the bytes of its longest well-formed beginning (at least 1).
std::size_t SequenceAt(std::string_view text, std::size_t i, std::size_t& subpart)
{
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  subpart = 1;
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (i + k >= text.size()) return 0;
    const unsigned char c = byte(i + k);
    if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) return 0;
    subpart = k + 1;
  }
  return length;
}

}  // namespace

bool IsUtf8(std::string_view text)
{
  std::size_t subpart = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = SequenceAt(text, i, subpart);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string ValidUtf8(std::string_view text)
{
  std::string valid;
  valid.reserve(text.size());
  std::size_t subpart = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceAt(text, i, subpart);
    if (length == 0) {
      valid += kReplacement;
      i += subpart;
    } else {
      valid.append(text, i, length);
      i += length;
    }
  }
  return valid;
}

std::string Echo(std::string_view text)
{
  std::string valid = ValidUtf8(text);
  std::size_t characters = 0;
  for (std::size_t i = 0; i < valid.size(); ++i) {
    if ((static_cast<unsigned char>(valid[i]) & 0xC0) == 0x80) continue;  // a continuation byte
    if (characters++ == kEchoMost) {
      valid.resize(i);
      return valid + "…";
    }
  }
  return valid;
}

}  // namespace fenwold::cli
