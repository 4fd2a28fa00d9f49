// The thin layer over the operating system. Everything the windows need from
// the platform comes through here, on Qt's portable APIs only.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace fenwold {
struct LocaleEnvironment;
}

namespace platform {

// The decimal separator of the user's regional settings.
QString DecimalSeparator();

// The values that name the user's locale, for the engine's StartLanguage:
// the environment's locale variables; on Windows the user's locale setting,
// as LANG.
fenwold::LocaleEnvironment LocaleEnvironment();

// The settings file is named as the executable with ".ini" for its
// extension. It is read from the user's configuration folder when a file is
// there, otherwise from beside the executable; it is written beside the
// executable where that file (or, without one, its folder) may be written,
// otherwise into the configuration folder, which only the write creates.
// Tests point both at one file with SetSettingsPathOverride.
QString SettingsReadPath();
QString SettingsWritePath();
void SetSettingsPathOverride(const QString& path);

// The rules behind them, for an executable and the root of the user's
// configuration folders (empty when unknown: the file stays beside the
// executable); the write rule asks `writable` about a file or folder.
QString SettingsReadPathFor(const QString& executablePath, const QString& configRoot);
QString SettingsWritePathFor(const QString& executablePath, const QString& configRoot,
                             const std::function<bool(const QString&)>& writable);

// Width of a window's sizing frame: the gap left between two windows placed
// side by side.
int SizingFrameWidth();

// The available desktop area and the size of the primary screen.
QRect DesktopRect();
QSize PrimaryScreenSize();

// The area of the screen a window stands on that windows may use (without
// task bars), in the same device-independent pixels as window frames; and
// those areas of all screens.
QRect AvailableScreenArea(const QWidget* window);
std::vector<QRect> AvailableScreenAreas();

// The frame around a window's client area: its own once the window system
// has framed it, else that of another framed window of the program (the
// windows share their decoration), else the usual single-line frame whose
// outer size the window heights are designed for.
QMargins FrameMargins(const QWidget* window);
// The outer frame of a window in screen coordinates, as the window system
// has it now (before it is shown: where it is to go).
QRect WindowFrame(const QWidget* window);

// The top-left corner of a window's outer frame in screen coordinates, as
// the window system has it now, and placing that corner. Under a window
// manager the frame comes only after the window is shown; the place still
// means the frame's corner before (the window manager lays the frame there)
// as after. Placed before it is shown, a window must not be resized after.
QPoint WindowFramePosition(const QWidget* window);
void MoveWindowFrame(QWidget* window, const QPoint& frameTopLeft);

// Closes the windows as the user's close would (so the settings are written)
// when the session ends the program with SIGTERM, SIGINT or SIGHUP. Windows
// asks a program to close through its windows, which Qt handles itself.
void CloseWindowsOnTerminationSignals();

// Qt's own texts (a field's standard context menu, the buttons Qt draws) in
// the language of an ISO 639-1 code ("de", "fr"), from the translations that
// come with Qt. Each call replaces the translator of the call before; a
// language without a translation file leaves Qt's own English.
void UseQtTexts(const QString& isoLanguageCode);

// Opens a web address in the default browser. The outcome is not examined.
void OpenUrl(const QString& url);

// The maker's name line and web address, one setting in one place.
QString MakerName();
QString MakerUrl();
QString MakerUrlText();

}  // namespace platform
