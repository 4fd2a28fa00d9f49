/*
 * Builds the Qt application and its forms, shows Form1 and runs the event loop; the forms are
 * destroyed before the application object.
 */
#include <QApplication>

#include "CalcUnit.h"
#include "Pictures.h"
#include "Platform.h"

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("example.fenwold.FenwoldCalculator"));
  app.setWindowIcon(ui::PictureIcon(QStringLiteral("app_icon")));
  CreateForms();
  Form1->show();
  platform::CloseWindowsOnTerminationSignals();
  const int result = app.exec();
  DestroyForms();
  return result;
}
