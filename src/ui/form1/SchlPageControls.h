// Controls of the vacuum hose diameter page.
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

struct SchlPageControls {
};
