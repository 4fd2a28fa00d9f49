// Runs a test under both system decimal separators; expected texts are
// written with "," and adapted to the separator in use.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "numbers/NumberRules.h"

namespace fenwold::test_support {

class BothSeparators : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { SetSystemDecimalSeparator(GetParam()); }
  void TearDown() override { SetSystemDecimalSeparator(","); }
  static std::string local(std::string text)
  {
    for (char& c : text)
      if (c == ',') c = SystemDecimalSeparator()[0];
    return text;
  }
};

}  // namespace fenwold::test_support
