// Controls of the vacuum hose diameter page.
#pragma once

class QComboBox;
class QGroupBox;
class QLineEdit;
class TLabel;

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_SCHL_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_SchlInput)          \
  X(TLabel, Lab_SchlInputLng)         \
  X(QLineEdit, Ed_SchlInputLng)       \
  X(QComboBox, CB_SchlInputLng)       \
  X(TLabel, Lab_SchlInputVerm)        \
  X(QLineEdit, Ed_SchlInputVerm)      \
  X(QComboBox, CB_SchlInputVerm)      \
  X(TLabel, Lab_SchlInputGeschw)      \
  X(QLineEdit, Ed_SchlInputGeschw)    \
  X(TLabel, Lab_SchlInputGeschwUnit)  \
  X(QComboBox, CB_VakErzeuger)        \
  X(QGroupBox, GB_SchlResult)         \
  X(TLabel, Lab_SchlResult)           \
  X(QLineEdit, Ed_SchlResult)         \
  X(QComboBox, CB_SchlResultDurch)
