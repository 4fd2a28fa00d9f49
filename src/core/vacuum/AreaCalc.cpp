#include "vacuum/AreaCalc.h"

#include <cmath>

#include "numbers/NumberRules.h"
#include "vacuum/CalcHelpers.h"

namespace fenwold {
namespace {

constexpr double kPi = 3.14159265358979;

bool IsRealArea(const std::string& text)
{
  return !text.empty() && text != "0" && text != "---";
}

ResultField HalfUpResult(double value, std::int32_t decimals)
{
  if (!std::isfinite(value)) return NoResult();
  return {NumberToText(RoundHalfUp(decimals, value)), NumberToText(value)};
}

}  // namespace

// The area texts follow the same rules as every other decimal input.
bool IsValidAreaText(std::string_view text)
{
  return IsValidFloatText(text);
}

// Separators at the end are dropped before the text is judged, so "1,5,"
// (a second comma typed at the end) still reads as 1.5.
double AreaTextToFloat(std::string_view text)
{
  while (!text.empty() && (text.back() == ',' || text.back() == '.')) text.remove_suffix(1);
  if (!IsValidAreaText(text)) return 0.0;
  const double value = TextToFloat(text);
  return value == 0.0 ? 0.0 : value;  // "-," reads as plain 0
}

double RoundHalfUp(std::int32_t n, double x)
{
  double p = 1;
  for (std::int32_t i = 0; i < n && std::isfinite(p); ++i) p *= 10;  // any n, without a long loop
  const double shifted = x * p;
  // From 2^52 on a double holds no fraction left to round; beyond that the
  // whole part would not fit a 64-bit integer either.
  if (!(std::fabs(shifted) < 4503599627370496.0)) return x;
  return std::trunc(shifted + 0.5) / p;
}

AreaOutcome CalcArea(const AreaTexts& window, std::int32_t decimals)
{
  using enum calc::AreaIn;
  if (window.AnyBlank()) return AreaOutcome::Stopped();
  AreaOutcome out;
  const double length = AreaTextToFloat(window.text[Length]);
  const double width = AreaTextToFloat(window.text[Width]);

  out.valid[Length] = length >= 0.1;
  out.valid[Width] = width >= 0.1;
  if (!out.AllValid()) return out;

  const double rectangle = length * width;
  const double oval = (length / 2) * (width / 2) * kPi;
  out.results[calc::AreaOut::Rectangle] = HalfUpResult(rectangle, decimals);
  out.results[calc::AreaOut::Oval] = HalfUpResult(oval, decimals);
  return out;
}

AreaWindowCaptions AreaWindowUnits(std::string_view kraftSizeUnit)
{
  if (kraftSizeUnit == "mm" || kraftSizeUnit == "mm²") return {"mm", "mm²"};
  return {"in", "in²"};
}

std::vector<std::string> AreaTransferTexts(const AreaHandOver& state)
{
  std::vector<std::string> writes;
  if (state.kraftSizeUnit != "mm²" && state.kraftSizeUnit != "in²") return writes;
  std::string field = state.kraftFieldText;
  const auto offer = [&](bool checked, const std::string& area) {
    if (!checked || !IsRealArea(area) || area == field) return;
    field = area;
    writes.push_back(area);
  };
  offer(state.rechteckChecked, state.rechteckText);
  offer(state.ovalChecked, state.ovalText);
  return writes;
}

}  // namespace fenwold
