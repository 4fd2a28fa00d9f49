#include "widths/FieldDrag.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

// Hands the presses and moves on a grip (or on a page's free area) to the
// drag, with the cursor's screen position.
class DragGripFilter : public QObject {
 public:
  DragGripFilter(QObject* owner, FieldDrag& drag, int group, bool freeAreaOnly)
      : QObject(owner), m_drag(drag), m_group(group), m_freeAreaOnly(freeAreaOnly)
  {
  }

 protected:
  // The press decides: a drag runs from a press on the grip (on a page, where
  // no control lies) to the release, wherever the cursor goes meanwhile.
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease) m_pressed = false;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const int x = int(mouse->globalPosition().x());
    if (type == QEvent::MouseButtonPress) {
      // A press that a control on the page passed on is no press on the free area.
      m_pressed = !m_freeAreaOnly || !static_cast<QWidget*>(watched)->childAt(mouse->position().toPoint());
      if (!m_pressed) return false;
      m_drag.MouseDown(m_group, x);
      return m_freeAreaOnly;
    }
    if (m_pressed) m_drag.MouseMove(m_group, mouse->buttons(), mouse->modifiers(), x);
    return false;
  }

 private:
  FieldDrag& m_drag;
  int m_group;
  bool m_freeAreaOnly;
  bool m_pressed = false;
};

}  // namespace

void FieldDrag::Connect(std::vector<Group> groups, QObject* owner)
{
  m_groups = std::move(groups);
  for (int g = 0; g < int(m_groups.size()); ++g) {
    auto* filter = new DragGripFilter(owner, *this, g, false);
    for (QWidget* grip : m_groups[g].grips) {
      grip->setCursor(Qt::SizeHorCursor);
      grip->installEventFilter(filter);
    }
    QWidget* page = m_groups[g].freeArea;
    if (!page) continue;
    page->setCursor(Qt::SizeHorCursor);
    // The controls on the page keep the usual pointer.
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->testAttribute(Qt::WA_SetCursor)) child->setCursor(Qt::ArrowCursor);
    page->installEventFilter(new DragGripFilter(owner, *this, g, true));
  }
}

void FieldDrag::MouseDown(int group, int cursorX)
{
  const Group& drag = m_groups.at(std::size_t(group));
  FResizeGroup = group;
  FEdResize.CursorXPos = cursorX;
  FEdResize.EdSize = drag.fields.front()->width();
  FResizeStartLefts.clear();
  for (const auto& column : drag.columns) FResizeStartLefts.push_back(column.front()->x());
  if (drag.id == fenwold::drag_group::Converter) {
    FEdResize.PanXPos = FResizeStartLefts[0];
    FEdResize.LabXPos = FResizeStartLefts[1];
    FEdResize.ImgXPos = FResizeStartLefts[2];
  }
}

void FieldDrag::MouseMove(int group, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int cursorX)
{
  if (group != FResizeGroup) return;
  if (buttons != Qt::LeftButton) return;
  if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return;
  const Group& drag = m_groups.at(std::size_t(group));
  const fenwold::WidthRange range = fenwold::kDragRanges[drag.id];
  const int d = cursorX - FEdResize.CursorXPos;
  const int w = FEdResize.EdSize + d;
  if (w < range.min || w > range.max) return;
  for (QWidget* field : drag.fields) field->resize(w, field->height());
  for (std::size_t c = 0; c < drag.columns.size(); ++c)
    for (QWidget* control : drag.columns[c]) control->move(FResizeStartLefts[c] + d, control->y());
}
