// The window's language (FSprache, 1..6) and putting it onto every control:
// Qt's own texts first, then the frame, the calculation pages, the converter
// and the side windows retranslate themselves, the vacuum hints and the
// options page follow, the converter's boxes are refilled in the new
// language, and the mode's page comes back to the front.
//
// The window owns one Language and keeps its prescribed names reachable
// (TForm1::FSprache, TForm1::ApplyLanguage()). It reaches the window only
// through LanguageHost.
#pragma once

#include <functional>

// What applying a language needs of the window, one step each, in the order
// ApplyLanguage runs them.
class LanguageHost {
 public:
  // Captions and list entries of the header, the keys, the sheet's actions
  // and the calculator's frame.
  virtual void RetranslateFrame() = 0;
  virtual void RetranslateCalcPages() = 0;
  virtual void RetranslateConverter() = 0;
  virtual void RetranslateSideWindows() = 0;
  virtual void ShowVacuumHints() = 0;
  virtual void ShowOptionTexts(int language) = 0;
  virtual void RefillUnitConverter() = 0;
  virtual void SelectModePage() = 0;
  // What a screen reader hears for each field, from its label's new text.
  virtual void NameFieldsByTheirLabels() = 0;
  virtual void OnLatePages(std::function<void()> step) = 0;

 protected:
  ~LanguageHost() = default;
};

class Language {
 public:
  explicit Language(LanguageHost& host) : m_host(host) {}

  // The language of every text, 1..6 in the language table's order.
  int FSprache = 2;

  // Puts FSprache onto the main window, the two side windows and Qt's own texts.
  void ApplyLanguage();

 private:
  LanguageHost& m_host;
};
