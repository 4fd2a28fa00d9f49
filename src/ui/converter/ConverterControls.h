// Controls of the unit converter page.
#pragma once

#include "converter/UnitConversion.h"

// The control list expands to pointers, and a pointer needs only a declared type, so these
// declarations are enough to include this header. A source file that calls a method on one of the
// controls must include the full type itself, as the converter's sources do with QLineEdit and
// Controls.h. A new control type in the list needs its declaration here.
class QComboBox;
class QLineEdit;
class QWidget;
class TLabel;

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_CONVERTER_CONTROLS(X) \
  X(TLabel, Lab_Einheit)              \
  X(QComboBox, CB_Einheiten)          \
  X(TLabel, Lab_Startgroesse)         \
  X(QComboBox, CB_Start)              \
  X(TLabel, Lab_Startwert)            \
  X(QLineEdit, Ed_Startwert)          \
  X(TLabel, Img_Resize1)              \
  X(TLabel, Lab_StartUnit)            \
  X(TLabel, Lab_Zielgroesse)          \
  X(QComboBox, CB_Ziel)               \
  X(TLabel, Lab_Zielwert)             \
  X(QLineEdit, Ed_Zielwert)           \
  X(TLabel, Img_Resize2)              \
  X(TLabel, Lab_ZielUnit)             \
  X(TLabel, Img_Favoriten)            \
  X(TLabel, Img_FavAdd)               \
  X(TLabel, Img_FavRem)               \
  X(TLabel, Img_FavAddDisabled)       \
  X(TLabel, Img_FavRemDisabled)       \
  X(QWidget, Pan_EinhDruck)           \
  X(TLabel, Lab_EinhDruck)            \
  X(QLineEdit, Ed_EinhDruck)          \
  X(TLabel, Lab_EinhBar)
