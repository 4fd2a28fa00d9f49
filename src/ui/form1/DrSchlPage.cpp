#include "CalcUnit.h"

void TForm1::buildDrSchlPage() {}
