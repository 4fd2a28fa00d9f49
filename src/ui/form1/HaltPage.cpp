#include "CalcUnit.h"

void TForm1::buildHaltPage() {}
