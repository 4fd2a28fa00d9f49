// Controls of the suction force page.
#pragma once

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TLabel;
class TShape;

struct KraftPageControls {
  QGroupBox* GB_KraftInput = nullptr;
  TLabel* Lab_KraftInputFl = nullptr;
  // Diameter ("Ø") or area ("Fläche") of the cup.
  QComboBox* CB_KraftInputFl = nullptr;
  QLineEdit* Ed_KraftInputFl = nullptr;
  QComboBox* CB_KraftInputSize = nullptr;
  TLabel* Lab_KraftInputReib = nullptr;
  QLineEdit* Ed_KraftInputReib = nullptr;
  TLabel* Lab_KraftInputReibUnit = nullptr;
  TLabel* Img_ReibInfoKraft = nullptr;
  TLabel* Lab_KraftInputDruck = nullptr;
  QLineEdit* Ed_KraftInputDruck = nullptr;
  QComboBox* CB_KraftInputDruck = nullptr;
  QPushButton* Btn_FlaecheBer = nullptr;
  TShape* Shp_Rect = nullptr;
  TShape* Shp_Oval = nullptr;

  QGroupBox* GB_KraftResult = nullptr;
  TLabel* Lab_KraftRes = nullptr;
  TLabel* Lab_KraftResHorz = nullptr;
  QLineEdit* Ed_KraftResHorz = nullptr;
  QComboBox* CB_KraftRes1 = nullptr;
  TLabel* Img_KraftResHorz = nullptr;
  TLabel* Lab_KraftResVert = nullptr;
  QLineEdit* Ed_KraftResVert = nullptr;
  QComboBox* CB_KraftRes2 = nullptr;
  TLabel* Img_KraftResVert = nullptr;
};
