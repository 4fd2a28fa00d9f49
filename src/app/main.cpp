#include <QApplication>

#include "CalcUnit.h"
#include "Pictures.h"
#include "Platform.h"

#ifdef Q_OS_WIN
#include <QDir>
#include <QFontDatabase>

// The window's font is Calibri. A Windows without it gets Carlito, which has
// the same metrics and comes with the program in its folder fonts/.
static void AddShippedFonts()
{
  if (QFontDatabase::hasFamily(QStringLiteral("Calibri"))) return;
  const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
    QFontDatabase::addApplicationFont(fonts.filePath(file));
}
#endif

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
#ifdef Q_OS_WIN
  AddShippedFonts();
#endif
  QGuiApplication::setDesktopFileName(QStringLiteral("example.fenwold.FenwoldCalculator"));
  app.setWindowIcon(ui::PictureIcon(QStringLiteral("app_icon")));
  CreateForms();
  Form1->show();
  platform::CloseWindowsOnTerminationSignals();
  const int result = app.exec();
  DestroyForms();
  return result;
}
