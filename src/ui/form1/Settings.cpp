// Reading and writing the settings file.
#include "CalcUnit.h"

void TForm1::ReadSettings() {}
void TForm1::WriteSettings() {}
