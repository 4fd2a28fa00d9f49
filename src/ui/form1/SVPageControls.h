// Controls of the suction capacity page.
#pragma once

class QComboBox;
class QGroupBox;
class QLineEdit;
class TLabel;

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_SV_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_SVInput)          \
  X(TLabel, Lab_SVInputEvak)        \
  X(QLineEdit, Ed_SVInputEvak)      \
  X(TLabel, Lab_SVInputSek)         \
  X(TLabel, Lab_SVInputVol)         \
  X(QLineEdit, Ed_SVInputVol)       \
  X(QComboBox, CB_SVInputVol)       \
  X(TLabel, Lab_SVInputVak)         \
  X(QLineEdit, Ed_SVInputVak)       \
  X(QComboBox, CB_SVInputVak)       \
  X(QGroupBox, GB_SVResult)         \
  X(TLabel, Lab_SVResult)           \
  X(QLineEdit, Ed_SVResult)         \
  X(QComboBox, CB_SVResUnit)
