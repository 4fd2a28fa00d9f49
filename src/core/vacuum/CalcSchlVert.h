// Hose distribution: one main hose splits into n equal branch hoses (or n
// branches join into one main hose) with the same total cross-section. Given
// the inner diameter of one side, the page shows the other side's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vacuum/PageTables.h"

namespace fenwold {

// Diameter "mm", "in"; the number of branch hoses a whole number; the
// direction from the page's radio buttons. The result in the unit of its box,
// "mm" or "in".
using SchlVertTexts = calc::Texts<calc::SchlVertIn, calc::SchlVertOut>;
using SchlVertOutcome = calc::Outcome<calc::SchlVertIn, calc::SchlVertOut>;

SchlVertOutcome CalcSchlVert(const SchlVertTexts& page, std::int32_t decimals);

// What a direction shows besides the number: the vertical positions (pixels
// in the result group box) of the circle Shp_Main and of Shp_Sub1..Shp_Sub6,
// and the captions of Lab_SchlVertInputDurch and Lab_SchlVertResult as German
// language-table rows, to be shown in the current language.
struct SchlVertLayout {
  std::int32_t mainTop;
  std::int32_t branchTop;
  std::string_view inputCaption;
  std::string_view resultCaption;
};

SchlVertLayout SchlVertLayoutFor(SchlVertDirection direction);

}  // namespace fenwold
