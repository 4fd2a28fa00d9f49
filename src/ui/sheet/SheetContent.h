// The calculation sheet of the page the window shows, read from its controls:
// every label, field text and unit as shown, invalid inputs by their colour,
// the load-case drawings beside their results.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "sheet/Sheet.h"
#include "sheet/SheetHost.h"

namespace sheetui {

// The program's name and version as the sheet names them.
QString ProgramName();

// The sheet of the calculation page or of the unit converter, whichever is
// shown; none while the options or the info page is shown.
std::optional<fenwold::sheet::Sheet> ShownSheet(SheetHost& host, const QDateTime& now = QDateTime::currentDateTime());

// The name offered for the sheet's PDF: the calculation and the date.
QString DefaultFileName(const fenwold::sheet::Sheet& sheet, const QDateTime& now);

fenwold::sheet::Stamp StampOf(const QDateTime& moment);

}  // namespace sheetui
