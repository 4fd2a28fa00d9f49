// Types of the window's state fields.
#pragma once

#include <QMap>
#include <QString>

// State of a running field-width drag.
struct EdResizeType {
  int CursorXPos = 0;
  int PanXPos = 0;
  int LabXPos = 0;
  int EdSize = 0;
  int ImgXPos = 0;
};

// One unit text per unit box of the vacuum calculator, by box name.
using BackupCalcUnitsType = QMap<QString, QString>;
