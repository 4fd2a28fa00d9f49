// The area window docks beside the main window and follows it. Geometry is
// the outer frame of both windows as the platform reports it.
#include "layout/Docking.h"

#include <QMoveEvent>

#include "CalcUnit.h"
#include "FlaechenBerUnit.h"
#include "Platform.h"

namespace {

// Frames and screen in the device-independent pixels Qt reports them in.
fenwold::DockGeometry CurrentGeometry(const QWidget* main, const QWidget* area, int border)
{
  const QRect one = main->frameGeometry();
  const QRect two = area->frameGeometry();
  const QRect screen = platform::AvailableScreenArea(main);
  return {.L1 = one.x(),
          .T1 = one.y(),
          .W1 = one.width(),
          .L2 = two.x(),
          .T2 = two.y(),
          .W2 = two.width(),
          .S = screen.x() + screen.width(),
          .B = border,
          .X0 = screen.x()};
}

}  // namespace

void TForm1::PlaceForm2()
{
  if (!Form2 || !Form2->isVisible()) return;
  const fenwold::DockPlace place = fenwold::PlaceForm2(CurrentGeometry(this, Form2, FFormBorderSize), FLastPos);
  // move() places the frame's top-left corner, as the numbers are.
  Form2->move(place.left, place.top);
  FLastPos = place.side;
}

bool TForm1::IsForm2Docked()
{
  if (!Form2 || !Form2->isVisible()) return false;
  return fenwold::IsForm2Docked(CurrentGeometry(this, Form2, FFormBorderSize), FLastPos);
}

void TForm1::moveEvent(QMoveEvent* event)
{
  QWidget::moveEvent(event);
  if (!Form2) return;
  FForm2Docked = IsForm2Docked();
  if (Form2->isVisible() && FForm2Docked) PlaceForm2();
}
