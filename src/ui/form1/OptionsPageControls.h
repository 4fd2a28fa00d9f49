// Controls of the options page.
#pragma once

#include <array>

// Keeps the options page's controls in one list, so that the page and the window cannot drift
// apart. OptionsPage expands the list into pointer members that start as null, and
// TForm1::buildOptionsPage() expands it again to copy each pointer to the window's member of the
// same name. An entry brings only the pointer: BuildControls() must also create the control, or
// the window copies null. The list needs just pointers, so forward declarations are enough here.
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TLabel;
class TShape;

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_OPTIONS_PAGE_CONTROLS(X) \
  X(QGroupBox, GB_Language)              \
  X(TLabel, Img_DE)                      \
  X(TLabel, Img_GB)                      \
  X(TLabel, Img_ES)                      \
  X(TLabel, Img_IT)                      \
  X(TLabel, Img_FR)                      \
  X(TLabel, Img_NL)                      \
  X(TLabel, Img_DEFull)                  \
  X(TLabel, Img_GBFull)                  \
  X(TLabel, Img_ESFull)                  \
  X(TLabel, Img_ITFull)                  \
  X(TLabel, Img_FRFull)                  \
  X(TLabel, Img_NLFull)                  \
  X(QRadioButton, RB_DE)                 \
  X(QRadioButton, RB_GB)                 \
  X(QRadioButton, RB_ES)                 \
  X(QRadioButton, RB_IT)                 \
  X(QRadioButton, RB_FR)                 \
  X(QRadioButton, RB_NL)                 \
  X(QGroupBox, GB_Berechnung)            \
  X(TLabel, Lab_Runden)                  \
  X(QComboBox, CB_Nachkomma)             \
  X(TLabel, Lab_Nachkomma)               \
  X(QGroupBox, GB_EinheitenSystem)       \
  X(QRadioButton, RB_metrisch)           \
  X(QRadioButton, RB_imperial)           \
  X(QRadioButton, RB_mixed)              \
  X(QPushButton, Btn_OptionsOK)          \
  X(QPushButton, Btn_Abbruch)            \
  X(TShape, Shp_OptionsVLine)            \
  X(TShape, Shp_OptionsHLine)
