// Controls of the number of suction cups page.
#pragma once

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;
class TLabel;

struct AnzPageControls {
  QGroupBox* GB_AnzInput = nullptr;
  TLabel* Lab_AnzInputMasse = nullptr;
  QLineEdit* Ed_AnzInputMasse = nullptr;
  QComboBox* CB_AnzInputMasse = nullptr;
  TLabel* Lab_AnzInputSich = nullptr;
  QLineEdit* Ed_AnzInputSich = nullptr;
  TLabel* Lab_AnzInputSize = nullptr;
  QComboBox* CB_AnzInputSizeDFl = nullptr;
  QLineEdit* Ed_AnzInputSize = nullptr;
  QComboBox* CB_AnzInputSize = nullptr;
  TLabel* Lab_AnzInputReib = nullptr;
  QLineEdit* Ed_AnzInputReib = nullptr;
  TLabel* Lab_AnzInputReibUnit = nullptr;
  TLabel* Img_ReibInfoAnz = nullptr;
  TLabel* Lab_AnzInputDruck = nullptr;
  QLineEdit* Ed_AnzInputDruck = nullptr;
  QComboBox* CB_AnzInputDruck = nullptr;
  TLabel* Lab_AnzInputBesch = nullptr;
  QLineEdit* Ed_AnzInputBesch = nullptr;
  QComboBox* CB_AnzInputBesch = nullptr;

  QGroupBox* GB_AnzResult = nullptr;
  TLabel* Lab_AnzRes = nullptr;
  TLabel* Lab_AnzResHorz = nullptr;
  QLineEdit* Ed_AnzResHorz = nullptr;
  TLabel* Lab_AnzResHorzStck = nullptr;
  TLabel* Img_AnzResize1 = nullptr;
  TLabel* Lab_AnzResVert = nullptr;
  QLineEdit* Ed_AnzResVert = nullptr;
  TLabel* Lab_AnzResVertStck = nullptr;
  TLabel* Img_AnzResize2 = nullptr;
};
