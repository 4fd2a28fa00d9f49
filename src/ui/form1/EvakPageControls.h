// Controls of the evacuation time page.
#pragma once

class QComboBox;
class QGroupBox;
class QLineEdit;
class TLabel;

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_EVAK_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_EvakInput)          \
  X(TLabel, Lab_EvakInputSaugverm)    \
  X(QLineEdit, Ed_EvakInputVerm)      \
  X(QComboBox, CB_EvakInputVerm)      \
  X(TLabel, Lab_EvakInputVol)         \
  X(QLineEdit, Ed_EvakInputVol)       \
  X(QComboBox, CB_EvakInputVol)       \
  X(TLabel, Lab_EvakInputVak)         \
  X(QLineEdit, Ed_EvakInputVak)       \
  X(QComboBox, CB_EvakInputDruck)     \
  X(QGroupBox, GB_EvakResult)         \
  X(TLabel, Lab_EvakResult)           \
  X(QLineEdit, Ed_EvakResult)         \
  X(TLabel, Lab_EvakResSek)
