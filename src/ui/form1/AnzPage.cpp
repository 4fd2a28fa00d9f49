#include "CalcUnit.h"

void TForm1::buildAnzPage() {}
