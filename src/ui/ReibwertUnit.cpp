#include "ReibwertUnit.h"

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Window)
{
  setObjectName(QStringLiteral("Form3"));
}
