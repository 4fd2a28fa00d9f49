// The options page: language, decimals and the default unit system. Made
// empty with the window; its controls are built with the pages not seen at
// start. What its controls do is the window's (OK, Cancel, the language
// controls' handlers).
#pragma once

#include <QWidget>
#include <array>

#include "form1/OptionsPageControls.h"

class OptionsPage : public QWidget {
 public:
  explicit OptionsPage(QWidget* parent);
  void BuildControls();
  // The page's captions in a language 1..6 (a pending language is previewed).
  void retranslate(int language);

#define FENWOLD_CONTROL_MEMBER(Type, Name) Type* Name = nullptr;
  FENWOLD_OPTIONS_PAGE_CONTROLS(FENWOLD_CONTROL_MEMBER)
#undef FENWOLD_CONTROL_MEMBER
  // Flags, highlighted flags and radio buttons in language order (DE, GB,
  // ES, IT, FR, NL); the named members point into them.
  std::array<TLabel*, 6> FlagImages{};
  std::array<TLabel*, 6> FlagImagesFull{};
  std::array<QRadioButton*, 6> LanguageButtons{};
};
