/*
 * Builds one fixed palette from a table of colour roles and applies it, together with the 15 pixel
 * program font, either to a single window or to the whole application and its hints. Both ways
 * start from WindowPalette, so a colour changed in the table changes everywhere.
 */
#include "Look.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

#include "Controls.h"

namespace ui {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kButtonFace(239, 239, 239);
// Dimmed texts keep a contrast of 4.5:1 even on a button face.
const QColor kDisabledText(105, 105, 105);
const QColor kHintBackground(255, 255, 220);

}  // namespace

QPalette WindowPalette()
{
  // Each row gives a role, its normal colour and its disabled colour.
  const struct {
    QPalette::ColorRole role;
    QColor color;
    QColor disabled;
  } roles[] = {
      {QPalette::Window, kWhite, kWhite},
      {QPalette::WindowText, kBlack, kDisabledText},
      {QPalette::Base, kValidColor, kWhite},
      {QPalette::AlternateBase, QColor(247, 247, 247), QColor(247, 247, 247)},
      {QPalette::Text, kBlack, kDisabledText},
      {QPalette::PlaceholderText, kDisabledText, kDisabledText},
      {QPalette::Button, kButtonFace, kButtonFace},
      {QPalette::ButtonText, kBlack, kDisabledText},
      {QPalette::BrightText, kWhite, kWhite},
      {QPalette::Light, kWhite, kWhite},
      {QPalette::Midlight, QColor(202, 202, 202), QColor(202, 202, 202)},
      {QPalette::Mid, QColor(184, 184, 184), QColor(184, 184, 184)},
      {QPalette::Dark, QColor(159, 159, 159), QColor(190, 190, 190)},
      {QPalette::Shadow, QColor(118, 118, 118), QColor(177, 177, 177)},
      {QPalette::Highlight, kMakerBlue, QColor(145, 145, 145)},
      {QPalette::HighlightedText, kWhite, kWhite},
      {QPalette::Link, kMakerBlue, kDisabledText},
      {QPalette::LinkVisited, kMakerBlue, kDisabledText},
      {QPalette::ToolTipBase, kHintBackground, kHintBackground},
      {QPalette::ToolTipText, kBlack, kBlack},
  };
  QPalette palette;
  for (const auto& entry : roles) {
    palette.setColor(QPalette::Active, entry.role, entry.color);
    // Inactive gets the same colour as Active, so a window, its selections included, looks the
    // same when it loses the focus.
    palette.setColor(QPalette::Inactive, entry.role, entry.color);
    palette.setColor(QPalette::Disabled, entry.role, entry.disabled);
  }
  return palette;
}

void SetProgramLook()
{
  const QPalette palette = WindowPalette();
  const QFont font = CalibriFont(15);
  // Without a class name these also drop the fonts a desktop theme gives
  // single kinds of widgets (menus, hints).
  QApplication::setPalette(palette);
  QApplication::setFont(font);
  // Hints keep a palette and font of their own in QToolTip, so they are set separately.
  QToolTip::setPalette(palette);
  QToolTip::setFont(font);
}

void SetWindowLook(QWidget* window)
{
  const QPalette palette = WindowPalette();
  window->setPalette(palette);
  // Has the window fill itself with the palette's Window colour, here white, before anything is
  // painted on it.
  window->setAutoFillBackground(true);
  // Child widgets inherit this font unless they are given their own.
  window->setFont(CalibriFont(15));
}

}  // namespace ui
