/*
 * Turns the raw bytes of a settings file into UTF-8 lines in two steps. First decode looks at the
 * leading bytes, strips a byte-order mark and sends UTF-16 content through utf16ToUtf8, which
 * writes each character with appendUtf8. SettingsFileLines then splits the decoded text, so its
 * search for line ends works on single bytes whatever the encoding was.
 */
#include "settings/SettingsText.h"

#include <cstddef>
#include <cstdint>

namespace fenwold {
namespace {

// The value's range picks the sequence length, one to four bytes. U+00FC takes two: 0xFC >> 6 is
// 3, giving 0xC3, and 0xFC & 0x3F is 0x3C, giving 0xBC.
void appendUtf8(std::string& out, std::uint32_t codePoint)
{
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

bool isHighSurrogate(std::uint32_t unit)
{
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(std::uint32_t unit)
{
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// UTF-16 code units to UTF-8. A lone surrogate becomes U+FFFD; an odd last
// byte is dropped.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
  const std::size_t count = bytes.size() / 2;
  const auto unitAt = [&](std::size_t i) -> std::uint32_t {
    const auto first = static_cast<unsigned char>(bytes[2 * i]);
    const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
    return bigEndian ? (std::uint32_t{first} << 8 | second) : (std::uint32_t{second} << 8 | first);
  };
  std::string out;
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t codePoint = unitAt(i);
    if (isHighSurrogate(codePoint) && i + 1 < count && isLowSurrogate(unitAt(i + 1))) {
      // Each half carries ten bits: 0xD83D with 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
      // 0x1F600.
      codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (unitAt(i + 1) - 0xDC00);
      // The low half is used up here; left in place, the next round would take it for a lone
      // surrogate.
      ++i;
    } else if (isHighSurrogate(codePoint) || isLowSurrogate(codePoint)) {
      codePoint = 0xFFFD;
    }
    appendUtf8(out, codePoint);
  }
  return out;
}

bool startsWith(std::string_view bytes, std::string_view prefix)
{
  // substr stops at the end of the data, so input shorter than the mark simply compares unequal.
  return bytes.substr(0, prefix.size()) == prefix;
}

std::string decode(std::string_view bytes)
{
  if (startsWith(bytes, "\xEF\xBB\xBF")) return std::string(bytes.substr(3));
  if (startsWith(bytes, "\xFF\xFE")) return utf16ToUtf8(bytes.substr(2), false);
  if (startsWith(bytes, "\xFE\xFF")) return utf16ToUtf8(bytes.substr(2), true);
  return std::string(bytes);
}

}  // namespace

std::vector<std::string> SettingsFileLines(std::string_view bytes)
{
  const std::string text = decode(bytes);
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    // CR LF counts as one line end; stepping by 1 would add an empty line after each.
    i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    start = i;
  }
  // A last line without a line end is kept. After a closing line end start equals the size, and
  // empty input gives no lines.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace fenwold
