// The whole window by keyboard: header, footer and page pictures reachable by
// Tab and clickable by Space and Enter, and the window's keys.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class HeaderBand;
class TLabel;

// What the window's keys need of the window (form1/WindowHosts.h gives it for TForm1).
class KeysHost {
 public:
  virtual QWidget& Window() const = 0;
  virtual int Language() const = 0;
  // The header band, the page control and the footer.
  virtual const HeaderBand& Frame() const = 0;
  // The converter is the tool shown (else the vacuum calculator).
  virtual bool ConverterShown() const = 0;
  // What Esc closes, in this order: the info page, the options page (as
  // Cancel does), the friction window.
  virtual bool InfoPageOpen() const = 0;
  virtual void CloseInfoPage() = 0;
  virtual void CancelOptions() = 0;
  virtual QWidget* FrictionWindow() const = 0;
  // The pictures of the pages that the keyboard reaches, each with the
  // control before it in reading order; the friction pictures among them.
  virtual std::vector<std::pair<QWidget*, TLabel*>> PagePictures() const = 0;
  virtual std::vector<TLabel*> FrictionPictures() const = 0;
  virtual void OnLatePages(std::function<void()> step) = 0;

 protected:
  ~KeysHost() = default;
};

class WindowKeys : public QObject {
 public:
  // Puts the header and footer in the Tab order and makes the window's keys.
  explicit WindowKeys(KeysHost& host);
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

  KeysHost& m_host;
};
