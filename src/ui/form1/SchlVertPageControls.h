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

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_SCHLVERT_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_SchlVertInput)          \
  X(QRadioButton, RB_SchlVertHauptNeben)  \
  X(QRadioButton, RB_SchlVertNebenHaupt)  \
  X(TLabel, Lab_SchlVertInputDurch)       \
  X(QLineEdit, Ed_SchlVertInputDurch)     \
  X(QComboBox, CB_SchlVertInputDurch)     \
  X(TLabel, Lab_SchlVertInputAnz)         \
  X(QLineEdit, Ed_SchlVertInputAnz)       \
  X(TLabel, Lab_SchlVertInputAnzStck)     \
  X(QGroupBox, GB_SchlVertResult)         \
  X(TLabel, Lab_SchlVertResult)           \
  X(QLineEdit, Ed_SchlVertResDurch)       \
  X(QComboBox, CB_SchlVertResDurch)       \
  X(TLabel, Img_SchlVertResize)           \
  X(TShape, Shp_Main)
