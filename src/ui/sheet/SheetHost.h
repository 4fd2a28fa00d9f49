// What the calculation sheet needs of the window it belongs to: the window
// itself (the actions' owner, the dialogs' parent), its language, which page
// it shows, the converter's controls, the calculation pages and the checked
// unit-system button (form1/WindowHosts.h gives it for TForm1).
#pragma once

#include <array>

#include "vacuum/PageDescriptions.h"

class ConverterPage;
class QRadioButton;
class QStackedWidget;
class QWidget;
namespace pages {
class CalcPage;
}

namespace sheetui {

class SheetHost {
 public:
  virtual QWidget& Window() const = 0;
  virtual int Language() const = 0;
  // The window's page control, and the two of its pages that have a sheet.
  virtual QStackedWidget& Tools() const = 0;
  virtual QWidget& ConverterTool() const = 0;
  virtual QWidget& CalculatorTool() const = 0;
  virtual const ConverterPage& Converter() const = 0;
  // Builds the pages not shown at start, if they are not built yet.
  virtual void EnsureLatePages() = 0;
  virtual const std::array<pages::CalcPage*, fenwold::calc::kPageCount>& Pages() const = 0;
  // The calculation page the calculator shows.
  virtual const pages::CalcPage& ShownCalcPage() const = 0;
  // The calculator's checked metric, imperial or mixed button; none when none is checked.
  virtual const QRadioButton* CheckedUnitSystem() const = 0;

 protected:
  ~SheetHost() = default;
};

}  // namespace sheetui
