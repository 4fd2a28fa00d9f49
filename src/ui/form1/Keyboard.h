// The whole window by keyboard: header, footer and page pictures reachable by
// Tab and clickable by Space and Enter, and the window's keys.
#pragma once

#include <QObject>

class TForm1;

class WindowKeys : public QObject {
 public:
  // Puts the header and footer in the Tab order and makes the window's keys.
  explicit WindowKeys(TForm1& form);
  // The page pictures, once the pages not seen at start exist.
  void connectPages();
  // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDown, Ctrl+PgUp: a click on the other tool.
  void switchTool();
  // The focus to the first control of the page shown.
  void focusPage();
  // Esc: closes the info page, else cancels options, else hides the friction window.
  void escape();
  // The hints that name the keys, in the window's language.
  void retranslate();

 private:
  // The footer and header labels last in the Tab order, after the pages.
  void putHeaderLast();

  TForm1& m_form;
};
