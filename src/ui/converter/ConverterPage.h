// The unit converter page: its controls and captions. What its controls do is
// the converter's (converter/UnitConverter.h); the window names them from the page.
#pragma once

#include <QWidget>

#include "converter/ConverterControls.h"

class ConverterPage : public QWidget {
 public:
  // Builds the page's controls; the page is TS_Einheit.
  explicit ConverterPage(QWidget* parent);
  // The page's captions in a language 1..6.
  void retranslate(int language);

#define FENWOLD_CONTROL_MEMBER(Type, Name) Type* Name = nullptr;
  FENWOLD_CONVERTER_CONTROLS(FENWOLD_CONTROL_MEMBER)
#undef FENWOLD_CONTROL_MEMBER
};
