// The desktop's print dialog for the calculation sheet. The program loads this
// module when the user first prints, and draws the sheet itself through the
// callback once the dialog is accepted.
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "PrintModule.h"

extern "C" Q_DECL_EXPORT int fenwold_print_dialog(QWidget* parent, const QString& documentName,
                                                  const QString& dialogTitle, fenwold_paint_page paint, void* context)
{
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(documentName);
  QPrintDialog dialog(&printer, parent);
  dialog.setObjectName(QStringLiteral("Dlg_PrintSheet"));
  dialog.setWindowTitle(dialogTitle);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  if (dialog.exec() != QDialog::Accepted) return kPrintCancelled;
  return paint(printer, context) ? kPrinted : kPrintFailed;
}
