// Controls of the vacuum calculator's frame: heading, calculation choice, unit-system buttons, page control, generator box.
#pragma once

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;
class TLabel;
class TShape;

struct CalculatorControls {
};
