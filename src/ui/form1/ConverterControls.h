// Controls of the unit converter page.
#pragma once

#include "converter/UnitConversion.h"

class QComboBox;
class QLineEdit;
class QWidget;
class TLabel;

struct ConverterControls {
  TLabel* Lab_Einheit = nullptr;
  QComboBox* CB_Einheiten = nullptr;

  TLabel* Lab_Startgroesse = nullptr;
  QComboBox* CB_Start = nullptr;
  TLabel* Lab_Startwert = nullptr;
  QLineEdit* Ed_Startwert = nullptr;
  TLabel* Img_Resize1 = nullptr;
  TLabel* Lab_StartUnit = nullptr;

  TLabel* Lab_Zielgroesse = nullptr;
  QComboBox* CB_Ziel = nullptr;
  TLabel* Lab_Zielwert = nullptr;
  QLineEdit* Ed_Zielwert = nullptr;
  TLabel* Img_Resize2 = nullptr;
  TLabel* Lab_ZielUnit = nullptr;

  // The favourites icon shows the picture of one of the four hidden images.
  TLabel* Img_Favoriten = nullptr;
  TLabel* Img_FavAdd = nullptr;
  TLabel* Img_FavRem = nullptr;
  TLabel* Img_FavAddDisabled = nullptr;
  TLabel* Img_FavRemDisabled = nullptr;

  QWidget* Pan_EinhDruck = nullptr;
  TLabel* Lab_EinhDruck = nullptr;
  QLineEdit* Ed_EinhDruck = nullptr;
  TLabel* Lab_EinhBar = nullptr;
};
