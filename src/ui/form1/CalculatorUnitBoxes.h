// How a unit box of the vacuum calculator is tied to its field. Every page
// registers each of its unit boxes with one binding; one handler then serves
// all of them (TForm1::UnitBoxChange).
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;

// Converts a field's text from the old unit to the new one with the given
// decimals (ConvertMassText and its siblings).
using UnitTextConversion = std::function<std::string(std::string_view oldUnit, std::string_view newUnit,
                                                     std::string_view text, std::int32_t decimals)>;

// The conversion of a cup size box: a length while its diameter-or-area
// choice shows "Ø", an area otherwise.
UnitTextConversion CupSizeConversion(const QComboBox* choice);

struct UnitBoxBinding {
  // The field whose number the box governs, and how it is converted. Without
  // a field (force boxes, linked boxes) nothing is converted here.
  QLineEdit* field = nullptr;
  UnitTextConversion convert{};
  // A size box of a diameter-or-area switch: skipped while the switch itself
  // rewrites the box (FUnitChangeAuto), and clears that flag at the end.
  bool sizeBox = false;
  // Runs after the field is converted and before the new unit is remembered
  // (so it can still read the old one): the calculation rerun of the force
  // boxes, or the boxes that follow the changed one.
  std::function<void()> after{};
};
