// Hose distribution: one main hose splits into n equal branch hoses (or n
// branches join into one main hose) with the same total cross-section. Given
// the inner diameter of one side, the page shows the other side's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vacuum/CalcTypes.h"

namespace fenwold {

// The two radio buttons: RB_SchlVertHauptNeben (checked at start) and
// RB_SchlVertNebenHaupt.
enum class SchlVertDirection {
  MainToBranch,  // input is the main hose, result each branch hose
  BranchToMain,  // input is one branch hose, result the main hose
};

struct SchlVertInputs {
  std::string Ed_SchlVertInputDurch;
  std::string CB_SchlVertInputDurch;  // "mm", "in"
  std::string Ed_SchlVertInputAnz;    // whole number of branch hoses
  std::string CB_SchlVertResDurch;    // "mm", "in"
  SchlVertDirection direction = SchlVertDirection::MainToBranch;
};

// status.code has two places: diameter, number of branch hoses.
struct SchlVertResults {
  CalcStatus status;
  ResultField Ed_SchlVertResDurch;
};

SchlVertResults CalcSchlVert(const SchlVertInputs& inputs, std::int32_t decimals);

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
