// The calculation sheet laid out on one page: for a PDF file and for a
// printer alike.
#pragma once

#include <QString>

#include "sheet/Sheet.h"

class QPagedPaintDevice;

namespace sheetui {

// Draws the sheet on the device's current page inside the sheet's margins
// (18 mm left and right, 16 mm at the top, 14 mm at the bottom, or a
// printer's least margins where they are larger), so that a printed sheet is
// laid out as a saved one; a sheet longer than the page is drawn smaller so
// that it fits. False when the device cannot be painted on.
bool PaintSheet(QPagedPaintDevice& device, const fenwold::sheet::Sheet& sheet);

// Writes the sheet as a one-page A4 PDF with selectable text. The file is
// written under a temporary name beside the target and renamed when complete,
// so a failed write leaves nothing behind. False with the system's reason in
// *error when the file could not be written.
bool WritePdf(const fenwold::sheet::Sheet& sheet, const QString& path, QString* error = nullptr);

}  // namespace sheetui
