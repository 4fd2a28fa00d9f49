// Controls of the vacuum hose diameter page.
#pragma once

class QComboBox;
class QGroupBox;
class QLineEdit;
class TLabel;

struct SchlPageControls {
  QGroupBox* GB_SchlInput = nullptr;
  TLabel* Lab_SchlInputLng = nullptr;
  QLineEdit* Ed_SchlInputLng = nullptr;
  QComboBox* CB_SchlInputLng = nullptr;
  TLabel* Lab_SchlInputVerm = nullptr;
  QLineEdit* Ed_SchlInputVerm = nullptr;
  QComboBox* CB_SchlInputVerm = nullptr;
  TLabel* Lab_SchlInputGeschw = nullptr;
  QLineEdit* Ed_SchlInputGeschw = nullptr;
  TLabel* Lab_SchlInputGeschwUnit = nullptr;
  // The vacuum generator kind; never shown, kept in step with the velocity.
  QComboBox* CB_VakErzeuger = nullptr;

  QGroupBox* GB_SchlResult = nullptr;
  TLabel* Lab_SchlResult = nullptr;
  QLineEdit* Ed_SchlResult = nullptr;
  QComboBox* CB_SchlResultDurch = nullptr;
};
