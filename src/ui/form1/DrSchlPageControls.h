// Controls of the compressed-air hose page.
#pragma once

// Names the hose page's controls once, as a list that the includer expands with its own X. The
// entries have no separators, so X must supply the semicolon of a declaration. Only pointers are
// meant, so forward declarations are enough. The members get their values in buildDrSchlPage and
// must not be used before it.
class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;
class TLabel;

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_DRSCHL_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_DrschlInput)          \
  X(TLabel, Lab_DrSchlInputVerm)        \
  X(QLineEdit, Ed_DrSchlInputVerm)      \
  X(QComboBox, CB_DrSchlInputVerm)      \
  X(TLabel, Lab_DrSchlInputDruckErz)    \
  X(QLineEdit, Ed_DrSchlInputDruckErz)  \
  X(QComboBox, CB_DrSchlInputBar1)      \
  X(TLabel, Lab_DrSchlInputDruckKomp)   \
  X(QLineEdit, Ed_DrSchlInputDruckKomp) \
  X(QComboBox, CB_DrSchlInputBar2)      \
  X(TLabel, Lab_DrSchlInputLng)         \
  X(QLineEdit, Ed_DrSchlInputLng)       \
  X(QComboBox, CB_DrSchlInputLng)       \
  X(QGroupBox, GB_DrschlResult)         \
  X(TLabel, Lab_DrSchlResDurchm)        \
  X(QLineEdit, Ed_DrSchlResDurchm)      \
  X(QComboBox, CB_DrSchlResDurchm)      \
  X(TLabel, Img_DrSchlResize)
