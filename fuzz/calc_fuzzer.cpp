// Fuzzed texts in the input fields of the unit converter and of the nine
// calculation pages (run as the window runs them, from their descriptions),
// with units picked from each box's list (now and then a fuzzed unit text too). Every outcome must be "---" with an
// empty tooltip or a number text; a result field never shows "NAN" or "INF".
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "converter/UnitCatalogue.h"
#include "converter/UnitConversion.h"
#include "converter/UnitSelection.h"
#include "numbers/NumberRules.h"
#include "vacuum/PageDescriptions.h"

namespace {

using namespace fenwold;

class Page {
 public:
  explicit Page(FuzzedDataProvider& data) : data_(data) {}
  std::string text() { return data_.ConsumeRandomLengthString(64); }
  std::string unit(std::span<const std::string_view> units)
  {
    const std::size_t pick = data_.ConsumeIntegralInRange<std::size_t>(0, units.size());
    if (pick == units.size()) return text();  // a unit the box never holds
    return std::string(units[pick]);
  }
  std::int32_t decimals() { return data_.ConsumeIntegralInRange<std::int32_t>(1, 9); }

 private:
  FuzzedDataProvider& data_;
};

void check(const ResultField& field, const char* what)
{
  const bool noResult = field.text == "---";
  if (noResult && !field.tooltip.empty()) {
    std::fprintf(stderr, "calc fuzzer: %s shows --- with a tooltip\n", what);
    std::abort();
  }
  for (const std::string& text : {field.text, field.tooltip}) {
    if (text.find("NAN") != std::string::npos || text.find("INF") != std::string::npos) {
      std::fprintf(stderr, "calc fuzzer: %s shows [%s]\n", what, text.c_str());
      std::abort();
    }
  }
}

void checkOptional(const std::optional<std::string>& text, const char* what)
{
  if (text) check({*text, ""}, what);
}

void convert(FuzzedDataProvider& data, Page& page)
{
  const int language = data.ConsumeIntegralInRange<int>(1, kLanguageCount);
  const int category = data.PickValueInArray(kRealCategories);
  const int units = UnitCount(category);
  AktCBEintraegeDType selection;
  ChooseCategory(selection, CategoryName(category, language), language);
  SelectStartUnit(selection, UnitName(category, data.ConsumeIntegralInRange<int>(1, units), language), language);
  SelectTargetUnit(selection, UnitName(category, data.ConsumeIntegralInRange<int>(1, units), language), language);
  const std::string value = page.text();
  const std::string pressure = page.text();
  const std::int32_t decimals = page.decimals();
  const ConversionUpdate there = ConvertStartToTarget(value, selection, pressure, decimals);
  checkOptional(there.outputText, "converted value");
  checkOptional(there.outputTooltip, "converted tooltip");
  const ConversionUpdate back = ConvertTargetToStart(value, selection, pressure, decimals);
  checkOptional(back.outputText, "converted back value");
  ReferencePressureChanged(true, pressure);
}

// A page of the calculator from its description: every input field fuzzed,
// every unit box showing one of its entries (or, now and then, anything).
void calculate(int which, Page& p, FuzzedDataProvider& data)
{
  const calc::PageDescription& page = calc::kPages[static_cast<std::size_t>(which)];
  calc::PageTexts texts;
  auto unit = [&p, &data](calc::Quantity quantity) {
    const auto units = calc::UnitsOf(quantity);
    if (quantity == calc::Quantity::CupSize && data.ConsumeBool()) return p.unit(kAreaUnits);
    return p.unit(units);
  };
  for (std::size_t i = 0; i < page.inputs.size(); ++i) {
    texts.inputText[i] = p.text();
    if (!page.inputs[i].unitBox.empty()) texts.inputUnit[i] = unit(page.inputs[i].quantity);
  }
  for (std::size_t i = 0; i < page.results.size(); ++i)
    if (!page.results[i].unitBox.empty()) texts.resultUnit[i] = unit(page.results[i].quantity);
  texts.direction = data.ConsumeBool() ? SchlVertDirection::MainToBranch : SchlVertDirection::BranchToMain;
  const calc::PageOutcome outcome = calc::RunPage(page.id, texts, p.decimals());
  if (outcome.stopped) return;
  for (std::size_t i = 0; i < page.results.size(); ++i) check(outcome.results[i], page.name.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  FuzzedDataProvider provider(data, size);
  SetSystemDecimalSeparator(provider.ConsumeBool() ? "." : ",");
  const int which = provider.ConsumeIntegralInRange<int>(0, calc::kPageCount);
  Page page(provider);
  if (which == calc::kPageCount)
    convert(provider, page);
  else
    calculate(which, page, provider);
  SetSystemDecimalSeparator(",");
  return 0;
}
