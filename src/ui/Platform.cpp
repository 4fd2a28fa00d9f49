#include "Platform.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QUrl>

namespace platform {
namespace {

QString& settingsOverride()
{
  static QString path;
  return path;
}

}  // namespace

QString DecimalSeparator() { return QLocale().decimalPoint(); }

QString LocaleLanguageCode()
{
  const QLocale locale;
  return QLocale::languageToCode(locale.language(), QLocale::ISO639Part2T).toUpper();
}

QString SettingsPath()
{
  if (!settingsOverride().isEmpty()) return settingsOverride();
  const QFileInfo exe(QCoreApplication::applicationFilePath());
  const QString base = exe.suffix().isEmpty() ? exe.fileName() : exe.completeBaseName();
  return exe.absolutePath() + QLatin1Char('/') + base + QStringLiteral(".ini");
}

void SetSettingsPathOverride(const QString& path) { settingsOverride() = path; }

int SizingFrameWidth()
{
  // Qt does not report the frame before a window is shown; this is the usual
  // width of a fixed single-line frame.
  return 4;
}

QRect DesktopRect()
{
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableVirtualGeometry() : QRect(0, 0, 1920, 1080);
}

QSize PrimaryScreenSize()
{
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(1920, 1080);
}

QPoint CursorPos() { return QCursor::pos(); }

void OpenUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

QString MakerName() { return QStringLiteral("Fenwold Vakuumtechnik"); }
QString MakerUrl() { return QStringLiteral("https://www.fenwold.example"); }
QString MakerUrlText() { return QStringLiteral("www.fenwold.example"); }

}  // namespace platform
