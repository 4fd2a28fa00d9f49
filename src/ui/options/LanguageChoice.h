// The language part of the options page: the pending language (FOptSprache)
// with its preview in the page's captions and the calculator's unit-system
// buttons, and the handlers of the six flags and language buttons. OK applies
// the pending language; the window does that.
//
// The window owns one LanguageChoice and keeps its prescribed names reachable
// (TForm1::FOptSprache, SelectOptionLanguage(), RB_DEMouseDown(), …).
#pragma once

#include "units/UnitSystems.h"

class OptionsPage;
class QObject;

class LanguageChoice {
 public:
  // Takes the page once it is built and ties its language controls to the
  // handlers; calculator holds the buttons whose captions the preview sets too.
  void Attach(OptionsPage& page, UnitSystemButtons calculator);

  // The pending language, 0 before one is chosen.
  int FOptSprache = 0;

  void SelectOptionLanguage(int language);
  void ShowOptionTexts(int language);
  // One handler per kind for the six language controls; the language comes
  // from the last two characters of the control's name (its code).
  void RB_DEMouseDown(const QObject* control);
  void Img_DEMouseDown(const QObject* control);
  void Img_DEMouseEnter(const QObject* control);
  void Img_DEMouseLeave(const QObject* control);

 private:
  void connectLanguageControls();

  OptionsPage* m_page = nullptr;
  UnitSystemButtons m_calculator;
};
