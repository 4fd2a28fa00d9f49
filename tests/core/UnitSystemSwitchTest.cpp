/*
 * Tests the switch of the calculator between metric and imperial units, using two maps in place of
 * the window's controls. Detection reads the unit boxes and reports metric, imperial or mixed;
 * planning reads boxes and fields and returns a list of edits without changing anything. The
 * fixture then applies those edits to the maps, so a test can inspect the plan itself or the state
 * after it. The system code handed to the planner is separate from what the boxes show, and the
 * caller has to keep it up to date. A last test covers the default list entries of the two
 * systems.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "numbers/NumberRules.h"
#include "vacuum/UnitSystemSwitch.h"

using namespace fenwold;

namespace {

// The calculator's unit boxes and input fields as the window holds them,
// starting at the metric defaults with the fields' start texts.
class UnitSystemSwitch : public ::testing::Test {
 protected:
  // The texts in these tests use a decimal comma. The separator is shared state that outlives a
  // test, so it is set before and put back after each one.
  void SetUp() override { SetSystemDecimalSeparator(","); }
  void TearDown() override { SetSystemDecimalSeparator(","); }

  // The transparent comparator lets Lookup search with a string_view. The map has to hold all 36
  // boxes, because detection needs the units of all of them to tell imperial from mixed.
  std::map<std::string, std::string, std::less<>> boxes{
      {"CB_EvakInputVerm", "l/min"}, {"CB_EvakInputVol", "cm³"},
      {"CB_EvakInputDruck", "bar"},  {"CB_KraftInputSize", "mm"},
      {"CB_KraftInputDruck", "bar"}, {"CB_KraftRes1", "N"},
      {"CB_KraftRes2", "N"},         {"CB_SVInputVol", "cm³"},
      {"CB_SVInputVak", "bar"},      {"CB_SVResUnit", "l/min"},
      {"CB_SchlInputLng", "m"},      {"CB_SchlInputVerm", "l/min"},
      {"CB_SchlResultDurch", "mm"},  {"CB_DurchInputMasse", "kg"},
      {"CB_DurchInputDruck", "bar"}, {"CB_DurchInputBesch", "m/s²"},
      {"CB_DurchResHorzD", "mm"},    {"CB_DurchResVertD", "mm"},
      {"CB_DurchResHorzFl", "mm²"},  {"CB_DurchResVertFl", "mm²"},
      {"CB_AnzInputMasse", "kg"},    {"CB_AnzInputSize", "mm"},
      {"CB_AnzInputDruck", "bar"},   {"CB_AnzInputBesch", "m/s²"},
      {"CB_HaltInputMasse", "kg"},   {"CB_HaltInputBesch", "m/s²"},
      {"CB_HaltRes1", "N"},          {"CB_HaltRes2", "N"},
      {"CB_HaltRes3", "N"},          {"CB_SchlVertInputDurch", "mm"},
      {"CB_SchlVertResDurch", "mm"}, {"CB_DrSchlInputVerm", "l/min"},
      {"CB_DrSchlInputBar1", "bar"}, {"CB_DrSchlInputBar2", "bar"},
      {"CB_DrSchlInputLng", "m"},    {"CB_DrSchlResDurchm", "mm"},
  };
  // There are 23 fields for 36 boxes: the other 13 boxes belong to results, which have a unit but
  // no input. Ed_AnzInputSize starts empty, which covers the conversion of a blank text.
  std::map<std::string, std::string, std::less<>> fields{
      {"Ed_EvakInputVerm", "0"},        {"Ed_EvakInputVol", "0"},       {"Ed_EvakInputVak", "-0,6"},
      {"Ed_KraftInputFl", "0"},         {"Ed_KraftInputDruck", "-0,6"}, {"Ed_SVInputVol", "0"},
      {"Ed_SVInputVak", "-0,6"},        {"Ed_SchlInputLng", "0"},       {"Ed_SchlInputVerm", "0"},
      {"Ed_DurchInputMasse", "0"},      {"Ed_DurchInputDruck", "-0,6"}, {"Ed_DurchInputBesch", "1"},
      {"Ed_AnzInputMasse", "0"},        {"Ed_AnzInputSize", ""},        {"Ed_AnzInputDruck", "-0,6"},
      {"Ed_AnzInputBesch", "1"},        {"Ed_HaltInputMasse", "0"},     {"Ed_HaltInputBesch", "1"},
      {"Ed_SchlVertInputDurch", "0"},   {"Ed_DrSchlInputVerm", "0"},    {"Ed_DrSchlInputDruckErz", "0"},
      {"Ed_DrSchlInputDruckKomp", "0"}, {"Ed_DrSchlInputLng", "0"},
  };

  RowTextReader BoxReader() const
  {
    // The reader captures the fixture and looks into the map when called, so changes a test makes
    // before detecting or planning are seen.
    return [this](const calc::BoxRow& row) { return Lookup(boxes, calc::UnitBoxName(row)); };
  }
  RowTextReader FieldReader() const
  {
    return [this](const calc::BoxRow& row) { return Lookup(fields, calc::FieldName(row)); };
  }
  CalcUnitSystem Detect() const { return UnitSystemOfBoxes(BoxReader()); }

  // The second argument is the system the caller believes is active. If it equals the target the
  // plan is empty, whatever the boxes show.
  std::vector<UnitSwitchEdit> Plan(CalcUnitSystem target, CalcUnitSystem code) const
  {
    return PlanUnitSystemSwitch(target, code, BoxReader(), FieldReader());
  }

  // Carries out a switch the way the window does.
  void Switch(CalcUnitSystem target, CalcUnitSystem code)
  {
    // The plan is complete before the first edit is applied, so changing one box here cannot
    // influence the edit of another.
    for (const UnitSwitchEdit& edit : Plan(target, code)) {
      // The window reaches the box and field through the row.
      EXPECT_EQ(calc::UnitBoxName(edit.row), edit.unitBox);
      if (!edit.field.empty()) {
        EXPECT_EQ(calc::FieldName(edit.row), edit.field);
        // Using at() instead of [] makes an edit for an unknown control throw, where [] would
        // silently add a new entry.
        fields.at(edit.field) = edit.newFieldText;
      }
      boxes.at(edit.unitBox) = edit.newUnit;
    }
  }

 private:
  static std::string Lookup(const std::map<std::string, std::string, std::less<>>& map, std::string_view name)
  {
    const auto it = map.find(name);
    // A name missing from the map fails the test at once; the empty text returned afterwards only
    // lets the run go on.
    if (it == map.end()) ADD_FAILURE() << "no control " << name;
    return it == map.end() ? std::string() : it->second;
  }
};

constexpr auto kMetric = CalcUnitSystem::Metric;
constexpr auto kImperial = CalcUnitSystem::Imperial;
constexpr auto kMixed = CalcUnitSystem::Mixed;

TEST_F(UnitSystemSwitch, DetectionCountsImperialBoxes)
{
  EXPECT_EQ(Detect(), kMetric);
  boxes["CB_EvakInputDruck"] = "inHg";
  EXPECT_EQ(Detect(), kMixed);
  // Even boxes for mass or pressure get "in": detection asks whether the text is an imperial unit,
  // not whether it suits the box.
  for (auto& [box, unit] : boxes) unit = "in";
  EXPECT_EQ(Detect(), kImperial);
  boxes["CB_DrSchlResDurchm"] = "mm";
  EXPECT_EQ(Detect(), kMixed);
  // A typed unit text that is not imperial counts as metric.
  for (auto& [box, unit] : boxes) unit = "furlong";
  EXPECT_EQ(Detect(), kMetric);
}

TEST_F(UnitSystemSwitch, ImperialConvertsEveryBoxAndItsNumber)
{
  fields["Ed_EvakInputVol"] = "10";
  boxes["CB_EvakInputVol"] = "l";
  fields["Ed_KraftInputDruck"] = "-2";  // beyond the bar threshold: passes unconverted
  fields["Ed_DrSchlInputVerm"] = "1000";
  boxes["CB_DrSchlInputVerm"] = "m³/h";
  fields["Ed_SchlInputLng"] = "2";
  Switch(kImperial, kMetric);

  EXPECT_EQ(Detect(), kImperial);
  // Examples of the numbers: 10 l become 2,642 gal, 2 m become 78,74 in, and -0,6 bar become
  // -17,718 inHg, which the page with one decimal shows as -17,7.
  const struct {
    const char* field;
    const char* text;
  } expected[] = {
      {"Ed_EvakInputVak", "-17,7"},       // 1 decimal on the evacuation-time page
      {"Ed_DurchInputDruck", "-17,718"},  // 3 decimals on the cup-diameter page
      {"Ed_EvakInputVol", "2,642"},      {"Ed_KraftInputDruck", "-2"}, {"Ed_AnzInputSize", "0"},  // empty reads as 0
      {"Ed_DrSchlInputVerm", "583,363"},  // the finer m³/h factor (583,362 elsewhere)
      {"Ed_SchlInputLng", "78,74"},       // the vacuum-hose length goes to inches
      {"Ed_DurchInputBesch", "3,281"},   {"Ed_EvakInputVerm", "0"},
  };
  for (const auto& e : expected) EXPECT_EQ(fields.at(e.field), e.text) << e.field;
  // Both length boxes started at "m", so the target unit depends on the box and not on the old
  // unit alone.
  EXPECT_EQ(boxes.at("CB_SchlInputLng"), "in");
  EXPECT_EQ(boxes.at("CB_DrSchlInputLng"), "ft");
  EXPECT_EQ(boxes.at("CB_DurchResHorzFl"), "in²");
}

TEST_F(UnitSystemSwitch, MetricAndBackAgain)
{
  Switch(kImperial, kMetric);
  // The code now has to say imperial; with metric still passed in, the plan would be empty and
  // nothing would switch back.
  Switch(kMetric, kImperial);
  EXPECT_EQ(Detect(), kMetric);
  // The field held -17,7 in between, a little less than the -17,718 that -0,6 bar really gives.
  // The start text returns only because the result is rounded again on the way back.
  EXPECT_EQ(fields.at("Ed_EvakInputVak"), "-0,6");
  EXPECT_EQ(fields.at("Ed_DurchInputDruck"), "-0,6");
  EXPECT_EQ(fields.at("Ed_DurchInputBesch"), "1");
  EXPECT_EQ(boxes.at("CB_SchlInputLng"), "m");
  EXPECT_EQ(boxes.at("CB_EvakInputVol"), "cm³");
  EXPECT_EQ(boxes.at("CB_DurchResVertFl"), "mm²");
}

TEST_F(UnitSystemSwitch, UnitsNoRowNamesStay)
{
  boxes["CB_EvakInputDruck"] = "mbar";
  boxes["CB_EvakInputVol"] = "l";
  boxes["CB_EvakInputVerm"] = "CFM";
  fields["Ed_EvakInputVerm"] = "10";
  // "mbar" and "l" are metric already, so they stay although they are not the defaults. Only the
  // CFM box is left to change, and its 10 becomes 285,7 l/min.
  const std::vector<UnitSwitchEdit> edits = Plan(kMetric, kMixed);
  ASSERT_EQ(edits.size(), 1u);
  EXPECT_EQ(edits[0].unitBox, "CB_EvakInputVerm");
  EXPECT_EQ(edits[0].newUnit, "l/min");
  EXPECT_EQ(edits[0].field, "Ed_EvakInputVerm");
  EXPECT_EQ(edits[0].newFieldText, "285,7");
}

TEST_F(UnitSystemSwitch, NothingHappensWhenTheCodeAlreadyNamesTheTarget)
{
  EXPECT_TRUE(Plan(kImperial, kImperial).empty());  // although every box is metric
  EXPECT_TRUE(Plan(kMetric, kMetric).empty());
  // Mixed can be detected but not switched to: as a target it gives no edits.
  EXPECT_TRUE(Plan(kMixed, kMetric).empty());
}

TEST_F(UnitSystemSwitch, ResultBoxesSwitchWithoutAField)
{
  const std::vector<UnitSwitchEdit> edits = Plan(kImperial, kMetric);
  std::map<std::string, UnitSwitchEdit, std::less<>> byBox;
  // A failed emplace would mean two edits for one box, where the later would overwrite the
  // earlier. With the count below, each of the 36 boxes is shown to get exactly one edit.
  for (const UnitSwitchEdit& edit : edits) EXPECT_TRUE(byBox.emplace(edit.unitBox, edit).second) << edit.unitBox;
  EXPECT_EQ(byBox.size(), 36u);
  for (const char* box : {"CB_KraftRes1", "CB_HaltRes3", "CB_SVResUnit", "CB_SchlResultDurch", "CB_DurchResHorzD",
                          "CB_DurchResVertD", "CB_DurchResHorzFl", "CB_SchlVertResDurch", "CB_DrSchlResDurchm"}) {
    // The empty field name tells the one who applies the edit to change the unit only.
    EXPECT_EQ(byBox.at(box).field, "") << box;
    EXPECT_EQ(byBox.at(box).newFieldText, "") << box;
  }
  EXPECT_EQ(byBox.at("CB_HaltRes2").newUnit, "lbf");
  EXPECT_EQ(byBox.at("CB_SVResUnit").newUnit, "CFM");
}

TEST_F(UnitSystemSwitch, SizeBoxesFollowWhatTheyList)
{
  // These boxes list lengths as well as areas, and the kind is kept: mm² goes to in², not to in.
  // 1000 mm² become 1,55 in², and 1 in² becomes 645,161 mm² on the way back.
  boxes["CB_KraftInputSize"] = "mm²";
  fields["Ed_KraftInputFl"] = "1000";
  boxes["CB_AnzInputSize"] = "in²";
  fields["Ed_AnzInputSize"] = "1";
  Switch(kImperial, kMixed);
  EXPECT_EQ(boxes.at("CB_KraftInputSize"), "in²");
  EXPECT_EQ(fields.at("Ed_KraftInputFl"), "1,55");
  EXPECT_EQ(boxes.at("CB_AnzInputSize"), "in²");  // already imperial
  EXPECT_EQ(fields.at("Ed_AnzInputSize"), "1");
  Switch(kMetric, kImperial);
  EXPECT_EQ(boxes.at("CB_AnzInputSize"), "mm²");
  EXPECT_EQ(fields.at("Ed_AnzInputSize"), "645,161");
}

TEST_F(UnitSystemSwitch, DefaultEntriesOfTheSystems)
{
  // The 29 boxes are the 36 of the calculator less the seven checked at the end of this test,
  // which have no default entry.
  EXPECT_EQ(DefaultUnitBoxes().size(), 29u);
  const struct {
    const char* box;
    std::int32_t imperialIndex;
  } cases[] = {
      {"CB_HaltInputMasse", 2}, {"CB_SVInputVak", 2},   {"CB_AnzInputBesch", 1}, {"CB_SchlResultDurch", 1},
      {"CB_KraftInputSize", 1}, {"CB_AnzInputSize", 1}, {"CB_SVResUnit", 2},     {"CB_SVInputVol", 3},
      {"CB_KraftRes2", 1},      {"CB_SchlInputLng", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultUnitIndex(c.box, kImperial), c.imperialIndex) << c.box;
    EXPECT_EQ(DefaultUnitIndex(c.box, kMetric), 0) << c.box;
    // Index 0 is a real entry, the metric one, so "no default" has to be nullopt. A caller must
    // not treat the two alike.
    EXPECT_EQ(DefaultUnitIndex(c.box, kMixed), std::nullopt) << c.box;
  }
  for (const char* kept : {"CB_SchlVertInputDurch", "CB_SchlVertResDurch", "CB_DrSchlInputVerm", "CB_DrSchlInputBar1",
                           "CB_DrSchlInputBar2", "CB_DrSchlInputLng", "CB_DrSchlResDurchm"})
    EXPECT_EQ(DefaultUnitIndex(kept, kImperial), std::nullopt) << kept;
}

}  // namespace
