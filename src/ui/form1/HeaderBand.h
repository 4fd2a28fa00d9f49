// The window's frame: the header band (background, logo, the options and info
// links, the two tool labels with the bar under the current one), the page
// control with its four pages, and the footer's maker line. It builds them on
// the window, puts them in the window's language and colours them; the window
// names them and says what a click does.
#pragma once

#include <QObject>

#include "form1/HeaderControls.h"

class QLabel;

class HeaderBand : public QObject {
  Q_OBJECT

 public:
  explicit HeaderBand(QWidget& window);

  // The captions of the tool labels and links in a language 1..6.
  void retranslate(int language);
  // The current tool's label black, the other grey.
  void markTool(bool converter);
  // The bar under a tool label.
  void moveHeadlineTo(const QLabel* toolLabel);
  // The tool labels and their bar, shown or hidden (the info page hides them).
  void showTools(bool shown);
  // A link darker while its page is open.
  void setLinkColors(bool optionsOpen, bool infoOpen);

#define FENWOLD_CONTROL_MEMBER(Type, Name) Type* Name = nullptr;
  FENWOLD_HEADER_CONTROLS(FENWOLD_CONTROL_MEMBER)
#undef FENWOLD_CONTROL_MEMBER
};
