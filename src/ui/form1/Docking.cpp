// The area window docks beside the main window and follows it. Geometry is
// the outer frame of both windows as the platform reports it.
#include "layout/Docking.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMoveEvent>
#include <QStackedWidget>

#include "CalcUnit.h"
#include "Controls.h"
#include "FlaechenBerUnit.h"
#include "Platform.h"
#include "pages/CalcPage.h"

namespace {

// The rows of results of the calculation shown (labels, fields, units), in
// the main window's client coordinates; empty when no calculation is shown.
QRect ShownResultRows(const TForm1& form)
{
  if (!form.LatePagesBuilt() || form.PageControl1->currentWidget() != form.TS_Calculator) return {};
  const auto* page = qobject_cast<const pages::CalcPage*>(form.PageControl2->currentWidget());
  if (!page) return {};
  QRect rows;
  for (std::size_t i = 0; i < page->Description().results.size(); ++i) {
    const pagerows::Row& row = page->Result(i);
    for (const QWidget* part : {static_cast<const QWidget*>(row.label), static_cast<const QWidget*>(row.field),
                                static_cast<const QWidget*>(row.unitBox), static_cast<const QWidget*>(row.unitLabel)})
      if (part && part->isVisible()) rows |= QRect(part->mapTo(&form, QPoint(0, 0)), part->size());
  }
  return rows;
}

// Frames and screen in the device-independent pixels Qt reports them in.
fenwold::DockGeometry CurrentGeometry(const TForm1& main, const QWidget* area, int border)
{
  const QRect one = platform::WindowFrame(&main);
  const QRect two = platform::WindowFrame(area);
  const QRect screen = platform::AvailableScreenArea(&main);
  const QMargins frame = platform::FrameMargins(&main);
  const QRect results = ShownResultRows(main).translated(one.topLeft() + QPoint(frame.left(), frame.top()));
  return {.L1 = one.x(),
          .T1 = one.y(),
          .W1 = one.width(),
          .L2 = two.x(),
          .T2 = two.y(),
          .W2 = two.width(),
          .S = screen.x() + screen.width(),
          .B = border,
          .X0 = screen.x(),
          .H1 = one.height(),
          .H2 = two.height(),
          .Y0 = screen.y(),
          .SB = screen.y() + screen.height(),
          .results = {results.x(), results.y(), results.width(), results.height()}};
}

}  // namespace

fenwold::DockPlace TForm1::Form2Place() const
{
  return fenwold::PlaceForm2(CurrentGeometry(*this, Form2, FFormBorderSize), FLastPos);
}

void TForm1::PlaceForm2()
{
  if (!Form2 || !Form2->isVisible()) return;
  const fenwold::DockPlace place = Form2Place();
  platform::MoveWindowFrame(Form2, QPoint(place.left, place.top));
  FLastPos = place.side;
  m_lastMainFrame = platform::WindowFramePosition(this);
}

bool TForm1::IsForm2Docked()
{
  if (!Form2 || !Form2->isVisible()) return false;
  return fenwold::IsForm2Docked(CurrentGeometry(*this, Form2, FFormBorderSize), FLastPos);
}

void TForm1::moveEvent(QMoveEvent* event)
{
  QWidget::moveEvent(event);
  MainWindowMoved();
}

void TForm1::MainWindowMoved()
{
  if (!Form2) return;
  // The docking test takes the main window where it stood before this move,
  // however far it went since: a window manager may report a whole drag at
  // its end, and a move event and a change of the window's position may
  // both report the same move.
  const QPoint now = platform::WindowFramePosition(this);
  if (now == m_lastMainFrame) return;
  if (!Form2->isVisible()) {
    FForm2Docked = false;
    m_lastMainFrame = now;
    return;
  }
  fenwold::DockGeometry before = CurrentGeometry(*this, Form2, FFormBorderSize);
  before.results.left -= now.x() - m_lastMainFrame.x();
  before.results.top -= now.y() - m_lastMainFrame.y();
  before.L1 = m_lastMainFrame.x();
  before.T1 = m_lastMainFrame.y();
  m_lastMainFrame = now;
  const fenwold::DockMove move = fenwold::FollowMainWindow(before, now.x(), now.y(), FLastPos);
  FForm2Docked = move.docked;
  if (move.docked) platform::MoveWindowFrame(Form2, QPoint(move.place.left, move.place.top));
}
