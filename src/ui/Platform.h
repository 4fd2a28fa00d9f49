// The thin layer over the operating system. Everything the windows need from
// the platform comes through here, on Qt's portable APIs only.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace platform {

// The decimal separator of the user's regional settings.
QString DecimalSeparator();

// The locale's language as an ISO 639-2 code in capitals ("DEU", "SPA", "NLD").
QString LocaleLanguageCode();

// The settings file: the executable's path with its extension replaced by
// ".ini". Tests point it elsewhere with SetSettingsPathOverride.
QString SettingsPath();
void SetSettingsPathOverride(const QString& path);

// The rule behind SettingsPath: the file beside the executable, or, where
// that folder takes no new file (an installed program), the same file name
// in configRoot's "FenwoldCalculator" folder, which is then created (an
// unknown configRoot keeps the file beside the executable).
QString SettingsPathFor(const QString& executablePath, const QString& configRoot);

// Width of a window's sizing frame: the gap left between two windows placed
// side by side.
int SizingFrameWidth();

// The available desktop area and the size of the primary screen.
QRect DesktopRect();
QSize PrimaryScreenSize();

QPoint CursorPos();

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
