#include "Platform.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTranslator>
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
  return SettingsPathFor(QCoreApplication::applicationFilePath(),
                         QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString SettingsPathFor(const QString& executablePath, const QString& configRoot)
{
  const QFileInfo exe(executablePath);
  const QString fileName = (exe.suffix().isEmpty() ? exe.fileName() : exe.completeBaseName()) + QStringLiteral(".ini");
  // A trial file tells whether the folder takes files: the permission bits
  // alone do not say so on every system.
  QTemporaryFile trial(exe.absolutePath() + QStringLiteral("/.settings-trial-XXXXXX"));
  if (trial.open() || configRoot.isEmpty()) return exe.absolutePath() + QLatin1Char('/') + fileName;
  const QString folder = configRoot + QStringLiteral("/FenwoldCalculator");
  QDir().mkpath(folder);
  return folder + QLatin1Char('/') + fileName;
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

void UseQtTexts(const QString& isoLanguageCode)
{
  // One translator for the whole run, owned by the application.
  static QPointer<QTranslator> translator;
  if (translator) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  auto* next = new QTranslator(QCoreApplication::instance());
  if (next->load(QStringLiteral("qtbase_") + isoLanguageCode, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(next);
    translator = next;
  } else {
    delete next;
  }
}

void OpenUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

QString MakerName() { return QStringLiteral("Fenwold Vakuumtechnik"); }
QString MakerUrl() { return QStringLiteral("https://www.fenwold.example"); }
QString MakerUrlText() { return QStringLiteral("www.fenwold.example"); }

}  // namespace platform
