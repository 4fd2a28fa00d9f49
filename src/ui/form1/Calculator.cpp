// The vacuum calculator page: calculation choice and generator.
#include "CalcUnit.h"

void TForm1::buildCalculatorPage()
{
  // The frame comes first; each calculation page then builds its own controls.
  buildEvakPage();
  buildDurchPage();
  buildKraftPage();
  buildSVPage();
  buildSchlPage();
  buildAnzPage();
  buildHaltPage();
  buildSchlVertPage();
  buildDrSchlPage();
}

void TForm1::ShowVacuumHeading() {}
void TForm1::SelectFirstCalculatorUnits() {}
void TForm1::SelectVakErzeugerIndex(int) {}
void TForm1::ApplyVakErzeuger(const QString&) {}
void TForm1::SetImperialVacuumDefaults() {}
