/*
 * Sorts drop-down entries through one comparison, BoxEntryLess, which SortedForBox hands to the
 * sort. Entries are first split by rank; within a rank both texts are decoded to code points,
 * lower-cased and stripped of accents, in that order, because plain knows only lower-case letters.
 */
#include "converter/BoxOrder.h"

#include <algorithm>

namespace fenwold {
namespace {

// UTF-8 to code points; a byte that starts no valid sequence stands for itself.
std::u32string decode(std::string_view text)
{
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot start
    // one, such as a stray continuation byte.
    int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    char32_t c = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
    for (int k = 1; k < length; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) {
        // A cut-off or broken sequence yields just its lead byte, and the bytes after it are
        // decoded afresh.
        length = 0;
        break;
      }
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    if (length == 0) {
      out += byte;
      ++i;
    } else {
      out += c;
      i += static_cast<std::size_t>(length);
    }
  }
  return out;
}

char32_t lower(char32_t c)
{
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  // 0xD7 is the multiplication sign, which has no lower case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x152) return 0x153;  // Œ
  return c;
}

// A lower-case Latin-1 letter (or œ) written without its accent.
std::u32string plain(char32_t c)
{
  struct Fold {
    char32_t first, last;
    const char32_t* plain;
  };
  static const Fold folds[] = {
      {0xE0, 0xE5, U"a"}, {0xE6, 0xE6, U"ae"}, {0xE7, 0xE7, U"c"},  {0xE8, 0xEB, U"e"},    {0xEC, 0xEF, U"i"},
      {0xF0, 0xF0, U"d"}, {0xF1, 0xF1, U"n"},  {0xF2, 0xF6, U"o"},  {0xF8, 0xF8, U"o"},    {0xF9, 0xFC, U"u"},
      {0xFD, 0xFD, U"y"}, {0xFF, 0xFF, U"y"},  {0xDF, 0xDF, U"ss"}, {0x153, 0x153, U"oe"},
  };
  for (const Fold& f : folds)
    if (c >= f.first && c <= f.last) return f.plain;
  return std::u32string(1, c);
}

int rank(std::string_view entry)
{
  if (entry == " ") return 0;
  if (entry.substr(0, 2) == "- ") return 1;
  return 2;
}

}  // namespace

bool BoxEntryLess(std::string_view a, std::string_view b)
{
  if (rank(a) != rank(b)) return rank(a) < rank(b);
  const std::u32string ca = decode(a), cb = decode(b);
  std::u32string lowerA, lowerB, plainA, plainB;
  for (char32_t c : ca) lowerA += lower(c);
  for (char32_t c : cb) lowerB += lower(c);
  for (char32_t c : lowerA) plainA += plain(c);
  for (char32_t c : lowerB) plainB += plain(c);
  // Each later key only breaks ties of the one before: "Energie" and "Énergie" both become
  // "energie", so the lower-case texts decide, and "e" (0x65) sorts before "é" (0xE9).
  if (plainA != plainB) return plainA < plainB;
  if (lowerA != lowerB) return lowerA < lowerB;
  // Raw bytes settle what is left, such as a difference in case, so that only identical texts
  // compare as equal.
  return a < b;
}

std::vector<std::string> SortedForBox(std::vector<std::string> entries)
{
  std::stable_sort(entries.begin(), entries.end(),
                   [](const std::string& a, const std::string& b) { return BoxEntryLess(a, b); });
  return entries;
}

}  // namespace fenwold
