#include "converter/UnitConversion.h"

#include "converter/Extended.h"
#include "converter/UnitCatalogue.h"
#include "numbers/NumberRules.h"

namespace fenwold {
namespace {

enum class Direction { StartToTarget, TargetToStart };

bool holdsDigit(std::string_view text)
{
  for (char c : text)
    if (c >= '0' && c <= '9') return true;
  return false;
}

ConversionWay wayOf(const AktCBEintraegeDType& selection, Direction direction)
{
  const bool forward = direction == Direction::StartToTarget;
  const std::string& inUnit = forward ? selection.Startgroesse : selection.Zielgroesse;
  const std::string& outUnit = forward ? selection.Zielgroesse : selection.Startgroesse;
  ConversionWay way;
  way.from = forward ? selection.FromFaktor : selection.FromFaktorReverse;
  way.to = forward ? selection.ToFaktor : selection.ToFaktorReverse;
  // The category is told by the start unit, whichever way the value goes.
  way.temperature = TemperatureIndex(selection.Startgroesse) > 0;
  way.temperatureIn = TemperatureIndex(inUnit);
  way.temperatureOut = TemperatureIndex(outUnit);
  way.normIn = inUnit == kNormliter;
  way.normOut = outUnit == kNormliter;
  return way;
}

// The value typed in the way's unit in as a value in its unit out.
double convertValue(double d, const ConversionWay& way, std::string_view pressureText)
{
  if (way.temperature) return ConvertTemperature(way.temperatureIn, way.temperatureOut, d);
  if (!way.normIn && !way.normOut) return Extended::Product(d, way.from, way.to);  // 64-bit steps, then double
  if (way.normIn && way.normOut) return d;
  // A norm litre is a litre at 1 bar absolute; the pressure enters through
  // its square root.
  const double p = TextToFloat(pressureText);
  if (!(p > 0.0)) return 0.0;
  const Extended root = Sqrt(Extended::FromDouble(p));
  if (way.normIn) return Extended::Product((Extended::FromDouble(d) / root).ToDouble(), way.from, way.to);
  return (root * Extended::FromDouble(Extended::Product(d, way.from, way.to))).ToDouble();
}

// What a typed text (already trimmed) gives the other field.
enum class Reading {
  Empty,      // no number yet: the other field and its tooltip are emptied
  Invalid,    // not a number: "---"
  Unchanged,  // a unit is missing: the other field stays as it is
  Number,     // the converted value
};

Reading read(std::string_view input, const ConversionWay& way, std::string_view pressureText, double& value)
{
  // The usual text is a valid number with a digit, read at once: only the
  // units can stop it.
  double typed = 0.0;
  const bool plain = ReadPlainNumber(input, typed);
  if (!plain && (input.empty() || input == "-" || input == "-,")) return Reading::Empty;
  if (!plain && !IsValidFloatText(input)) return Reading::Invalid;
  if (!(way.from > 0.0) || !(way.to > 0.0)) return Reading::Unchanged;
  if (!plain) {
    if (!holdsDigit(input)) return Reading::Empty;  // a lone separator, perhaps after "-": no number yet
    typed = TextToFloat(input);                     // either separator, separators at the end ignored
  }
  value = convertValue(typed, way, pressureText);
  return Reading::Number;
}

ConversionUpdate convert(std::string_view text, const AktCBEintraegeDType& selection, Direction direction,
                         std::string_view pressureText, std::int32_t decimals)
{
  const bool forward = direction == Direction::StartToTarget;
  ConversionUpdate update;
  update.inputText = Trim(text);
  if (forward)
    update.outputTooltip = "";
  else
    update.inputTooltip = "";

  double e = 0.0;
  switch (read(update.inputText, wayOf(selection, direction), pressureText, e)) {
    case Reading::Empty:
      update.outputText = "";
      update.outputTooltip = "";
      return update;
    case Reading::Invalid:
      update.outputText = "---";
      return update;
    case Reading::Unchanged:
      return update;
    case Reading::Number:
      break;
  }
  // Beyond the range of RoundDecimals (huge times or data sizes) r is e itself.
  const double r = RoundDecimals(decimals, e);
  update.outputText = NumberToText(r);
  update.outputTooltip = e != r ? NumberToText(e) : "";
  return update;
}

}  // namespace

void SetSideUnit(AktCBEintraegeDType& selection, ConverterSide side, int category, int unit)
{
  const bool start = side == ConverterSide::Start;
  (start ? selection.FromFaktor : selection.FromFaktorReverse) = ToBaseFactor(category, unit);
  (start ? selection.ToFaktorReverse : selection.ToFaktor) = FromBaseFactor(category, unit);
  std::string name = UnitName(category, unit, 1);
  if (!name.empty()) (start ? selection.Startgroesse : selection.Zielgroesse) = std::move(name);
}

ConversionUpdate ConvertStartToTarget(std::string_view startText, const AktCBEintraegeDType& selection,
                                      std::string_view pressureText, std::int32_t decimals)
{
  return convert(startText, selection, Direction::StartToTarget, pressureText, decimals);
}

ConversionWay StartToTargetWay(const AktCBEintraegeDType& selection)
{
  return wayOf(selection, Direction::StartToTarget);
}

void ConvertStartText(std::string_view startText, const ConversionWay& way, std::string_view pressureText,
                      std::int32_t decimals, std::string& targetText)
{
  double e = 0.0;
  switch (read(TrimmedView(startText), way, pressureText, e)) {
    case Reading::Empty:
    case Reading::Unchanged:
      targetText.clear();
      return;
    case Reading::Invalid:
      targetText = "---";
      return;
    case Reading::Number:
      WriteResultText(decimals, e, targetText);
      return;
  }
}

ConversionUpdate ConvertTargetToStart(std::string_view targetText, const AktCBEintraegeDType& selection,
                                      std::string_view pressureText, std::int32_t decimals)
{
  return convert(targetText, selection, Direction::TargetToStart, pressureText, decimals);
}

int TemperatureIndex(std::string_view germanUnitName)
{
  if (germanUnitName == "Celsius [°C]") return 1;
  if (germanUnitName == "Fahrenheit [°F]") return 2;
  if (germanUnitName == "Kelvin [°K]") return 3;
  return 0;
}

double ConvertTemperature(int from, int to, double x)
{
  if (from < 1 || to < 1) return 0.0;
  if (from == to) return x;
  // 1.8 and 273.15 as 64-bit-significand constants; every step keeps 64 bits
  // and the result is rounded to double once.
  const Extended factor = Extended::FromInteger(9) / Extended::FromInteger(5);
  const Extended kelvinOffset = Extended::FromInteger(27315) / Extended::FromInteger(100);
  const Extended fahrenheitOffset = Extended::FromInteger(32);
  const Extended value = Extended::FromDouble(x);
  constexpr int celsius = 1, fahrenheit = 2, kelvin = 3;
  if (from == celsius && to == fahrenheit) return (value * factor + fahrenheitOffset).ToDouble();
  if (from == celsius && to == kelvin) return (value + kelvinOffset).ToDouble();
  if (from == fahrenheit && to == celsius) return ((value - fahrenheitOffset) / factor).ToDouble();
  if (from == kelvin && to == celsius) return (value - kelvinOffset).ToDouble();
  if (from == fahrenheit && to == kelvin) return ((value - fahrenheitOffset) / factor + kelvinOffset).ToDouble();
  if (from == kelvin && to == fahrenheit) return ((value - kelvinOffset) * factor + fahrenheitOffset).ToDouble();
  return 0.0;
}

double ClampReferencePressure(double bar)
{
  if (bar < 0.0) return 0.0;
  if (bar > 20.0) return 20.0;
  return bar;
}

PressureFieldUpdate ReferencePressureChanged(bool panelVisible, std::string_view text)
{
  PressureFieldUpdate update;
  if (!panelVisible || Trim(text).empty() || !IsValidFloatText(text)) return update;
  const double p = ClampReferencePressure(TextToFloat(text));
  update.moveCaretToEnd = true;
  if (text.back() == '.' || text.back() == ',') return update;  // decimals still to come
  update.newText = NumberToText(p);
  update.convert = true;
  return update;
}

bool PressurePanelVisible(const AktCBEintraegeDType& selection)
{
  return selection.Startgroesse == kNormliter || selection.Zielgroesse == kNormliter;
}

std::optional<bool> PressurePanelAfterStartChoice(const AktCBEintraegeDType& selection)
{
  if (selection.Startgroesse == kNormliter) return true;
  if (selection.Zielgroesse != kNormliter) return false;
  return std::nullopt;
}

std::optional<bool> PressurePanelAfterTargetChoice(const AktCBEintraegeDType& selection)
{
  if (selection.Zielgroesse == kNormliter) return true;
  if (selection.Startgroesse != kNormliter) return false;
  return std::nullopt;
}

}  // namespace fenwold
