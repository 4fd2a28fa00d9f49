// Pictures of the calculation pages: the grip of a resizable result field,
// the load-case sketches of the holding-force page and the hose circles of
// the hose distribution page.
#pragma once

#include <QRect>

#include "Controls.h"

class QWidget;

namespace pagepictures {

// The grip just right of a result field that widens it by dragging.
TLabel* ResizeGrip(QWidget* parent, const char* name, const QRect& field);
inline constexpr int kGripWidth = 14;
// The control that follows a field with a grip starts this far after the
// field's left + width: past the grip and a gap of 3.
inline constexpr int kAfterGrip = kGripWidth + 3;

// Sketch of a load case (1 to 3) of the holding force: gripper, workpiece,
// direction of movement.
TLabel* LoadCaseImage(QWidget* parent, const char* name, int loadCase, const QRect& geometry);

// A filled circle, for the hose circles.
class TCircle : public TShape {
 public:
  TCircle(QWidget* parent, const QString& objectName, const QColor& color, int diameter);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace pagepictures
