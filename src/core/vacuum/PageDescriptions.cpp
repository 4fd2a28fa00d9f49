#include "vacuum/PageDescriptions.h"

#include "vacuum/CalcAnz.h"
#include "vacuum/CalcDrSchl.h"
#include "vacuum/CalcDurch.h"
#include "vacuum/CalcEvak.h"
#include "vacuum/CalcHalt.h"
#include "vacuum/CalcKraft.h"
#include "vacuum/CalcSV.h"
#include "vacuum/CalcSchl.h"
#include "vacuum/SizeUnitSwitch.h"

namespace fenwold::calc {

namespace {

// Every page's validity positions name each place of its code once.
constexpr bool ValidityPositionsArePermutations()
{
  for (const PageDescription& page : kPages) {
    std::array<bool, kMaxInputs> seen{};
    for (const InputRow& row : page.inputs) {
      const auto pos = static_cast<std::size_t>(row.validityPosition);
      if (pos >= page.inputs.size() || seen[pos]) return false;
      seen[pos] = true;
    }
  }
  return true;
}
static_assert(ValidityPositionsArePermutations());

constexpr bool RowsFitTheirLimits()
{
  for (const PageDescription& page : kPages)
    if (page.inputs.size() > kMaxInputs || page.results.size() > kMaxResults) return false;
  return true;
}
static_assert(RowsFitTheirLimits());

// A name says which input or result it is: no two rows of a page share one.
constexpr bool NamesAreUniqueWithinAPage()
{
  for (const PageDescription& page : kPages) {
    std::array<std::string_view, kMaxInputs + kMaxResults> names{};
    std::size_t count = 0;
    for (const InputRow& row : page.inputs) names[count++] = row.name;
    for (const ResultRow& row : page.results) names[count++] = row.name;
    for (std::size_t i = 0; i < count; ++i)
      for (std::size_t j = i + 1; j < count; ++j)
        if (names[i] == names[j]) return false;
  }
  return true;
}
static_assert(NamesAreUniqueWithinAPage());

// A unit box has a quantity, and a box's imperial default is one of its units.
constexpr bool UnitBoxesAreConsistent()
{
  auto check = [](std::string_view box, Quantity quantity, std::int32_t imperial) {
    if (box.empty()) return quantity == Quantity::None && imperial == kNoImperial;
    if (quantity == Quantity::None) return false;
    return imperial == kNoImperial || (imperial > 0 && imperial < static_cast<std::int32_t>(UnitsOf(quantity).size()));
  };
  for (const PageDescription& page : kPages) {
    for (const InputRow& row : page.inputs)
      if (!check(row.unitBox, row.quantity, row.imperialIndex)) return false;
    for (const ResultRow& row : page.results)
      if (!check(row.unitBox, row.quantity, row.imperialIndex)) return false;
  }
  return true;
}
static_assert(UnitBoxesAreConsistent());

// Every slot of the settings units line is taken by exactly one box.
constexpr bool EverySettingsSlotFilledOnce()
{
  std::array<int, kSettingsListBoxCount> uses{};
  auto use = [&uses](std::int32_t slot) {
    if (slot != kNoSlot) ++uses[static_cast<std::size_t>(slot)];
  };
  for (const PageDescription& page : kPages) {
    for (const InputRow& row : page.inputs) {
      use(row.settingsSlot);
      use(row.sizeChoiceSlot);
    }
    for (const ResultRow& row : page.results) use(row.settingsSlot);
  }
  for (int n : uses)
    if (n != 1) return false;
  return true;
}
static_assert(EverySettingsSlotFilledOnce());

std::size_t Index(auto e)
{
  return static_cast<std::size_t>(e);
}

// The page's validity code spread over its input rows.
void TakeStatus(PageId id, const CalcStatus& status, PageOutcome& out)
{
  out.stopped = status.stopped;
  if (status.stopped) return;
  const auto rows = Page(id).inputs;
  out.marked = status.code.size() == rows.size();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto pos = static_cast<std::size_t>(rows[i].validityPosition);
    out.valid[i] = pos < status.code.size() && status.code[pos] == '0';
  }
}

}  // namespace

PageTexts DefaultUnits(PageId id)
{
  PageTexts texts;
  const PageDescription& page = Page(id);
  for (std::size_t i = 0; i < page.inputs.size(); ++i)
    if (!page.inputs[i].unitBox.empty()) texts.inputUnit[i] = UnitsOf(page.inputs[i].quantity)[0];
  for (std::size_t i = 0; i < page.results.size(); ++i)
    if (!page.results[i].unitBox.empty()) texts.resultUnit[i] = UnitsOf(page.results[i].quantity)[0];
  return texts;
}

std::string ConvertQuantityText(Quantity quantity, std::string_view sizeChoice, std::string_view oldUnit,
                                std::string_view newUnit, std::string_view text, std::int32_t decimals)
{
  switch (quantity) {
    case Quantity::Mass:
      return ConvertMassText(oldUnit, newUnit, text, decimals);
    case Quantity::Pressure:
      return ConvertPressureText(oldUnit, newUnit, text, decimals);
    case Quantity::Accel:
      return ConvertAccelText(oldUnit, newUnit, text, decimals);
    case Quantity::Flow:
      return ConvertFlowText(oldUnit, newUnit, text, decimals);
    case Quantity::Volume:
      return ConvertVolumeText(oldUnit, newUnit, text, decimals);
    case Quantity::Area:
      return ConvertAreaText(oldUnit, newUnit, text, decimals);
    case Quantity::SmallLength:
    case Quantity::VacuumHoseLength:
    case Quantity::AirHoseLength:
      return ConvertLengthText(oldUnit, newUnit, text, decimals);
    case Quantity::CupSize:
      return ConvertCupSizeText(sizeChoice, oldUnit, newUnit, text, decimals);
    case Quantity::Force:
    case Quantity::None:
      break;
  }
  return std::string(text);
}

PageOutcome RunPage(PageId id, const PageTexts& t, std::int32_t decimals)
{
  PageOutcome out;
  const auto& in = t.inputText;
  const auto& unit = t.inputUnit;
  const auto& res = t.resultUnit;
  switch (id) {
    case PageId::Evak: {
      using enum EvakIn;
      const EvakResults r = CalcEvak({in[Index(Flow)], unit[Index(Flow)], in[Index(Volume)], unit[Index(Volume)],
                                      in[Index(Vacuum)], unit[Index(Vacuum)]},
                                     decimals);
      TakeStatus(id, r.status, out);
      out.results[Index(EvakOut::Time)] = r.Ed_EvakResult;
      break;
    }
    case PageId::Durch: {
      using enum DurchIn;
      const DurchResults r =
          CalcDurch({in[Index(Mass)], unit[Index(Mass)], in[Index(Safety)], in[Index(Cups)], in[Index(Friction)],
                     in[Index(Vacuum)], unit[Index(Vacuum)], in[Index(Acceleration)], unit[Index(Acceleration)],
                     res[Index(DurchOut::HorizontalDiameter)]},
                    decimals);
      TakeStatus(id, r.status, out);
      out.results[Index(DurchOut::HorizontalDiameter)] = r.Ed_DurchResHorzD;
      out.results[Index(DurchOut::HorizontalArea)] = r.Ed_DurchResHorzFl;
      out.results[Index(DurchOut::VerticalDiameter)] = r.Ed_DurchResVertD;
      out.results[Index(DurchOut::VerticalArea)] = r.Ed_DurchResVertFl;
      break;
    }
    case PageId::Kraft: {
      using enum KraftIn;
      const KraftResults r =
          CalcKraft({in[Index(Size)], unit[Index(Size)], in[Index(Friction)], in[Index(Vacuum)], unit[Index(Vacuum)],
                     res[Index(KraftOut::Horizontal)], res[Index(KraftOut::Vertical)]},
                    decimals);
      TakeStatus(id, r.status, out);
      out.results[Index(KraftOut::Horizontal)] = r.Ed_KraftResHorz;
      out.results[Index(KraftOut::Vertical)] = r.Ed_KraftResVert;
      break;
    }
    case PageId::SV: {
      using enum SVIn;
      const SVResults r = CalcSV({in[Index(Time)], in[Index(Volume)], unit[Index(Volume)], in[Index(Vacuum)],
                                  unit[Index(Vacuum)], res[Index(SVOut::Capacity)]},
                                 decimals);
      TakeStatus(id, r.status, out);
      out.results[Index(SVOut::Capacity)] = r.Ed_SVResult;
      break;
    }
    case PageId::Schl: {
      using enum SchlIn;
      const SchlResults r = CalcSchl({in[Index(Length)], unit[Index(Length)], in[Index(Flow)], unit[Index(Flow)],
                                      in[Index(Velocity)], res[Index(SchlOut::Diameter)]},
                                     decimals);
      TakeStatus(id, r.status, out);
      out.results[Index(SchlOut::Diameter)] = r.Ed_SchlResult;
      if (r.CB_VakErzeuger) out.generator = static_cast<std::int32_t>(*r.CB_VakErzeuger);
      break;
    }
    case PageId::Anz: {
      using enum AnzIn;
      const AnzResults r = CalcAnz({in[Index(Mass)], unit[Index(Mass)], in[Index(Safety)], in[Index(Size)],
                                    unit[Index(Size)], in[Index(Friction)], in[Index(Vacuum)], unit[Index(Vacuum)],
                                    in[Index(Acceleration)], unit[Index(Acceleration)]});
      TakeStatus(id, r.status, out);
      out.results[Index(AnzOut::Horizontal)] = r.Ed_AnzResHorz;
      out.results[Index(AnzOut::Vertical)] = r.Ed_AnzResVert;
      break;
    }
    case PageId::Halt: {
      using enum HaltIn;
      const HaltResults r = CalcHalt(
          {in[Index(Mass)], unit[Index(Mass)], in[Index(Acceleration)], unit[Index(Acceleration)], in[Index(Friction)],
           in[Index(Safety)], res[Index(HaltOut::Case1)], res[Index(HaltOut::Case2)], res[Index(HaltOut::Case3)]},
          decimals);
      TakeStatus(id, r.status, out);
      out.results[Index(HaltOut::Case1)] = r.Ed_HaltRes1;
      out.results[Index(HaltOut::Case2)] = r.Ed_HaltRes2;
      out.results[Index(HaltOut::Case3)] = r.Ed_HaltRes3;
      break;
    }
    case PageId::SchlVert: {
      using enum SchlVertIn;
      const SchlVertResults r = CalcSchlVert({in[Index(Diameter)], unit[Index(Diameter)], in[Index(Count)],
                                              res[Index(SchlVertOut::Diameter)], t.direction},
                                             decimals);
      TakeStatus(id, r.status, out);
      out.results[Index(SchlVertOut::Diameter)] = r.Ed_SchlVertResDurch;
      break;
    }
    case PageId::DrSchl: {
      using enum DrSchlIn;
      const DrSchlResults r =
          CalcDrSchl({in[Index(Flow)], unit[Index(Flow)], in[Index(RequiredPressure)], unit[Index(RequiredPressure)],
                      in[Index(SystemPressure)], unit[Index(SystemPressure)], in[Index(Length)], unit[Index(Length)],
                      res[Index(DrSchlOut::Diameter)]});
      TakeStatus(id, r.status, out);
      out.results[Index(DrSchlOut::Diameter)] = r.Ed_DrSchlResDurchm;
      break;
    }
  }
  return out;
}

}  // namespace fenwold::calc
