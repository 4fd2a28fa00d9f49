// Controls of the suction cup diameter page.
#pragma once

// Holds the diameter page's controls as one macro list, in the order of the page: the input rows,
// then the results for the horizontal and the vertical case. The includer defines what X makes of
// a type and a name, including the semicolon, as the entries have no separators. Pictures are
// listed as TLabel too. The pointers are set in buildDurchPage. An entry added here also needs an
// assignment there, or its pointer is never set by the page.
class QComboBox;
class QGroupBox;
class QLineEdit;
class TLabel;

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_DURCH_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_DurchInput)          \
  X(TLabel, Lab_DurchInputMasse)       \
  X(QLineEdit, Ed_DurchInputMasse)     \
  X(QComboBox, CB_DurchInputMasse)     \
  X(TLabel, Lab_DurchInputSich)        \
  X(QLineEdit, Ed_DurchInputSich)      \
  X(TLabel, Lab_DurchInputAnz)         \
  X(QLineEdit, Ed_DurchInputAnz)       \
  X(TLabel, Lab_DurchInputStck)        \
  X(TLabel, Lab_DurchInputReib)        \
  X(QLineEdit, Ed_DurchInputReib)      \
  X(TLabel, Lab_DurchInputReibUnit)    \
  X(TLabel, Img_ReibInfoDurch)         \
  X(TLabel, Lab_DurchInputDruck)       \
  X(QLineEdit, Ed_DurchInputDruck)     \
  X(QComboBox, CB_DurchInputDruck)     \
  X(TLabel, Lab_DurchInputBesch)       \
  X(QLineEdit, Ed_DurchInputBesch)     \
  X(QComboBox, CB_DurchInputBesch)     \
  X(QGroupBox, GB_DurchResult)         \
  X(TLabel, Lab_DurchResHorz)          \
  X(TLabel, Lab_DurchResHorD)          \
  X(QLineEdit, Ed_DurchResHorzD)       \
  X(QComboBox, CB_DurchResHorzD)       \
  X(TLabel, Lab_DurchResHorFl)         \
  X(QLineEdit, Ed_DurchResHorzFl)      \
  X(QComboBox, CB_DurchResHorzFl)      \
  X(TLabel, Lab_DurchResVert)          \
  X(TLabel, Lab_DurchResVertD)         \
  X(QLineEdit, Ed_DurchResVertD)       \
  X(QComboBox, CB_DurchResVertD)       \
  X(TLabel, Lab_DurchResVertFl)        \
  X(QLineEdit, Ed_DurchResVertFl)      \
  X(QComboBox, CB_DurchResVertFl)
