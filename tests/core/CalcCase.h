// Tables of calculation cases read the way the page does: each input's field
// text followed by its unit box's text where the row has a box, then the texts
// of the result boxes (as many as a case needs). The page's description says
// which text goes where, so a case cannot put a unit on the wrong input.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vacuum/PageDescriptions.h"

namespace fenwold::test_support {

template <class Texts>
Texts PageTexts(calc::PageId id, const std::vector<std::string>& flat)
{
  Texts texts;
  const calc::PageDescription& page = calc::Page(id);
  std::size_t next = 0;
  auto take = [&]() {
    if (next < flat.size()) return flat[next++];
    ADD_FAILURE() << "a case of " << page.name << " has too few texts";
    return std::string();
  };
  for (std::size_t i = 0; i < page.inputs.size(); ++i) {
    texts.text.items[i] = take();
    if (!page.inputs[i].unitBox.empty()) texts.unit.items[i] = take();
  }
  for (std::size_t i = 0; i < page.results.size() && next < flat.size(); ++i)
    if (!page.results[i].unitBox.empty()) texts.resultUnit.items[i] = take();
  EXPECT_EQ(next, flat.size()) << "a case of " << page.name << " has texts left over";
  return texts;
}

// The validity code the page's marking reads for these validities: "0" valid,
// "1" invalid, each input at its place of the code.
template <class Valid>
std::string CodeOf(calc::PageId id, const Valid& valid)
{
  const auto rows = calc::Page(id).inputs;
  std::string code(rows.size(), '?');
  for (std::size_t i = 0; i < rows.size(); ++i)
    code[static_cast<std::size_t>(rows[i].validityPosition)] = valid.items[i] ? '0' : '1';
  return code;
}

}  // namespace fenwold::test_support
