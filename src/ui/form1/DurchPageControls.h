// Controls of the suction cup diameter page.
#pragma once

class QComboBox;
class QGroupBox;
class QLineEdit;
class TLabel;

struct DurchPageControls {
  QGroupBox* GB_DurchInput = nullptr;
  TLabel* Lab_DurchInputMasse = nullptr;
  QLineEdit* Ed_DurchInputMasse = nullptr;
  QComboBox* CB_DurchInputMasse = nullptr;
  TLabel* Lab_DurchInputSich = nullptr;
  QLineEdit* Ed_DurchInputSich = nullptr;
  TLabel* Lab_DurchInputAnz = nullptr;
  QLineEdit* Ed_DurchInputAnz = nullptr;
  TLabel* Lab_DurchInputStck = nullptr;
  TLabel* Lab_DurchInputReib = nullptr;
  QLineEdit* Ed_DurchInputReib = nullptr;
  TLabel* Lab_DurchInputReibUnit = nullptr;
  TLabel* Img_ReibInfoDurch = nullptr;
  TLabel* Lab_DurchInputDruck = nullptr;
  QLineEdit* Ed_DurchInputDruck = nullptr;
  QComboBox* CB_DurchInputDruck = nullptr;
  TLabel* Lab_DurchInputBesch = nullptr;
  QLineEdit* Ed_DurchInputBesch = nullptr;
  QComboBox* CB_DurchInputBesch = nullptr;

  QGroupBox* GB_DurchResult = nullptr;
  TLabel* Lab_DurchResHorz = nullptr;
  TLabel* Lab_DurchResHorD = nullptr;
  QLineEdit* Ed_DurchResHorzD = nullptr;
  QComboBox* CB_DurchResHorzD = nullptr;
  TLabel* Lab_DurchResHorFl = nullptr;
  QLineEdit* Ed_DurchResHorzFl = nullptr;
  QComboBox* CB_DurchResHorzFl = nullptr;
  TLabel* Lab_DurchResVert = nullptr;
  TLabel* Lab_DurchResVertD = nullptr;
  QLineEdit* Ed_DurchResVertD = nullptr;
  QComboBox* CB_DurchResVertD = nullptr;
  TLabel* Lab_DurchResVertFl = nullptr;
  QLineEdit* Ed_DurchResVertFl = nullptr;
  QComboBox* CB_DurchResVertFl = nullptr;
};
