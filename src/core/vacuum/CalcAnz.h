// Number of suction cups: how many cups of a given size hold a workpiece, for
// a horizontal and a vertical introduction of force. Counts are always
// rounded up.
#pragma once

#include <string>

#include "vacuum/CalcTypes.h"

namespace fenwold {

// The texts of the page's input fields and unit boxes.
struct AnzInputs {
  std::string Ed_AnzInputMasse;
  std::string CB_AnzInputMasse;  // "kg", "g", "lbs"
  std::string Ed_AnzInputSich;
  std::string Ed_AnzInputSize;
  std::string CB_AnzInputSize;  // "mm", "in" (diameter) or "mm²", "in²" (area)
  std::string Ed_AnzInputReib;
  std::string Ed_AnzInputDruck;
  std::string CB_AnzInputDruck;  // "bar", "mbar", "inHg", "inH2O"
  std::string Ed_AnzInputBesch;
  std::string CB_AnzInputBesch;  // "m/s²", "ft/s²"
};

// status.code has six places: vacuum, cup size, mass, safety factor,
// friction coefficient, acceleration. A count shows as a whole number in text
// and tooltip alike; a count beyond the 32-bit range shows "---".
struct AnzResults {
  CalcStatus status;
  ResultField Ed_AnzResHorz;
  ResultField Ed_AnzResVert;
};

// Counts take no decimals, so the page needs no number of decimals.
AnzResults CalcAnz(const AnzInputs& inputs);

// A count of cups: the whole part of x plus one for any fractional excess.
// "---" when it does not fit a signed 32-bit integer (or x is no number).
ResultField CupCountField(double x);

}  // namespace fenwold
