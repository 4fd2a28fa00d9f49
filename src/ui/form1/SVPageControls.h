// Controls of the suction capacity page.
#pragma once

class QComboBox;
class QGroupBox;
class QLineEdit;
class TLabel;

struct SVPageControls {
  QGroupBox* GB_SVInput = nullptr;
  TLabel* Lab_SVInputEvak = nullptr;
  QLineEdit* Ed_SVInputEvak = nullptr;
  TLabel* Lab_SVInputSek = nullptr;
  TLabel* Lab_SVInputVol = nullptr;
  QLineEdit* Ed_SVInputVol = nullptr;
  QComboBox* CB_SVInputVol = nullptr;
  TLabel* Lab_SVInputVak = nullptr;
  QLineEdit* Ed_SVInputVak = nullptr;
  QComboBox* CB_SVInputVak = nullptr;

  QGroupBox* GB_SVResult = nullptr;
  TLabel* Lab_SVResult = nullptr;
  QLineEdit* Ed_SVResult = nullptr;
  QComboBox* CB_SVResUnit = nullptr;
};
