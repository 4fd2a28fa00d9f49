// Controls of the number of suction cups page.
#pragma once

// Declarations are enough here, because the entries stand for pointer members; code that calls a
// control has to include the full class. CalcPageControls.h defines a macro of the same name with
// the same entries. The two lists must stay alike token for token, since a source file that sees
// both may only repeat a macro definition that is identical.
class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;
// Used for the info image and the two grips as well as for the captions.
class TLabel;

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_ANZ_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_AnzInput)          \
  X(TLabel, Lab_AnzInputMasse)       \
  X(QLineEdit, Ed_AnzInputMasse)     \
  X(QComboBox, CB_AnzInputMasse)     \
  X(TLabel, Lab_AnzInputSich)        \
  X(QLineEdit, Ed_AnzInputSich)      \
  X(TLabel, Lab_AnzInputSize)        \
  X(QComboBox, CB_AnzInputSizeDFl)   \
  X(QLineEdit, Ed_AnzInputSize)      \
  X(QComboBox, CB_AnzInputSize)      \
  X(TLabel, Lab_AnzInputReib)        \
  X(QLineEdit, Ed_AnzInputReib)      \
  X(TLabel, Lab_AnzInputReibUnit)    \
  X(TLabel, Img_ReibInfoAnz)         \
  X(TLabel, Lab_AnzInputDruck)       \
  X(QLineEdit, Ed_AnzInputDruck)     \
  X(QComboBox, CB_AnzInputDruck)     \
  X(TLabel, Lab_AnzInputBesch)       \
  X(QLineEdit, Ed_AnzInputBesch)     \
  X(QComboBox, CB_AnzInputBesch)     \
  X(QGroupBox, GB_AnzResult)         \
  X(TLabel, Lab_AnzRes)              \
  X(TLabel, Lab_AnzResHorz)          \
  X(QLineEdit, Ed_AnzResHorz)        \
  X(TLabel, Lab_AnzResHorzStck)      \
  X(TLabel, Img_AnzResize1)          \
  X(TLabel, Lab_AnzResVert)          \
  X(QLineEdit, Ed_AnzResVert)        \
  X(TLabel, Lab_AnzResVertStck)      \
  X(TLabel, Img_AnzResize2)
