// What the program and its print module agree on: one function, looked up by
// name when the module is loaded.
#pragma once

class QPagedPaintDevice;
class QString;
class QWidget;

// Draws the document on the printer's page; false when it could not.
using fenwold_paint_page = bool (*)(QPagedPaintDevice& printer, void* context);

// Shows the print dialog over parent; once accepted, paints through paint.
using fenwold_print_dialog_function = int (*)(QWidget* parent, const QString& documentName, const QString& dialogTitle,
                                              fenwold_paint_page paint, void* context);

inline constexpr const char* kPrintModuleName = "fenwold_print";
inline constexpr const char* kPrintDialogSymbol = "fenwold_print_dialog";
inline constexpr int kPrintCancelled = 0;
inline constexpr int kPrinted = 1;
inline constexpr int kPrintFailed = 2;
