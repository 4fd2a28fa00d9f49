// Controls of the theoretical holding force page.
#pragma once

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;
class TLabel;

struct HaltPageControls {
  QGroupBox* GB_HaltInput = nullptr;
  TLabel* Lab_HaltInputMasse = nullptr;
  QLineEdit* Ed_HaltInputMasse = nullptr;
  QComboBox* CB_HaltInputMasse = nullptr;
  TLabel* Lab_HaltInputBeschl = nullptr;
  QLineEdit* Ed_HaltInputBesch = nullptr;
  QComboBox* CB_HaltInputBesch = nullptr;
  TLabel* Lab_HaltInputReib = nullptr;
  QLineEdit* Ed_HaltInputReib = nullptr;
  TLabel* Lab_HaltInputReibUnit = nullptr;
  TLabel* Img_ReibInfoHalt = nullptr;
  TLabel* Lab_HaltInputSich = nullptr;
  QLineEdit* Ed_HaltInputSich = nullptr;

  // One block per load case: group label, picture, "Haltekraft:" row.
  QGroupBox* GB_HaltResult = nullptr;
  TLabel* Lab_HaltResHorz = nullptr;
  TLabel* Img_Lastfall1 = nullptr;
  TLabel* Lab_HaltRes1 = nullptr;
  QLineEdit* Ed_HaltRes1 = nullptr;
  QComboBox* CB_HaltRes1 = nullptr;
  TLabel* Img_HaltRes1 = nullptr;
  TLabel* Lab_HaltResHorzVert = nullptr;
  TLabel* Img_Lastfall2 = nullptr;
  TLabel* Lab_HaltRes2 = nullptr;
  QLineEdit* Ed_HaltRes2 = nullptr;
  QComboBox* CB_HaltRes2 = nullptr;
  TLabel* Img_HaltRes2 = nullptr;
  TLabel* Lab_HaltResVertVert = nullptr;
  TLabel* Img_Lastfall3 = nullptr;
  TLabel* Lab_HaltRes3 = nullptr;
  QLineEdit* Ed_HaltRes3 = nullptr;
  QComboBox* CB_HaltRes3 = nullptr;
  TLabel* Img_HaltRes3 = nullptr;
};
