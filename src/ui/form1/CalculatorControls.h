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

struct CalculatorControls {
  QWidget* Pan_ZwischenHead = nullptr;
  TLabel* Lab_BerArt = nullptr;
  QComboBox* CB_BerArten = nullptr;
  QRadioButton* RB_CalcMetric = nullptr;
  QRadioButton* RB_CalcImperial = nullptr;
  QRadioButton* RB_CalcMixed = nullptr;
  QStackedWidget* PageControl2 = nullptr;
  QWidget* TS_Evak = nullptr;
  QWidget* TS_Durchmesser = nullptr;
  QWidget* TS_Saugkraft = nullptr;
  QWidget* TS_Saugverm = nullptr;
  QWidget* TS_Schlauch = nullptr;
  QWidget* TS_AnzahlSauger = nullptr;
  QWidget* TS_Haltekraft = nullptr;
  QWidget* TS_SchlauchVert = nullptr;
  QWidget* TS_Druckschlauch = nullptr;

  // Each unit box's tie to its field, by the box's object name.
  QMap<QString, UnitBoxBinding> UnitBoxBindings;
};
