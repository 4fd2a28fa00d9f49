// The area window docks beside the main window and follows it. Geometry is
// the outer frame of both windows as the platform reports it.
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>

#include "Controls.h"
#include "FlaechenBerUnit.h"
#include "Platform.h"
#include "layout/Docking.h"
#include "pages/CalcPage.h"
#include "sidewindows/SideWindows.h"

namespace {

// The rows of results of the calculation shown (labels, fields, units), in
// the main window's client coordinates; empty when no calculation is shown.
QRect ShownResultRows(const SideWindowsHost& host)
{
  const pages::CalcPage* page = host.ShownCalcPage();
  if (!page) return {};
  QRect rows;
  for (std::size_t i = 0; i < page->Description().results.size(); ++i) {
    const pagerows::Row& row = page->Result(i);
    for (const QWidget* part : {static_cast<const QWidget*>(row.label), static_cast<const QWidget*>(row.field),
                                static_cast<const QWidget*>(row.unitBox), static_cast<const QWidget*>(row.unitLabel)})
      if (part && part->isVisible()) rows |= QRect(part->mapTo(&host.Window(), QPoint(0, 0)), part->size());
  }
  return rows;
}

// Frames and screen in the device-independent pixels Qt reports them in.
fenwold::DockGeometry CurrentGeometry(const SideWindowsHost& host)
{
  const QWidget* main = &host.Window();
  const QRect one = platform::WindowFrame(main);
  const QRect two = platform::WindowFrame(host.AreaWindow());
  const QRect screen = platform::AvailableScreenArea(main);
  const QMargins frame = platform::FrameMargins(main);
  const int border = host.FrameBorder();
  const QRect results = ShownResultRows(host).translated(one.topLeft() + QPoint(frame.left(), frame.top()));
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

fenwold::DockPlace SideWindows::Form2Place() const
{
  return fenwold::PlaceForm2(CurrentGeometry(m_host), FLastPos);
}

void SideWindows::PlaceForm2()
{
  TForm2* area = m_host.AreaWindow();
  if (!area || !area->isVisible()) return;
  const fenwold::DockPlace place = Form2Place();
  platform::MoveWindowFrame(area, QPoint(place.left, place.top));
  FLastPos = place.side;
  m_lastMainFrame = platform::WindowFramePosition(&m_host.Window());
}

bool SideWindows::IsForm2Docked()
{
  const TForm2* area = m_host.AreaWindow();
  if (!area || !area->isVisible()) return false;
  return fenwold::IsForm2Docked(CurrentGeometry(m_host), FLastPos);
}

void SideWindows::MainWindowMoved()
{
  TForm2* area = m_host.AreaWindow();
  if (!area) return;
  // The docking test takes the main window where it stood before this move,
  // however far it went since: a window manager may report a whole drag at
  // its end, and a move event and a change of the window's position may
  // both report the same move.
  const QPoint now = platform::WindowFramePosition(&m_host.Window());
  if (now == m_lastMainFrame) return;
  if (!area->isVisible()) {
    FForm2Docked = false;
    m_lastMainFrame = now;
    return;
  }
  fenwold::DockGeometry before = CurrentGeometry(m_host);
  before.results.left -= now.x() - m_lastMainFrame.x();
  before.results.top -= now.y() - m_lastMainFrame.y();
  before.L1 = m_lastMainFrame.x();
  before.T1 = m_lastMainFrame.y();
  m_lastMainFrame = now;
  const fenwold::DockMove move = fenwold::FollowMainWindow(before, now.x(), now.y(), FLastPos);
  FForm2Docked = move.docked;
  if (move.docked) platform::MoveWindowFrame(area, QPoint(move.place.left, move.place.top));
}
