// The info page: disclaimer, program name and maker. Made empty with the
// window; its controls are built with the pages not seen at start.
#pragma once

#include <QWidget>

#include "form1/InfoPageControls.h"

class TLabel;

class InfoPage : public QWidget {
  Q_OBJECT

 public:
  explicit InfoPage(QWidget* parent);
  void BuildControls();
  // The disclaimer in a language 1..6.
  void retranslate(int language);
  static QString DisclaimerText(int language);

#define FENWOLD_CONTROL_MEMBER(Type, Name) Type* Name = nullptr;
  FENWOLD_INFO_PAGE_CONTROLS(FENWOLD_CONTROL_MEMBER)
#undef FENWOLD_CONTROL_MEMBER

 signals:
  // A press anywhere on the page.
  void pressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};
