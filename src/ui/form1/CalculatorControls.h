// Controls of the vacuum calculator's frame: heading, calculation choice, unit-system buttons, page control, generator
// box.
#pragma once

#include <QMap>
#include <QString>

#include "form1/CalculatorUnitBoxes.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;
class TLabel;
class TShape;

// The window's pointer members for these controls, as X(Type, Name) entries.
#define FENWOLD_CALCULATOR_CONTROLS(X) \
  X(QWidget, Pan_ZwischenHead)         \
  X(TLabel, Lab_BerArt)                \
  X(QComboBox, CB_BerArten)            \
  X(QRadioButton, RB_CalcMetric)       \
  X(QRadioButton, RB_CalcImperial)     \
  X(QRadioButton, RB_CalcMixed)        \
  X(QStackedWidget, PageControl2)      \
  X(QWidget, TS_Evak)                  \
  X(QWidget, TS_Durchmesser)           \
  X(QWidget, TS_Saugkraft)             \
  X(QWidget, TS_Saugverm)              \
  X(QWidget, TS_Schlauch)              \
  X(QWidget, TS_AnzahlSauger)          \
  X(QWidget, TS_Haltekraft)            \
  X(QWidget, TS_SchlauchVert)          \
  X(QWidget, TS_Druckschlauch)
