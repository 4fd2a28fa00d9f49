/*
 * Checks the page tables while compiling, then supplies a page's starting units, converts field
 * texts when a unit changes and runs a page's calculation. The static_asserts carry the rules that
 * the functions below rely on when they index fixed arrays by row position without a range check.
 * RunPage picks the calculation by page number and hands it to Run, which copies the PageTexts
 * into the page's own type and its outcome back into a PageOutcome. Nothing here keeps state
 * between calls: the results come from the arguments and the constant rows of kPages.
 */
#include "vacuum/PageDescriptions.h"

#include <algorithm>
#include <tuple>

#include "numbers/NumberRules.h"
#include "texts/LanguageUnit.h"
#include "vacuum/CalcAnz.h"
#include "vacuum/CalcDrSchl.h"
#include "vacuum/CalcDurch.h"
#include "vacuum/CalcEvak.h"
#include "vacuum/CalcHalt.h"
#include "vacuum/CalcKraft.h"
#include "vacuum/CalcSV.h"
#include "vacuum/CalcSchl.h"
#include "vacuum/CalcSchlVert.h"
#include "vacuum/SizeUnitSwitch.h"

namespace fenwold::calc {

namespace {

// The language table names every calculation once: its list of calculation
// names (CalcTypeName, CalcTypeOrder) is as long as the list of pages.
static_assert(CalcTypeCount == kPageCount, "one calculation name per page");
// CalcTypeOrder is not called here: decltype takes its return type alone, and the tuple size of
// that is the array's length.
static_assert(std::tuple_size_v<decltype(CalcTypeOrder(1))> == kPageCount, "one calculation name per page");
// A settings file names the calculation shown by its number.
static_assert(kSettingsCalculationCount == kPageCount, "a settings file can name every page");

// Every page's validity positions name each place of its code once.
constexpr bool ValidityPositionsArePermutations()
{
  // With n rows, n different values below n must be a permutation. The evacuation page has 1, 2, 0
  // and passes; 1, 1, 0 would fail at the second row and 1, 2, 3 at the third.
  for (const PageDescription& page : kPages) {
    std::array<bool, kMaxInputs> seen{};
    for (const InputRow& row : page.inputs) {
      // A negative position turns into a huge unsigned number here, so the one range test below
      // refuses it as well.
      const auto pos = static_cast<std::size_t>(row.validityPosition);
      if (pos >= page.inputs.size() || seen[pos]) return false;
      seen[pos] = true;
    }
  }
  return true;
}
static_assert(ValidityPositionsArePermutations());

// PageTexts and PageOutcome have fixed arrays of kMaxInputs and kMaxResults places, which are
// indexed by row. A page with more rows would write past them, so the limits must grow before such
// a row can be added.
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
    // Compares the filled places only. The evacuation page fills 4 of the 10, and the empty names
    // after them would otherwise count as duplicates of each other.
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
  // Without a box both the quantity and the imperial index must be absent. With one, index 0 is
  // refused, that entry being the one DefaultUnits picks, and an index of 2 needs a list of at
  // least three units. A cup size is tested against the diameters, since UnitsOf returns those for
  // it.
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
  // SettingsListBoxes writes names by slot: a slot used twice would lose the first box's name, and
  // an unused one would stay without a name. A slot outside the array stops the compilation, as a
  // constant expression may not index out of bounds.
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

// A page's calculation run on texts held by row position.
template <class In, class Out>
PageOutcome Run(calc::Outcome<In, Out> (*calculate)(const calc::Texts<In, Out>&, std::int32_t), const PageTexts& t,
                std::int32_t decimals)
{
  // The destination arrays set how many places are copied, so a page with three inputs takes the
  // first three of the six texts and ignores the rest.
  calc::Texts<In, Out> texts;
  std::copy_n(t.inputText.begin(), texts.text.size(), texts.text.begin());
  std::copy_n(t.inputUnit.begin(), texts.unit.size(), texts.unit.begin());
  std::copy_n(t.resultUnit.begin(), texts.resultUnit.size(), texts.resultUnit.begin());
  texts.direction = t.direction;
  const calc::Outcome<In, Out> outcome = calculate(texts, decimals);

  PageOutcome out;
  out.stopped = outcome.stopped;
  // The validity flags are all still false here and the results untouched, so a caller must look
  // at stopped before reading either.
  if (out.stopped) return out;
  // Places after the page's last row keep their starting false, which says nothing about an input;
  // readers have to stop at the page's own row count.
  std::copy(outcome.valid.begin(), outcome.valid.end(), out.valid.begin());
  std::copy(outcome.results.begin(), outcome.results.end(), out.results.begin());
  out.generator = outcome.generator;
  return out;
}

}  // namespace

PageTexts DefaultUnits(PageId id)
{
  // The field texts stay empty and the direction keeps its default; the caller fills in the
  // numbers.
  PageTexts texts;
  const PageDescription& page = Page(id);
  // Testing for a box first keeps Quantity::None, whose list is empty, away from the [0]:
  // UnitBoxesAreConsistent guarantees that a row with a box has a quantity.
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
    // The three kinds of length have unit lists of their own but share one conversion.
    case Quantity::SmallLength:
    case Quantity::VacuumHoseLength:
    case Quantity::AirHoseLength:
      return ConvertLengthText(oldUnit, newUnit, text, decimals);
    case Quantity::CupSize:
      return ConvertCupSizeText(sizeChoice, oldUnit, newUnit, text, decimals);
    // Forces keep their number, because their result boxes are marked Recalculate and get a new
    // one from another run of the page.
    case Quantity::Force:
    case Quantity::None:
      break;
  }
  return std::string(text);
}

std::string ConvertResultText(Quantity quantity, std::string_view oldUnit, std::string_view newUnit,
                              std::string_view text, std::int32_t decimals)
{
  if (!IsValidFloatText(text)) return std::string(text);
  // The size choice can be empty because no result row has the quantity CupSize, the one case that
  // reads it.
  return ConvertQuantityText(quantity, {}, oldUnit, newUnit, text, decimals);
}

PageOutcome RunPage(PageId id, const PageTexts& texts, std::int32_t decimals)
{
  switch (id) {
    case PageId::Evak:
      return Run(&CalcEvak, texts, decimals);
    case PageId::Durch:
      return Run(&CalcDurch, texts, decimals);
    case PageId::Kraft:
      return Run(&CalcKraft, texts, decimals);
    case PageId::SV:
      return Run(&CalcSV, texts, decimals);
    case PageId::Schl:
      return Run(&CalcSchl, texts, decimals);
    case PageId::Anz:
      return Run(&CalcAnz, texts, decimals);
    case PageId::Halt:
      return Run(&CalcHalt, texts, decimals);
    case PageId::SchlVert:
      return Run(&CalcSchlVert, texts, decimals);
    case PageId::DrSchl:
      return Run(&CalcDrSchl, texts, decimals);
  }
  // Reached when a number outside 1 to 9 was cast to a PageId. The caller sees the same outcome as
  // for a blank input and leaves the page as it is.
  PageOutcome unknown;
  unknown.stopped = true;
  return unknown;
}

}  // namespace fenwold::calc
