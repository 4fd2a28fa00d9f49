#include "Names.h"

#include <algorithm>
#include <vector>

namespace fenwold::cli {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
  for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

// Levenshtein distance counted in bytes, with a single row: diagonal saves the previous row's
// value, which the next column still needs, before it is overwritten. "bra" to "bar" gives 2.
std::size_t EditDistance(std::string_view a, std::string_view b)
{
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string AsciiSpelling(std::string_view unit)
{
  std::string text(unit);
  ReplaceAll(text, "²", "2");
  ReplaceAll(text, "³", "3");
  return text;
}

std::string Fold(std::string_view text)
{
  std::string ascii = AsciiSpelling(text);
  ReplaceAll(ascii, "°", "");
  ReplaceAll(ascii, "µ", "u");
  std::string folded;
  for (char c : ascii) {
    if (c == ' ' || c == '\t') continue;
    folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return folded;
}

std::string Closest(std::string_view word, std::span<const std::string> candidates)
{
  std::vector<std::string> others;  // what was typed is no suggestion
  for (const std::string& candidate : candidates)
    if (candidate != word) others.push_back(candidate);
  const std::size_t index = ClosestIndex(word, others);
  return index < others.size() ? others[index] : std::string();
}

std::size_t ClosestIndex(std::string_view word, std::span<const std::string> candidates)
{
  const std::string folded = Fold(word);
  // Beyond half the word changed the guess helps nobody. The distance is at
  // least the difference of the lengths, so a candidate much shorter or
  // longer than the word is not measured: a text far longer than any name
  // costs no more than reading it.
  const std::size_t most = std::max<std::size_t>(2, folded.size() / 2);
  std::size_t best = candidates.size();
  std::size_t bestDistance = most + 1;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::string name = Fold(candidates[i]);
    const std::size_t gap = name.size() > folded.size() ? name.size() - folded.size() : folded.size() - name.size();
    if (gap >= bestDistance) continue;
    const std::size_t d = EditDistance(folded, name);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

}  // namespace fenwold::cli
