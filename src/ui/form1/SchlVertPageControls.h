// Controls of the hose distribution page.
#pragma once

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;
class TLabel;
class TShape;

struct SchlVertPageControls {
  QGroupBox* GB_SchlVertInput = nullptr;
  QRadioButton* RB_SchlVertHauptNeben = nullptr;
  QRadioButton* RB_SchlVertNebenHaupt = nullptr;
  TLabel* Lab_SchlVertInputDurch = nullptr;
  QLineEdit* Ed_SchlVertInputDurch = nullptr;
  QComboBox* CB_SchlVertInputDurch = nullptr;
  TLabel* Lab_SchlVertInputAnz = nullptr;
  QLineEdit* Ed_SchlVertInputAnz = nullptr;
  TLabel* Lab_SchlVertInputAnzStck = nullptr;

  QGroupBox* GB_SchlVertResult = nullptr;
  TLabel* Lab_SchlVertResult = nullptr;
  QLineEdit* Ed_SchlVertResDurch = nullptr;
  QComboBox* CB_SchlVertResDurch = nullptr;
  TLabel* Img_SchlVertResize = nullptr;
  // The picture: the main hose's circle and the six branch circles in a row.
  TShape* Shp_Main = nullptr;
  std::array<TShape*, 6> Shp_Sub{};
};
