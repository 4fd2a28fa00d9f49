// The unit converter page.
#include "CalcUnit.h"

// An empty body: a call returns at once and leaves the category box unchanged.
void TForm1::RefreshCategoryBox() {}
void TForm1::UpdatePressurePanel() {}
void TForm1::ClearUnitSymbolLabels() {}
void TForm1::ClearConverterLists() {}
void TForm1::ClearConverterSelection() {}
void TForm1::buildConverterPage() {}
