// Calculation tests: one file per page, <Page>CalcTest.cpp, with the fixture
// <Page>Calc and the file's helpers Page() (the texts below) and Code() (the
// validity code). Each behaviour is one test over a table of a local `Case`
// struct: the page's texts written flat, or, in a table whose every row changes
// the fixture's worked example, that change; then the expected code and result
// texts (tooltips where the row checks them). The loop compares Code(r) and each
// result's text and names the case in every message; expected texts are written
// with a decimal comma, through local() where the fixture runs under both
// separators (SeparatorFixture.h).
//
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

// A case's flat texts as one line, to name the case in a failure message.
inline std::string Described(const std::vector<std::string>& flat)
{
  std::string line;
  for (const std::string& text : flat) line += (line.empty() ? "" : " ") + ("\"" + text + "\"");
  return line;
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
