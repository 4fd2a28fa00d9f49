// Controls of the evacuation time page.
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

struct EvakPageControls {
};
