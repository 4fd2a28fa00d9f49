// Fuzzed texts in the input fields of the unit converter and of the nine
// calculation pages, with units picked from each box's list (now and then a
// fuzzed unit text too). Every outcome must be "---" with an empty tooltip or
// a number text; a result field never shows "NAN" or "INF".
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "converter/UnitCatalogue.h"
#include "converter/UnitConversion.h"
#include "converter/UnitSelection.h"
#include "numbers/NumberRules.h"
#include "vacuum/CalcAnz.h"
#include "vacuum/CalcDrSchl.h"
#include "vacuum/CalcDurch.h"
#include "vacuum/CalcEvak.h"
#include "vacuum/CalcHalt.h"
#include "vacuum/CalcKraft.h"
#include "vacuum/CalcSV.h"
#include "vacuum/CalcSchl.h"
#include "vacuum/CalcSchlVert.h"

namespace {

using namespace fenwold;

using Units = std::initializer_list<const char*>;
const Units kFlow{"l/min", "m³/h", "CFM"};
const Units kVolume{"cm³", "l", "m³", "gal"};
const Units kPressure{"bar", "mbar", "inHg", "inH2O"};
const Units kMass{"kg", "g", "lbs"};
const Units kAccel{"m/s²", "ft/s²"};
const Units kSize{"mm", "in", "mm²", "in²"};
const Units kDiameter{"mm", "in"};
const Units kForce{"N", "lbf"};
const Units kHoseLength{"m", "mm", "ft", "in"};
const Units kAirHoseLength{"m", "ft"};

class Page {
 public:
  explicit Page(FuzzedDataProvider& data) : data_(data) {}
  std::string text() { return data_.ConsumeRandomLengthString(64); }
  std::string unit(Units units)
  {
    const std::size_t pick = data_.ConsumeIntegralInRange<std::size_t>(0, units.size());
    if (pick == units.size()) return text();  // a unit the box never holds
    return units.begin()[pick];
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

void calculate(int which, Page& p)
{
  switch (which) {
    case 0: {
      EvakInputs in{p.text(), p.unit(kFlow), p.text(), p.unit(kVolume), p.text(), p.unit(kPressure)};
      check(CalcEvak(in, p.decimals()).Ed_EvakResult, "evacuation time");
      break;
    }
    case 1: {
      DurchInputs in{p.text(), p.unit(kMass),     p.text(), p.text(),       p.text(),
                     p.text(), p.unit(kPressure), p.text(), p.unit(kAccel), p.unit(kDiameter)};
      const DurchResults r = CalcDurch(in, p.decimals());
      check(r.Ed_DurchResHorzD, "cup diameter");
      check(r.Ed_DurchResHorzFl, "cup area");
      check(r.Ed_DurchResVertD, "cup diameter vertical");
      check(r.Ed_DurchResVertFl, "cup area vertical");
      break;
    }
    case 2: {
      KraftInputs in{p.text(), p.unit(kSize), p.text(), p.text(), p.unit(kPressure), p.unit(kForce), p.unit(kForce)};
      const KraftResults r = CalcKraft(in, p.decimals());
      check(r.Ed_KraftResHorz, "suction force horizontal");
      check(r.Ed_KraftResVert, "suction force vertical");
      break;
    }
    case 3: {
      SVInputs in{p.text(), p.text(), p.unit(kVolume), p.text(), p.unit(kPressure), p.unit(kFlow)};
      check(CalcSV(in, p.decimals()).Ed_SVResult, "suction capacity");
      break;
    }
    case 4: {
      SchlInputs in{p.text(), p.unit(kHoseLength), p.text(), p.unit(kFlow), p.text(), p.unit(kDiameter)};
      check(CalcSchl(in, p.decimals()).Ed_SchlResult, "vacuum hose");
      break;
    }
    case 5: {
      AnzInputs in{p.text(), p.unit(kMass), p.text(),          p.text(), p.unit(kSize),
                   p.text(), p.text(),      p.unit(kPressure), p.text(), p.unit(kAccel)};
      const AnzResults r = CalcAnz(in);
      check(r.Ed_AnzResHorz, "cup count horizontal");
      check(r.Ed_AnzResVert, "cup count vertical");
      break;
    }
    case 6: {
      HaltInputs in{p.text(), p.unit(kMass),  p.text(),       p.unit(kAccel), p.text(),
                    p.text(), p.unit(kForce), p.unit(kForce), p.unit(kForce)};
      const HaltResults r = CalcHalt(in, p.decimals());
      check(r.Ed_HaltRes1, "holding force 1");
      check(r.Ed_HaltRes2, "holding force 2");
      check(r.Ed_HaltRes3, "holding force 3");
      break;
    }
    case 7: {
      SchlVertInputs in{p.text(), p.unit(kDiameter), p.text(), p.unit(kDiameter), SchlVertDirection::MainToBranch};
      check(CalcSchlVert(in, p.decimals()).Ed_SchlVertResDurch, "hose distribution");
      in.direction = SchlVertDirection::BranchToMain;
      check(CalcSchlVert(in, p.decimals()).Ed_SchlVertResDurch, "hose distribution back");
      break;
    }
    default: {
      DrSchlInputs in{p.text(),         p.unit(kFlow),     p.text(), p.unit(kPressure),
                      p.text(),         p.unit(kPressure), p.text(), p.unit(kAirHoseLength),
                      p.unit(kDiameter)};
      check(CalcDrSchl(in).Ed_DrSchlResDurchm, "compressed-air hose");
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  FuzzedDataProvider provider(data, size);
  SetSystemDecimalSeparator(provider.ConsumeBool() ? "." : ",");
  const int which = provider.ConsumeIntegralInRange<int>(0, 9);
  Page page(provider);
  if (which == 9)
    convert(provider, page);
  else
    calculate(which, page);
  SetSystemDecimalSeparator(",");
  return 0;
}
