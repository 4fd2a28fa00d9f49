// Whatever lands in the fields, the calculations answer with a number or
// "---".
#include <gtest/gtest.h>

#include <string>

#include "CalcCase.h"
#include "vacuum/AreaCalc.h"
#include "vacuum/CalcDurch.h"
#include "vacuum/CalcEvak.h"
#include "vacuum/CalcKraft.h"
#include "vacuum/CalcSV.h"
#include "vacuum/CalcSchl.h"

using namespace fenwold;
using calc::PageId;
using test_support::PageTexts;

namespace {

// Fifty nines are far beyond the range of any built-in integer, yet still fit a double as about
// 1e50.
const std::string kFiftyNines(50, '9');
const std::string kTiny = "0," + std::string(47, '0') + "1";  // 50 characters

TEST(OddInputCalc, ExtremeFieldTextsGiveFiniteResults)
{
  // Fifty-digit numbers stand beside lone separators and signs, an exponent form and the two UTF-8
  // bytes of a single non-ASCII letter.
  const std::string texts[] = {kFiftyNines, kTiny, "-" + kFiftyNines, ",", "-", "1e5", "\xC3\x98", "0,981", "1"};
  // Both loops run over the same nine texts, which gives 81 ordered pairs, each text also paired
  // with itself.
  for (const std::string& a : texts)
    for (const std::string& b : texts) {
      AreaTexts area;
      area.text.items = {a, b};
      // The units and the vacuum of -0,5 bar stay fixed, so a difference between two rounds comes
      // from a and b alone.
      const std::string results[] = {
          CalcEvak(PageTexts<EvakTexts>(PageId::Evak, {a, "CFM", b, "gal", "-0,5", "bar"}), 9).results.items[0].text,
          CalcSV(PageTexts<SVTexts>(PageId::SV, {a, b, "m³", "-0,5", "bar", "CFM"}), 9).results.items[0].text,
          CalcDurch(PageTexts<DurchTexts>(PageId::Durch, {a, "lbs", b, "1", "0,01", "-0,5", "bar", a, "ft/s²", "in"}),
                    9)
              .results[calc::DurchOut::VerticalArea]
              .text,
          CalcKraft(PageTexts<KraftTexts>(PageId::Kraft, {a, "in", "0,5", "-0,5", "bar", "lbf", "N"}), 9)
              .results[calc::KraftOut::Horizontal]
              .text,
          CalcSchl(PageTexts<SchlTexts>(PageId::Schl, {a, "in", b, "CFM", b, "in"}), 9).results.items[0].text,
          CalcArea(area, 9).results[calc::AreaOut::Oval].text,
      };
      for (const std::string& r : results) {
        // Only the shown text is checked, so "---" for an invalid input passes; the message names
        // the pair that led to a failure.
        EXPECT_EQ(r.find("INF"), std::string::npos) << a << " / " << b;
        EXPECT_EQ(r.find("NAN"), std::string::npos) << a << " / " << b;
      }
    }
}

}  // namespace
