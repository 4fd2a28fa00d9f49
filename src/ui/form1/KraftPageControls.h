// Controls of the suction force page.
#pragma once

// Forward declarations are enough, since the list below is meant for pointer members. A file that
// calls methods on the controls includes the full headers itself, as KraftPage.cpp does. Each
// listed type must accept what buildKraftPage assigns: Shp_Oval is a TShape pointer here but
// points to an EllipseShape, a class local to KraftPage.cpp.
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TLabel;
class TShape;

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_KRAFT_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_KraftInput)          \
  X(TLabel, Lab_KraftInputFl)          \
  X(QComboBox, CB_KraftInputFl)        \
  X(QLineEdit, Ed_KraftInputFl)        \
  X(QComboBox, CB_KraftInputSize)      \
  X(TLabel, Lab_KraftInputReib)        \
  X(QLineEdit, Ed_KraftInputReib)      \
  X(TLabel, Lab_KraftInputReibUnit)    \
  X(TLabel, Img_ReibInfoKraft)         \
  X(TLabel, Lab_KraftInputDruck)       \
  X(QLineEdit, Ed_KraftInputDruck)     \
  X(QComboBox, CB_KraftInputDruck)     \
  X(QPushButton, Btn_FlaecheBer)       \
  X(TShape, Shp_Rect)                  \
  X(TShape, Shp_Oval)                  \
  X(QGroupBox, GB_KraftResult)         \
  X(TLabel, Lab_KraftRes)              \
  X(TLabel, Lab_KraftResHorz)          \
  X(QLineEdit, Ed_KraftResHorz)        \
  X(QComboBox, CB_KraftRes1)           \
  X(TLabel, Img_KraftResHorz)          \
  X(TLabel, Lab_KraftResVert)          \
  X(QLineEdit, Ed_KraftResVert)        \
  X(QComboBox, CB_KraftRes2)           \
  X(TLabel, Img_KraftResVert)
