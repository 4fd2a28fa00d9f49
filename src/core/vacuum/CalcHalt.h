// Theoretical holding force of a vacuum gripper in three load cases:
// I gripper horizontal, moved vertically; II gripper horizontal, moved
// horizontally (friction carries the inertia); III gripper vertical, moved
// vertically (friction carries everything).
#pragma once

#include <cstdint>
#include <string>

#include "vacuum/CalcTypes.h"

namespace fenwold {

struct HaltInputs {
  std::string Ed_HaltInputMasse;
  std::string CB_HaltInputMasse;  // "kg", "g", "lbs"
  std::string Ed_HaltInputBesch;
  std::string CB_HaltInputBesch;  // "m/s²", "ft/s²"
  std::string Ed_HaltInputReib;
  std::string Ed_HaltInputSich;
  std::string CB_HaltRes1;  // "N" or "lbf", the unit of each result
  std::string CB_HaltRes2;
  std::string CB_HaltRes3;
};

// status.code has four places: mass, safety factor, friction coefficient,
// acceleration.
struct HaltResults {
  CalcStatus status;
  ResultField Ed_HaltRes1;
  ResultField Ed_HaltRes2;
  ResultField Ed_HaltRes3;
};

// The forces show `decimals` decimals, but at most 2.
HaltResults CalcHalt(const HaltInputs& inputs, std::int32_t decimals);

}  // namespace fenwold
