#include <gtest/gtest.h>

#include <string>

#include "numbers/NumberRules.h"
#include "vacuum/CalcDrSchl.h"

using namespace fenwold;

namespace {

class DrSchlCalc : public ::testing::Test {
 protected:
  void SetUp() override { SetSystemDecimalSeparator(","); }
  void TearDown() override { SetSystemDecimalSeparator(","); }

  // The worked example: 100 l/min, 4,5 bar required, 6 bar system, 5 m, in mm.
  static DrSchlInputs Example() { return {"100", "l/min", "4,5", "bar", "6", "bar", "5", "m", "mm"}; }
};

TEST_F(DrSchlCalc, MinimumDiameterAlwaysWithTwoDecimals)
{
  struct Case {
    const char* what;
    void (*change)(DrSchlInputs&);
    const char* text;
    const char* tooltip;
  };
  const Case cases[] = {
      {"worked example", [](DrSchlInputs&) {}, "3,65", "3,64630953075843"},
      {"result in in", [](DrSchlInputs& in) { in.CB_DrSchlResDurchm = "in"; }, "0,14", "0,143555493336372"},
      {"length 5 ft", [](DrSchlInputs& in) { in.CB_DrSchlInputLng = "ft"; }, "2,88", "2,87512363730108"},
      {"flow 6 m³/h",
       [](DrSchlInputs& in) {
         in.Ed_DrSchlInputVerm = "6";
         in.CB_DrSchlInputVerm = "m³/h";
       },
       "3,65", "3,64630953287927"},
      {"flow 3,5 CFM",
       [](DrSchlInputs& in) {
         in.Ed_DrSchlInputVerm = "3,5";
         in.CB_DrSchlInputVerm = "CFM";
       },
       "3,63", "3,63326417492344"},
      {"pressures in mbar",
       [](DrSchlInputs& in) {
         in.Ed_DrSchlInputDruckErz = "4500";
         in.CB_DrSchlInputBar1 = "mbar";
         in.Ed_DrSchlInputDruckKomp = "6000";
         in.CB_DrSchlInputBar2 = "mbar";
       },
       "3,65", "3,64630953075843"},
  };
  for (const Case& c : cases) {
    DrSchlInputs in = Example();
    c.change(in);
    const DrSchlResults r = CalcDrSchl(in);
    EXPECT_FALSE(r.status.stopped) << c.what;
    EXPECT_EQ(r.status.code, "0000") << c.what;
    EXPECT_EQ(r.Ed_DrSchlResDurchm.text, c.text) << c.what;
    EXPECT_EQ(r.Ed_DrSchlResDurchm.tooltip, c.tooltip) << c.what;
  }
}

TEST_F(DrSchlCalc, InvalidInputsAreMarkedAndShowNoDiameter)
{
  struct Case {
    const char* what;
    void (*change)(DrSchlInputs&);
    const char* code;
  };
  const Case cases[] = {
      {"equal pressures", [](DrSchlInputs& in) { in.Ed_DrSchlInputDruckErz = "6"; }, "0110"},
      {"required above system", [](DrSchlInputs& in) { in.Ed_DrSchlInputDruckErz = "7"; }, "0110"},
      {"required above system, no length",
       [](DrSchlInputs& in) {
         in.Ed_DrSchlInputDruckErz = "7";
         in.Ed_DrSchlInputLng = "0";
       },
       "0111"},
      // The pressure comparison only speaks when the inputs before it are fine.
      {"no flow, required above system",
       [](DrSchlInputs& in) {
         in.Ed_DrSchlInputVerm = "0";
         in.Ed_DrSchlInputDruckErz = "7";
       },
       "1000"},
      {"defaults", [](DrSchlInputs& in) { in = {"0", "l/min", "0", "bar", "0", "bar", "0", "m", "mm"}; }, "1111"},
      {"negative flow", [](DrSchlInputs& in) { in.Ed_DrSchlInputVerm = "-100"; }, "1000"},
      {"no required pressure", [](DrSchlInputs& in) { in.Ed_DrSchlInputDruckErz = "0"; }, "0100"},
      {"no system pressure", [](DrSchlInputs& in) { in.Ed_DrSchlInputDruckKomp = "abc"; }, "0010"},
      {"no length", [](DrSchlInputs& in) { in.Ed_DrSchlInputLng = "0"; }, "0001"},
  };
  for (const Case& c : cases) {
    DrSchlInputs in = Example();
    c.change(in);
    const DrSchlResults r = CalcDrSchl(in);
    EXPECT_FALSE(r.status.stopped) << c.what;
    EXPECT_EQ(r.status.code, c.code) << c.what;
    EXPECT_EQ(r.Ed_DrSchlResDurchm.text, "---") << c.what;
    EXPECT_EQ(r.Ed_DrSchlResDurchm.tooltip, "") << c.what;
  }
}

TEST_F(DrSchlCalc, ABlankInputLeavesThePageAlone)
{
  for (std::string DrSchlInputs::*field : {&DrSchlInputs::Ed_DrSchlInputVerm, &DrSchlInputs::Ed_DrSchlInputDruckErz,
                                           &DrSchlInputs::Ed_DrSchlInputDruckKomp, &DrSchlInputs::Ed_DrSchlInputLng}) {
    DrSchlInputs in = Example();
    in.*field = "";
    EXPECT_TRUE(CalcDrSchl(in).status.stopped);
  }
}

}  // namespace
