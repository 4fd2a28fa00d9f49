// Controls of the theoretical holding force page.
#pragma once

// Lists the holding force page's controls for expansion through a caller's X, which has to add the
// semicolon itself. After the inputs, the entries follow the three load cases, each with its
// caption, sketch, force row and resize grip. Sketches and grips are TLabel pointers as well.
// buildHaltPage sets the members, the captions and sketches through arrays of their addresses, so
// a renamed entry must be changed there too.
class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;
class TLabel;

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_HALT_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_HaltInput)          \
  X(TLabel, Lab_HaltInputMasse)       \
  X(QLineEdit, Ed_HaltInputMasse)     \
  X(QComboBox, CB_HaltInputMasse)     \
  X(TLabel, Lab_HaltInputBeschl)      \
  X(QLineEdit, Ed_HaltInputBesch)     \
  X(QComboBox, CB_HaltInputBesch)     \
  X(TLabel, Lab_HaltInputReib)        \
  X(QLineEdit, Ed_HaltInputReib)      \
  X(TLabel, Lab_HaltInputReibUnit)    \
  X(TLabel, Img_ReibInfoHalt)         \
  X(TLabel, Lab_HaltInputSich)        \
  X(QLineEdit, Ed_HaltInputSich)      \
  X(QGroupBox, GB_HaltResult)         \
  X(TLabel, Lab_HaltResHorz)          \
  X(TLabel, Img_Lastfall1)            \
  X(TLabel, Lab_HaltRes1)             \
  X(QLineEdit, Ed_HaltRes1)           \
  X(QComboBox, CB_HaltRes1)           \
  X(TLabel, Img_HaltRes1)             \
  X(TLabel, Lab_HaltResHorzVert)      \
  X(TLabel, Img_Lastfall2)            \
  X(TLabel, Lab_HaltRes2)             \
  X(QLineEdit, Ed_HaltRes2)           \
  X(QComboBox, CB_HaltRes2)           \
  X(TLabel, Img_HaltRes2)             \
  X(TLabel, Lab_HaltResVertVert)      \
  X(TLabel, Img_Lastfall3)            \
  X(TLabel, Lab_HaltRes3)             \
  X(QLineEdit, Ed_HaltRes3)           \
  X(QComboBox, CB_HaltRes3)           \
  X(TLabel, Img_HaltRes3)
