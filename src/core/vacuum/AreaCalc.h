// The area window: areas of a rectangular and of an oval suction surface from
// two dimensions, and the hand-over of one of them to the suction-force page.
// The window does not convert units; its areas are in the square of the unit
// of its inputs. Its results round halves up, unlike the rest of the
// calculator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vacuum/CalcTypes.h"

namespace fenwold {

// The window's own number reading. It accepts the same texts as the other
// inputs of the calculator ("1.5" and "1,5", a trailing separator dropped).
bool IsValidAreaText(std::string_view text);
double AreaTextToFloat(std::string_view text);

// x rounded to n decimals with halves away from zero for positive values:
// the whole part of x * 10^n + 0.5, divided by 10^n (n <= 0 keeps whole
// numbers). Values too large to hold a fraction come back unchanged.
double RoundHalfUp(std::int32_t n, double x);

// The area window: length or first diameter L (Ed_InputLaenge), width or
// second diameter B (Ed_InputBreite); the areas L x B (Ed_RechteckRes_mm)
// and of the ellipse with the axes L and B (Ed_OvalRes_mm).
namespace calc {
enum class AreaIn { Length, Width };
enum class AreaOut { Rectangle, Oval };
template <>
inline constexpr std::size_t kRowCount<AreaIn> = 2;
template <>
inline constexpr std::size_t kRowCount<AreaOut> = 2;
}  // namespace calc

using AreaTexts = calc::Texts<calc::AreaIn, calc::AreaOut>;
using AreaOutcome = calc::Outcome<calc::AreaIn, calc::AreaOut>;

AreaOutcome CalcArea(const AreaTexts& window, std::int32_t decimals);

// The unit captions of the area window for the suction-force size unit box:
// "mm"/"mm²" when that box shows "mm" or "mm²", else "in"/"in²".
struct AreaWindowCaptions {
  std::string_view length;  // Lab_InputLaengemm, Lab_InputBreitemm
  std::string_view area;    // Lab_RechteckRes_mm, Lab_OvalRes_mm
};

AreaWindowCaptions AreaWindowUnits(std::string_view kraftSizeUnit);

// What the hand-over timer writes into the suction-force size field, in
// order: the checked rectangle area, then the checked oval area, each only
// when the page expects an area ("mm²" or "in²"), the area is a real result
// (not empty, "0" or "---") and differs from what the field holds by then.
// Each write is a change of the field and reruns the suction force.
struct AreaHandOver {
  std::string kraftSizeUnit;     // CB_KraftInputSize
  std::string kraftFieldText;    // Ed_KraftInputFl
  bool rechteckChecked = false;  // CB_Rechteck
  std::string rechteckText;      // Ed_RechteckRes_mm
  bool ovalChecked = false;      // CB_Oval
  std::string ovalText;          // Ed_OvalRes_mm
};

std::vector<std::string> AreaTransferTexts(const AreaHandOver& state);

}  // namespace fenwold
