// Converting a typed value between the two chosen units of the unit
// converter, in either direction, and the reference pressure of "Normliter".
// Pure functions: the window passes in its texts and writes back the result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fenwold {

// The current choice of the unit converter, held by German names. A factor of
// 0 means that the unit on its side is not chosen.
struct AktCBEintraegeDType {
  std::string Einheit;             // German category name
  std::string Startgroesse;        // German name of the start unit
  std::string Zielgroesse;         // German name of the target unit
  double FromFaktor = 0.0;         // to-base factor of the start unit
  double ToFaktor = 0.0;           // from-base factor of the target unit
  double FromFaktorReverse = 0.0;  // to-base factor of the target unit
  double ToFaktorReverse = 0.0;    // from-base factor of the start unit
};

inline constexpr const char* kNormliter = "Normliter [Nl]";

enum class ConverterSide { Start, Target };
// Unit `unit` of `category` taken on one side of the record: a start unit
// gives FromFaktor (its to-base factor) and ToFaktorReverse (its from-base
// factor), a target unit ToFaktor and FromFaktorReverse, and that side's name
// becomes the unit's German name. A number that names no unit of the category
// sets the side's two factors to 0 and leaves its name. Every way of choosing
// a unit (its box, a favourite, the command line) goes through here.
void SetSideUnit(AktCBEintraegeDType& selection, ConverterSide side, int category, int unit);

// What a conversion writes. The input field always gets its trimmed text.
// For the other members: std::nullopt leaves the field or tooltip as it is,
// "" empties it, any other text is written.
struct ConversionUpdate {
  std::string inputText;
  std::optional<std::string> inputTooltip;
  std::optional<std::string> outputText;
  std::optional<std::string> outputTooltip;
};

// The start field's text changed: recompute the target field.
// pressureText is the text of the reference-pressure field (absolute bar),
// decimals the number of decimals of displayed results.
ConversionUpdate ConvertStartToTarget(std::string_view startText, const AktCBEintraegeDType& selection,
                                      std::string_view pressureText, std::int32_t decimals);
// What a selection's unit names decide for converting one way, worked out
// once for many values.
struct ConversionWay {
  double from = 0.0;         // to-base factor of the unit the value is in
  double to = 0.0;           // from-base factor of the unit it goes to
  bool temperature = false;  // the start unit is a temperature
  int temperatureIn = 0;     // TemperatureIndex of the unit the value is in
  int temperatureOut = 0;
  bool normIn = false;  // the value is in "Normliter [Nl]"
  bool normOut = false;
};
ConversionWay StartToTargetWay(const AktCBEintraegeDType& selection);

// The target field's text as ConvertStartToTarget leaves it, without its
// tooltip, written over targetText (its storage reused): for many values in a
// row. Where a unit is not chosen it is empty.
void ConvertStartText(std::string_view startText, const ConversionWay& way, std::string_view pressureText,
                      std::int32_t decimals, std::string& targetText);
// The target field's text changed: recompute the start field.
ConversionUpdate ConvertTargetToStart(std::string_view targetText, const AktCBEintraegeDType& selection,
                                      std::string_view pressureText, std::int32_t decimals);

// 1 "Celsius [°C]", 2 "Fahrenheit [°F]", 3 "Kelvin [°K]", 0 for any other name.
int TemperatureIndex(std::string_view germanUnitName);
// x in unit `from` as a value in unit `to` (indices as above); 0 when either
// index is below 1.
double ConvertTemperature(int from, int to, double x);

// The reference-pressure field's text changed while its panel is visible.
struct PressureFieldUpdate {
  bool moveCaretToEnd = false;
  // The text the field is to show (the pressure kept within 0 to 20 bar); the
  // window writes it only when it differs, then converts start to target.
  std::optional<std::string> newText;
  bool convert = false;
};
PressureFieldUpdate ReferencePressureChanged(bool panelVisible, std::string_view text);
double ClampReferencePressure(double bar);  // 0 .. 20

// Whether the pressure panel belongs on screen: a side is "Normliter [Nl]".
bool PressurePanelVisible(const AktCBEintraegeDType& selection);
// After the user chose a unit on one side: show (true), hide (false) or
// leave the panel as it is (nullopt).
std::optional<bool> PressurePanelAfterStartChoice(const AktCBEintraegeDType& selection);
std::optional<bool> PressurePanelAfterTargetChoice(const AktCBEintraegeDType& selection);

}  // namespace fenwold
