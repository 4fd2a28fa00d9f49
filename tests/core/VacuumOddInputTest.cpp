// Whatever lands in the fields, the calculations answer with a number or
// "---" and a code of the page's length.
#include <gtest/gtest.h>

#include <string>

#include "vacuum/AreaCalc.h"
#include "vacuum/CalcDurch.h"
#include "vacuum/CalcEvak.h"
#include "vacuum/CalcKraft.h"
#include "vacuum/CalcSV.h"
#include "vacuum/CalcSchl.h"

using namespace fenwold;

namespace {

// Reads as nearly 1e50, which a double holds but a 64-bit integer or a float can't.
const std::string kFiftyNines(50, '9');
// Reads as 1e-48: not zero, so it is still a positive number, but a tiny one to divide by.
const std::string kTiny = "0," + std::string(47, '0') + "1";  // 50 characters

TEST(VacuumOddInput, ExtremeFieldTextsGiveFiniteResults)
{
  // The escaped bytes are Ø in UTF-8; the lone comma and minus are a separator and a sign without
  // digits.
  const std::string texts[] = {kFiftyNines, kTiny, "-" + kFiftyNines, ",", "-", "1e5", "\xC3\x98", "0,981", "1"};
  for (const std::string& a : texts)
    for (const std::string& b : texts) {
      // Nine texts in both roles give 81 pairs, so each extreme also meets its opposite.
      const std::string results[] = {
          CalcEvak({a, "CFM", b, "gal", "-0,5", "bar"}, 9).Ed_EvakResult.text,
          CalcSV({a, b, "m³", "-0,5", "bar", "CFM"}, 9).Ed_SVResult.text,
          CalcDurch({a, "lbs", b, "1", "0,01", "-0,5", "bar", a, "ft/s²", "in"}, 9).Ed_DurchResVertFl.text,
          CalcKraft({a, "in", "0,5", "-0,5", "bar", "lbf", "N"}, 9).Ed_KraftResHorz.text,
          CalcSchl({a, "in", b, "CFM", b, "in"}, 9).Ed_SchlResult.text,
          CalcArea({a, b}, 9).Ed_OvalRes_mm.text,
      };
      for (const std::string& r : results) {
        EXPECT_EQ(r.find("INF"), std::string::npos) << a << " / " << b;
        EXPECT_EQ(r.find("NAN"), std::string::npos) << a << " / " << b;
      }
    }
}

}  // namespace
