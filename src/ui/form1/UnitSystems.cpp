// Metric, imperial and mixed units of the vacuum calculator.
#include "CalcUnit.h"

void TForm1::ApplyDefaultUnitSystem() {}

void TForm1::CarryUnitSystemChoiceToCalculator() {}
