#include "CalcUnit.h"

void TForm1::buildSchlPage() {}
