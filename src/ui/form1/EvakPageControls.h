// Controls of the evacuation time page.
#pragma once

class QComboBox;
class QGroupBox;
class QLineEdit;
class TLabel;

struct EvakPageControls {
  QGroupBox* GB_EvakInput = nullptr;
  TLabel* Lab_EvakInputSaugverm = nullptr;
  QLineEdit* Ed_EvakInputVerm = nullptr;
  QComboBox* CB_EvakInputVerm = nullptr;
  TLabel* Lab_EvakInputVol = nullptr;
  QLineEdit* Ed_EvakInputVol = nullptr;
  QComboBox* CB_EvakInputVol = nullptr;
  TLabel* Lab_EvakInputVak = nullptr;
  QLineEdit* Ed_EvakInputVak = nullptr;
  QComboBox* CB_EvakInputDruck = nullptr;

  QGroupBox* GB_EvakResult = nullptr;
  TLabel* Lab_EvakResult = nullptr;
  QLineEdit* Ed_EvakResult = nullptr;
  TLabel* Lab_EvakResSek = nullptr;
};
