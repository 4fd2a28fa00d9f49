#include "Platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include "texts/LanguageUnit.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#endif

#if defined(Q_OS_WIN) && QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace platform {
namespace {

// An empty path means no override. The static sits inside the function so that it is constructed
// on first use, whatever the order of static initialisation.
QString& settingsOverride()
{
  static QString path;
  return path;
}

QString configRoot()
{
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

#ifdef Q_OS_WIN
// The system's folders for installed programs. A copy installed there keeps
// its settings in the user's folder even when the user may write there (an
// administrator's elevated run, or wine, which grants every access).
bool isUnderProgramFiles(const QString& path)
{
  const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
    const QString root = QDir::cleanPath(QDir::fromNativeSeparators(qEnvironmentVariable(variable)));
    if (root.isEmpty() || root == QStringLiteral(".")) continue;
    if (absolute.compare(root, Qt::CaseInsensitive) == 0 ||
        absolute.startsWith(root + QLatin1Char('/'), Qt::CaseInsensitive))
      return true;
  }
  return false;
}
#endif

bool isWritable(const QString& path)
{
  // On Windows the permission lookup decides outside "Program Files":
  // without it Qt reads only the read-only attribute, and most folders would
  // look writable to anyone.
#ifdef Q_OS_WIN
  if (isUnderProgramFiles(path)) return false;
#endif
#if defined(Q_OS_WIN) && QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  QNtfsPermissionCheckGuard permissions;
  return QFileInfo(path).isWritable();
#elif defined(Q_OS_WIN)
  ++qt_ntfs_permission_lookup;
  const bool writable = QFileInfo(path).isWritable();
  --qt_ntfs_permission_lookup;
  return writable;
#else
  return QFileInfo(path).isWritable();
#endif
}

struct SettingsPlaces {
  QString besideFile;
  QString configFolder;  // empty when the configuration root is unknown
  QString fileName;
  QString configFile() const { return configFolder + QLatin1Char('/') + fileName; }
};

SettingsPlaces settingsPlaces(const QString& executablePath, const QString& configRoot)
{
  const QFileInfo exe(executablePath);
  // Only the last suffix is replaced: "Calc.v2.exe" gives "Calc.v2.ini", and a plain "calc" gives
  // "calc.ini".
  const QString fileName = (exe.suffix().isEmpty() ? exe.fileName() : exe.completeBaseName()) + QStringLiteral(".ini");
  return {exe.absolutePath() + QLatin1Char('/') + fileName,
          configRoot.isEmpty() ? QString() : configRoot + QStringLiteral("/FenwoldCalculator"), fileName};
}

}  // namespace

QString DecimalSeparator()
{
  return QLocale().decimalPoint();
}

fenwold::LocaleEnvironment LocaleEnvironment()
{
#ifdef Q_OS_WIN
  // The user's locale setting, as fenwold-calc asks it: not the default
  // locale, which the program may change for its own use.
  return {{}, {}, {}, QLocale::system().name().toStdString()};
#else
  return {qEnvironmentVariable("LANGUAGE").toStdString(), qEnvironmentVariable("LC_ALL").toStdString(),
          qEnvironmentVariable("LC_MESSAGES").toStdString(), qEnvironmentVariable("LANG").toStdString()};
#endif
}

QString SettingsReadPath()
{
  if (!settingsOverride().isEmpty()) return settingsOverride();
  return SettingsReadPathFor(QCoreApplication::applicationFilePath(), configRoot());
}

QString SettingsWritePath()
{
  if (!settingsOverride().isEmpty()) return settingsOverride();
  return SettingsWritePathFor(QCoreApplication::applicationFilePath(), configRoot(), isWritable);
}

QString SettingsReadPathFor(const QString& executablePath, const QString& configRoot)
{
  const SettingsPlaces places = settingsPlaces(executablePath, configRoot);
  // isFile rather than exists, so a folder of that name does not count as settings.
  if (!places.configFolder.isEmpty() && QFileInfo(places.configFile()).isFile()) return places.configFile();
  return places.besideFile;
}

QString SettingsWritePathFor(const QString& executablePath, const QString& configRoot,
                             const std::function<bool(const QString&)>& writable)
{
  const SettingsPlaces places = settingsPlaces(executablePath, configRoot);
  const QFileInfo beside(places.besideFile);
  // An existing file is asked about itself, since it can be read-only in a writable folder;
  // without a file, its folder decides whether one can be created.
  const bool besideTakesIt = beside.exists() ? writable(places.besideFile) : writable(beside.absolutePath());
  if (besideTakesIt || places.configFolder.isEmpty()) return places.besideFile;
  // Opening a file for writing does not create missing folders, so the folder is made before its
  // path is handed out.
  QDir().mkpath(places.configFolder);
  return places.configFile();
}

void SetSettingsPathOverride(const QString& path)
{
  settingsOverride() = path;
}

int SizingFrameWidth()
{
  // Qt does not report the frame before a window is shown; this is the usual
  // width of a fixed single-line frame.
  return 4;
}

QRect DesktopRect()
{
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Spans all screens of the virtual desktop, not just the primary one; the fixed size stands in
  // when there is no screen.
  return screen ? screen->availableVirtualGeometry() : QRect(0, 0, 1920, 1080);
}

QSize PrimaryScreenSize()
{
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(1920, 1080);
}

QRect AvailableScreenArea(const QWidget* window)
{
  const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

std::vector<QRect> AvailableScreenAreas()
{
  std::vector<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas.push_back(screen->availableGeometry());
  return areas;
}

QMargins FrameMargins(const QWidget* window)
{
  const auto framed = [](const QWidget* w) {
    const QWindow* handle = w->windowHandle();
    return handle && w->isVisible() && !handle->frameMargins().isNull() ? handle->frameMargins() : QMargins();
  };
  if (const QMargins own = framed(window); !own.isNull()) return own;
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (other != window && other->isWindow() && !(other->windowFlags() & Qt::Popup))
      if (const QMargins margins = framed(other); !margins.isNull()) return margins;
  // The standard window's frame: 6 pixels wider (600 for a client of 594)
  // and 29 higher, most of them the title bar.
  return QMargins(3, 26, 3, 3);
}

QPoint WindowFramePosition(const QWidget* window)
{
  // The client area's place asked of the window system (not Qt's copy, which
  // a window manager's late frame leaves behind), less the frame's margins.
  const QWindow* handle = window->windowHandle();
  if (!handle || !window->isVisible()) return window->pos();
  const QMargins frame = handle->frameMargins();
  return window->mapToGlobal(QPoint(0, 0)) - QPoint(frame.left(), frame.top());
}

QRect WindowFrame(const QWidget* window)
{
  return QRect(WindowFramePosition(window), window->size().grownBy(FrameMargins(window)));
}

void MoveWindowFrame(QWidget* window, const QPoint& frameTopLeft)
{
  // Qt takes a move of a window that exists but is not framed yet for the
  // client area's; the window's own frame position asks the window manager
  // to put the frame's corner there. The two agree on the window's place
  // until the frame is known. A resize after this forgets it.
  window->move(frameTopLeft);
  if (QWindow* handle = window->windowHandle()) handle->setFramePosition(frameTopLeft);
}

#ifdef Q_OS_UNIX
namespace {
int g_signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
  const char byte = 1;
  // Only async-signal-safe work here: the event loop does the closing.
  [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
}
}  // namespace

void CloseWindowsOnTerminationSignals()
{
  // A second call returns here, so there is one notifier. If the pair cannot be created, no
  // handler is installed and the signals keep their former effect. qApp must already exist, as it
  // owns the notifier.
  if (g_signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
    char byte = 0;
    // The byte has to be taken out, or the notifier would fire again at once.
    [[maybe_unused]] const auto read = ::read(g_signalPipe[0], &byte, 1);
    QApplication::closeAllWindows();
  });
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  // System calls that a signal interrupts are resumed instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}
#else
void CloseWindowsOnTerminationSignals() {}
#endif

void UseQtTexts(const QString& isoLanguageCode)
{
  // One translator for the whole run, owned by the application.
  static QPointer<QTranslator> translator;
  // The application owns the translator and may delete it first; QPointer then turns null, so this
  // never touches a dead object. It also turns null on the delete below, which leaves nothing to
  // remove if the next load fails.
  if (translator) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  auto* next = new QTranslator(QCoreApplication::instance());
  // For "de" this looks for qtbase_de in Qt's translations folder.
  if (next->load(QStringLiteral("qtbase_") + isoLanguageCode, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(next);
    translator = next;
  } else {
    delete next;
  }
}

void OpenUrl(const QString& url)
{
  QDesktopServices::openUrl(QUrl(url));
}

QString MakerName()
{
  return QStringLiteral("Fenwold Vakuumtechnik");
}
QString MakerUrl()
{
  return QStringLiteral("https://www.fenwold.example");
}
QString MakerUrlText()
{
  return QStringLiteral("www.fenwold.example");
}

}  // namespace platform
