// Controls of the compressed-air hose page.
#pragma once

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;
class TLabel;

struct DrSchlPageControls {
  QGroupBox* GB_DrschlInput = nullptr;
  TLabel* Lab_DrSchlInputVerm = nullptr;
  QLineEdit* Ed_DrSchlInputVerm = nullptr;
  QComboBox* CB_DrSchlInputVerm = nullptr;
  TLabel* Lab_DrSchlInputDruckErz = nullptr;
  QLineEdit* Ed_DrSchlInputDruckErz = nullptr;
  QComboBox* CB_DrSchlInputBar1 = nullptr;
  TLabel* Lab_DrSchlInputDruckKomp = nullptr;
  QLineEdit* Ed_DrSchlInputDruckKomp = nullptr;
  QComboBox* CB_DrSchlInputBar2 = nullptr;
  TLabel* Lab_DrSchlInputLng = nullptr;
  QLineEdit* Ed_DrSchlInputLng = nullptr;
  QComboBox* CB_DrSchlInputLng = nullptr;

  QGroupBox* GB_DrschlResult = nullptr;
  TLabel* Lab_DrSchlResDurchm = nullptr;
  QLineEdit* Ed_DrSchlResDurchm = nullptr;
  QComboBox* CB_DrSchlResDurchm = nullptr;
  TLabel* Img_DrSchlResize = nullptr;
};
