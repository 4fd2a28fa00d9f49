#include <QApplication>

#include "CalcUnit.h"

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  CreateForms();
  Form1->show();
  const int result = app.exec();
  DestroyForms();
  return result;
}
