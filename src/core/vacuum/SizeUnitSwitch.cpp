/*
 * Computes the unit and number texts that follow from a change of size kind or unit. Nothing is
 * remembered here: results are built from the arguments and returned, so the caller has to pass
 * the unit in which each text is currently written. Converted numbers are read from the field
 * text, so digits dropped by earlier formatting do not come back.
 */
#include "vacuum/SizeUnitSwitch.h"

#include "numbers/NumberRules.h"
#include "vacuum/UnitConversions.h"

namespace fenwold {
namespace {

using TextConversion = std::string (*)(std::string_view, std::string_view, std::string_view, std::int32_t);

// The member pointer lets one loop reach the same box in the remembered units, the texts and the
// result.
struct DurchResultSlot {
  DurchResultBox box;
  std::string DurchResultBoxes::*member;
  bool isDiameter;
};

// Each enumerator needs a row, since a box without one would come back with empty unit and text.
constexpr DurchResultSlot kDurchResultSlots[] = {
    {DurchResultBox::HorzD, &DurchResultBoxes::HorzD, true},
    {DurchResultBox::VertD, &DurchResultBoxes::VertD, true},
    {DurchResultBox::HorzFl, &DurchResultBoxes::HorzFl, false},
    {DurchResultBox::VertFl, &DurchResultBoxes::VertFl, false},
};

}  // namespace

SizeSwitchResult SwitchDiameterOrArea(std::string_view choice, std::string_view fieldText, std::int32_t decimals)
{
  const double value = TextToFloat(fieldText);
  // The choice is the new quantity while the text still holds the old one, so "Ø" reads the text
  // as an area: 78.5398 becomes 10.
  if (choice == kDiameterChoice) return {kSmallLengthUnits, ResultText(decimals, DiameterFromArea(value))};
  return {kAreaUnits, ResultText(decimals, AreaFromDiameter(value))};
}

std::string ConvertCupSizeText(std::string_view choice, std::string_view oldUnit, std::string_view newUnit,
                               std::string_view value, std::int32_t decimals)
{
  if (choice == kDiameterChoice) return ConvertLengthText(oldUnit, newUnit, value, decimals);
  return ConvertAreaText(oldUnit, newUnit, value, decimals);
}

DurchResultUnitChange ChangeDurchResultUnit(DurchResultBox changed, std::string_view newUnit,
                                            const DurchResultBoxes& rememberedUnits, const DurchResultBoxes& texts,
                                            std::int32_t decimals)
{
  bool metric = false;
  for (const DurchResultSlot& slot : kDurchResultSlots)
    if (slot.box == changed) metric = newUnit == (slot.isDiameter ? kSmallLengthUnits[0] : kAreaUnits[0]);
  // Both unit arrays list metric first. Picking "in²" for HorzFl gives 1, so both diameters take
  // "in" and VertFl takes "in²".
  const int entry = metric ? 0 : 1;

  DurchResultUnitChange out;
  for (const DurchResultSlot& slot : kDurchResultSlots) {
    std::string& unit = out.units.*slot.member;
    if (slot.box == changed) {
      unit = std::string(newUnit);
    } else {
      unit = std::string(slot.isDiameter ? kSmallLengthUnits[entry] : kAreaUnits[entry]);
    }
    const TextConversion convert = slot.isDiameter ? ConvertLengthText : ConvertAreaText;
    // A box already in the chosen system has equal old and new units, so its text is kept without
    // reformatting.
    out.texts.*slot.member = convert(rememberedUnits.*slot.member, unit, texts.*slot.member, decimals);
  }
  return out;
}

}  // namespace fenwold
