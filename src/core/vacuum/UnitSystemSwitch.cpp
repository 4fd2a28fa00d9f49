/*
 * Works out unit-system answers as plain values and changes no control itself: texts come in
 * through the reader callbacks and results go back to the caller. PlanUnitSystemSwitch joins the
 * step table with the current box texts, takes converted numbers from SwitchedFieldText and adds
 * the follower boxes. No state is kept between calls.
 */
#include "vacuum/UnitSystemSwitch.h"

#include "numbers/NumberRules.h"

namespace fenwold {

CalcUnitSystem UnitSystemOfBoxes(const RowTextReader& unitBoxText)
{
  std::size_t imperial = 0;
  for (const calc::BoxRow& box : calc::kUnitBoxRows)
    if (IsImperialUnit(unitBoxText(box))) ++imperial;
  if (imperial == 0) return CalcUnitSystem::Metric;
  if (imperial == calc::kUnitBoxRows.size()) return CalcUnitSystem::Imperial;
  return CalcUnitSystem::Mixed;
}

std::optional<std::int32_t> DefaultUnitIndex(std::string_view unitBox, CalcUnitSystem system)
{
  if (system == CalcUnitSystem::Mixed) return std::nullopt;
  for (const DefaultUnitBox& box : DefaultUnitBoxes())
    if (box.unitBox == unitBox) return system == CalcUnitSystem::Metric ? 0 : box.imperialIndex;
  return std::nullopt;
}

std::string SwitchedFieldText(const UnitSwitchStep& step, std::string_view oldText)
{
  const double value = TextToFloat(oldText);
  return ResultText(step.decimals, step.convert ? step.convert(value) : value);
}

std::vector<UnitSwitchEdit> PlanUnitSystemSwitch(CalcUnitSystem target, CalcUnitSystem currentCode,
                                                 const RowTextReader& unitBoxText, const RowTextReader& fieldText)
{
  std::vector<UnitSwitchEdit> edits;
  // The test looks at the code, not the boxes. A Mixed code with a Metric target goes on, and
  // boxes that are already metric then match no step.
  if (target == CalcUnitSystem::Mixed || target == currentCode) return edits;
  // The units a box is tried with all belong to the other system, and each
  // box has a step only once per unit, so a box matches at most one step.
  for (const UnitSwitchStep& step : UnitSwitchSteps()) {
    if (step.target != target) continue;
    // Dereferenced without a test because the table file checks at compile time that each unit box
    // name has a row.
    const calc::BoxRow row = *calc::RowOfUnitBox(step.unitBox);
    if (unitBoxText(row) != step.from) continue;
    UnitSwitchEdit edit{row, std::string(step.unitBox), std::string(step.to), std::string(step.field), {}};
    if (!step.field.empty()) edit.newFieldText = SwitchedFieldText(step, fieldText(row));
    edits.push_back(std::move(edit));
    // Followers are reached only once their leader has matched, and their own current text is not
    // read.
    for (const UnitSwitchFollower& follower : UnitSwitchFollowers()) {
      if (follower.leader != step.unitBox) continue;
      const std::string_view unit = target == CalcUnitSystem::Metric ? follower.metricUnit : follower.imperialUnit;
      edits.push_back(
          {*calc::RowOfUnitBox(follower.unitBox), std::string(follower.unitBox), std::string(unit), {}, {}});
    }
  }
  return edits;
}

}  // namespace fenwold
