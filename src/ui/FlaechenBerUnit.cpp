#include "FlaechenBerUnit.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window)
{
  setObjectName(QStringLiteral("Form2"));
}
