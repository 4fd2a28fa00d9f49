// Controls of the suction capacity page.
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

struct SVPageControls {
};
