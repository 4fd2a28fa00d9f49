// Field widths that the user drags, and the appliers that restore them.
#include "CalcUnit.h"

void TForm1::ApplyConverterWidth(int) {}
void TForm1::ApplyDurchResWidth(int) {}
void TForm1::ApplyEvakResWidth(int) {}
void TForm1::ApplyKraftResWidth(int) {}
void TForm1::ApplySVResWidth(int) {}
void TForm1::ApplySchlResWidth(int) {}
