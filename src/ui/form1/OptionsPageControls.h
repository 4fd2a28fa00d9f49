// Controls of the options page.
#pragma once

#include <array>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TLabel;
class TShape;

struct OptionsPageControls {
  QGroupBox* GB_Language = nullptr;
  // Flags, highlighted flags and radio buttons in language order
  // (DE, GB, ES, IT, FR, NL); the named members below point into them.
  std::array<TLabel*, 6> FlagImages{};
  std::array<TLabel*, 6> FlagImagesFull{};
  std::array<QRadioButton*, 6> LanguageButtons{};
  TLabel* Img_DE = nullptr;
  TLabel* Img_GB = nullptr;
  TLabel* Img_ES = nullptr;
  TLabel* Img_IT = nullptr;
  TLabel* Img_FR = nullptr;
  TLabel* Img_NL = nullptr;
  TLabel* Img_DEFull = nullptr;
  TLabel* Img_GBFull = nullptr;
  TLabel* Img_ESFull = nullptr;
  TLabel* Img_ITFull = nullptr;
  TLabel* Img_FRFull = nullptr;
  TLabel* Img_NLFull = nullptr;
  QRadioButton* RB_DE = nullptr;
  QRadioButton* RB_GB = nullptr;
  QRadioButton* RB_ES = nullptr;
  QRadioButton* RB_IT = nullptr;
  QRadioButton* RB_FR = nullptr;
  QRadioButton* RB_NL = nullptr;
  QGroupBox* GB_Berechnung = nullptr;
  TLabel* Lab_Runden = nullptr;
  QComboBox* CB_Nachkomma = nullptr;
  TLabel* Lab_Nachkomma = nullptr;
  QGroupBox* GB_EinheitenSystem = nullptr;
  QRadioButton* RB_metrisch = nullptr;
  QRadioButton* RB_imperial = nullptr;
  QRadioButton* RB_mixed = nullptr;
  QPushButton* Btn_OptionsOK = nullptr;
  QPushButton* Btn_Abbruch = nullptr;
  TShape* Shp_OptionsVLine = nullptr;
  TShape* Shp_OptionsHLine = nullptr;
};
