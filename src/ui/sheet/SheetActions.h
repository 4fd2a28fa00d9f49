// The window's three sheet actions: copy the sheet of the page shown
// (Ctrl+Shift+C), print it (Ctrl+P) and save it as a PDF (Ctrl+Shift+S). They
// are keys of the window and entries of the right-click menu of the
// converter's and calculator's free area and of every result field.
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QLineEdit;
class QPoint;
class QWidget;
namespace sheetui {
class SheetHost;
}

class SheetActions : public QObject {
 public:
  explicit SheetActions(sheetui::SheetHost& host);

  // The menus of the calculation pages' result fields, once the pages exist.
  void connectPages();
  // Action texts in the window's language.
  void retranslate();

  // Puts the sheet on the clipboard as tab-separated text and as HTML.
  void copy();
  // The desktop's print dialog, then the sheet on one page.
  void print();
  // Asks for a file name, then writes the PDF; a failure is told in a message box.
  void saveAs();
  // Writes the PDF without asking or telling; false when it could not.
  bool save(const QString& path, QString* error = nullptr);
  // Writes the PDF and tells a failure in a message box.
  bool saveOrTell(const QString& path);

 private:
  QAction* makeAction(const char* name, const QKeySequence& keys, void (SheetActions::*slot)());
  // The actions work while the converter or the calculator is shown.
  void followShownPage();
  // The sheet's menu on a right-click of owner (below a field's own entries).
  void offerMenu(QWidget* owner, QLineEdit* field);
  void showMenu(QWidget* owner, const QPoint& position, QLineEdit* field);
  void tell(const QString& what, const QString& detail);

  sheetui::SheetHost& m_host;
  QAction* m_copy = nullptr;
  QAction* m_print = nullptr;
  QAction* m_save = nullptr;
  QString m_folder;  // where the last PDF went
};
