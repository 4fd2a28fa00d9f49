// The vacuum calculator page: calculation choice and generator.
#include "CalcUnit.h"

void TForm1::ShowVacuumHeading() {}
void TForm1::SelectFirstCalculatorUnits() {}
void TForm1::SelectVakErzeugerIndex(int) {}
void TForm1::ApplyVakErzeuger(const QString&) {}
void TForm1::SetImperialVacuumDefaults() {}
