// Field widths that the user drags, and the appliers that restore them.
//
// Nine drag groups: a press on one of a group's grips starts a drag, and
// while the left button alone is held every move sets the group's fields to
// the start width plus the distance moved, within the group's range, and
// shifts the controls to their right by the same distance. Qt's implicit grab
// sends the moves to the pressed grip even outside it.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <cstring>

#include "CalcUnit.h"
#include "Controls.h"
#include "form1/PagePictures.h"

namespace {

// A control of the window by its member: the compiler checks the name.
using ControlRef = QWidget* (*)(const TForm1&);
template <auto Member>
QWidget* C(const TForm1& form)
{
  return form.*Member;
}

// One drag group. Each column holds the controls that share a left edge, one
// per row; the first row's control gives the start left.
struct DragGroup {
  const char* name;  // the group's first grip, after which its handlers are named
  std::vector<ControlRef> grips;
  std::vector<ControlRef> fields;
  std::vector<std::vector<ControlRef>> columns;
  int minWidth;
  int maxWidth;
  ControlRef freeArea = nullptr;  // a page whose free area is a grip too
};

using F = TForm1;

const std::vector<DragGroup>& DragGroups()
{
  static const std::vector<DragGroup> groups = {
      {"Img_Resize1",
       {C<&F::Img_Resize1>, C<&F::Img_Resize2>, C<&F::Lab_StartUnit>, C<&F::Lab_ZielUnit>, C<&F::Lab_EinhDruck>,
        C<&F::Lab_EinhBar>},
       {C<&F::Ed_Startwert>, C<&F::Ed_Zielwert>},
       {{C<&F::Img_Resize1>, C<&F::Img_Resize2>}, {C<&F::Lab_StartUnit>, C<&F::Lab_ZielUnit>}, {C<&F::Img_Favoriten>}},
       41,
       134},
      {"Img_EvakResize",
       {C<&F::Img_EvakResize>, C<&F::Lab_EvakResSek>},
       {C<&F::Ed_EvakResult>},
       {{C<&F::Lab_EvakResSek>}, {C<&F::Img_EvakResize>}},
       41,
       159},
      {"Img_KraftResize1",
       {C<&F::Img_KraftResize1>, C<&F::Img_KraftResize2>},
       {C<&F::Ed_KraftResHorz>, C<&F::Ed_KraftResVert>},
       {{C<&F::CB_KraftRes1>, C<&F::CB_KraftRes2>}, {C<&F::Img_KraftResize1>, C<&F::Img_KraftResize2>}},
       41,
       79,
       C<&F::TS_Saugkraft>},
      {"Img_SVResize",
       {C<&F::Img_SVResize>},
       {C<&F::Ed_SVResult>},
       {{C<&F::CB_SVResUnit>}, {C<&F::Img_SVResize>}},
       41,
       124},
      {"Img_SchlResize",
       {C<&F::Img_SchlResize>},
       {C<&F::Ed_SchlResult>},
       {{C<&F::CB_SchlResultDurch>}, {C<&F::Img_SchlResize>}},
       41,
       99,
       C<&F::TS_Calculator>},
      {"Img_SchlVertResize",
       {C<&F::Img_SchlVertResize>},
       {C<&F::Ed_SchlVertResDurch>},
       {{C<&F::CB_SchlVertResDurch>}, {C<&F::Img_SchlVertResize>}},
       41,
       99},
      {"Img_DurchResize1",
       {C<&F::Img_AnzResize1>, C<&F::Img_AnzResize2>, C<&F::Lab_AnzResHorzStck>, C<&F::Lab_AnzResVertStck>},
       {C<&F::Ed_AnzResHorz>, C<&F::Ed_AnzResVert>},
       {{C<&F::Lab_AnzResHorzStck>, C<&F::Lab_AnzResVertStck>}, {C<&F::Img_AnzResize1>, C<&F::Img_AnzResize2>}},
       31,
       89},
      {"Img_HaltRes1",
       {C<&F::Img_HaltRes1>, C<&F::Img_HaltRes2>, C<&F::Img_HaltRes3>},
       {C<&F::Ed_HaltRes1>, C<&F::Ed_HaltRes2>, C<&F::Ed_HaltRes3>},
       {{C<&F::CB_HaltRes1>, C<&F::CB_HaltRes2>, C<&F::CB_HaltRes3>},
        {C<&F::Img_HaltRes1>, C<&F::Img_HaltRes2>, C<&F::Img_HaltRes3>}},
       31,
       79},
      {"Img_DrSchlResize",
       {C<&F::Img_DrSchlResize>},
       {C<&F::Ed_DrSchlResDurchm>},
       {{C<&F::CB_DrSchlResDurchm>}, {C<&F::Img_DrSchlResize>}},
       41,
       99},
  };
  return groups;
}

// Hands the presses and moves on a grip (or on a page's free area) to the
// main window's drag handlers, with the cursor's screen position.
class DragGripFilter : public QObject {
 public:
  DragGripFilter(TForm1* form, int group, bool freeAreaOnly)
      : QObject(form), m_form(form), m_group(group), m_freeAreaOnly(freeAreaOnly)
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
      m_form->ResizeMouseDown(m_group, x);
      return m_freeAreaOnly;
    }
    if (m_pressed) m_form->ResizeMouseMove(m_group, mouse->buttons(), mouse->modifiers(), x);
    return false;
  }

 private:
  TForm1* m_form;
  int m_group;
  bool m_freeAreaOnly;
  bool m_pressed = false;
};

using pagepictures::kAfterGrip;
using pagepictures::kGripWidth;
// The grips of the calculation pages touch their field's right edge (the
// converter's lie on its last pixel column); restored widths put them there
// too, where a drag keeps them.
constexpr int kGripAfterField = 0;

}  // namespace

void TForm1::addResultGrips()
{
  // The grips of the first five pages, each just right of its field; the
  // control to the right moves over to make room for it.
  Img_EvakResize = pagepictures::ResizeGrip(GB_EvakResult, "Img_EvakResize", Ed_EvakResult->geometry());
  Img_KraftResize1 = pagepictures::ResizeGrip(GB_KraftResult, "Img_KraftResize1", Ed_KraftResHorz->geometry());
  Img_KraftResize2 = pagepictures::ResizeGrip(GB_KraftResult, "Img_KraftResize2", Ed_KraftResVert->geometry());
  Img_SVResize = pagepictures::ResizeGrip(GB_SVResult, "Img_SVResize", Ed_SVResult->geometry());
  Img_SchlResize = pagepictures::ResizeGrip(GB_SchlResult, "Img_SchlResize", Ed_SchlResult->geometry());
  Lab_EvakResSek->move(Ed_EvakResult->x() + Ed_EvakResult->width() + kGripWidth, Lab_EvakResSek->y());
  CB_SVResUnit->move(Ed_SVResult->x() + Ed_SVResult->width() + kAfterGrip, CB_SVResUnit->y());
  for (QWidget* unit : {static_cast<QWidget*>(CB_KraftRes1), static_cast<QWidget*>(CB_KraftRes2)})
    unit->move(Ed_KraftResHorz->x() + Ed_KraftResHorz->width() + kAfterGrip, unit->y());
  for (TLabel* picture : {Img_KraftResHorz, Img_KraftResVert})
    picture->move(CB_KraftRes1->geometry().right() + 6, picture->y());
  CB_SchlResultDurch->move(Ed_SchlResult->x() + Ed_SchlResult->width() + kAfterGrip, CB_SchlResultDurch->y());
}

void TForm1::connectResizableFields()
{
  const std::vector<DragGroup>& groups = DragGroups();
  for (int g = 0; g < int(groups.size()); ++g) {
    auto* filter = new DragGripFilter(this, g, false);
    for (ControlRef control : groups[g].grips) {
      QWidget* grip = control(*this);
      grip->setCursor(Qt::SizeHorCursor);
      grip->installEventFilter(filter);
    }
    if (!groups[g].freeArea) continue;
    QWidget* page = groups[g].freeArea(*this);
    page->setCursor(Qt::SizeHorCursor);
    // The controls on the page keep the usual pointer.
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->testAttribute(Qt::WA_SetCursor)) child->setCursor(Qt::ArrowCursor);
    page->installEventFilter(new DragGripFilter(this, g, true));
  }
}

void TForm1::ResizeMouseDown(int group, int cursorX)
{
  const DragGroup& drag = DragGroups().at(std::size_t(group));
  FResizeGroup = group;
  FEdResize.CursorXPos = cursorX;
  FEdResize.EdSize = drag.fields.front()(*this)->width();
  FResizeStartLefts.clear();
  for (const auto& column : drag.columns) FResizeStartLefts.push_back(column.front()(*this)->x());
  if (group == 0) {
    FEdResize.PanXPos = FResizeStartLefts[0];
    FEdResize.LabXPos = FResizeStartLefts[1];
    FEdResize.ImgXPos = FResizeStartLefts[2];
  }
}

void TForm1::ResizeMouseMove(int group, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int cursorX)
{
  if (group != FResizeGroup) return;
  if (buttons != Qt::LeftButton) return;
  if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return;
  const DragGroup& drag = DragGroups().at(std::size_t(group));
  const int d = cursorX - FEdResize.CursorXPos;
  const int w = FEdResize.EdSize + d;
  if (w < drag.minWidth || w > drag.maxWidth) return;
  for (ControlRef control : drag.fields) {
    QWidget* field = control(*this);
    field->resize(w, field->height());
  }
  for (std::size_t c = 0; c < drag.columns.size(); ++c)
    for (ControlRef ref : drag.columns[c]) {
      QWidget* control = ref(*this);
      control->move(FResizeStartLefts[c] + d, control->y());
    }
}

namespace {

bool InRange(int w, int low, int high)
{
  return low <= w && w <= high;
}

// A width the file may hold but no drag can reach (a hand-edited file) is
// brought into the range of the group's drag.
int WithinDragRange(int w, const char* group)
{
  for (const DragGroup& drag : DragGroups())
    if (std::strcmp(drag.name, group) == 0) return std::clamp(w, drag.minWidth, drag.maxWidth);
  return w;
}

void SetWidth(QWidget* widget, int w)
{
  widget->resize(w, widget->height());
}
void SetLeft(QWidget* widget, int left)
{
  widget->move(left, widget->y());
}

}  // namespace

void TForm1::ApplyConverterWidth(int w)
{
  if (!InRange(w, 41, 134)) return;
  SetWidth(Ed_Startwert, w);
  SetWidth(Ed_Zielwert, w);
  const int grip = Ed_Startwert->x() + w - 1;
  for (TLabel* control : {Img_Resize1, Img_Resize2}) SetLeft(control, grip);
  for (TLabel* control : {Lab_StartUnit, Lab_ZielUnit}) SetLeft(control, grip + kAfterGrip);
  SetLeft(Img_Favoriten, grip + 7);
}

void TForm1::ApplyDurchResWidth(int w)
{
  if (!InRange(w, 31, 89)) return;
  for (QLineEdit* field : {Ed_DurchResHorzD, Ed_DurchResHorzFl, Ed_DurchResVertD, Ed_DurchResVertFl})
    SetWidth(field, w);
}

void TForm1::ApplyEvakResWidth(int w)
{
  if (!InRange(w, 41, 159)) return;
  SetWidth(Ed_EvakResult, w);
  SetLeft(Lab_EvakResSek, Ed_EvakResult->x() + w + kGripWidth);
  SetLeft(Img_EvakResize, Ed_EvakResult->x() + w + kGripAfterField);
}

void TForm1::ApplyKraftResWidth(int w)
{
  if (!InRange(w, 41, 159)) return;
  w = WithinDragRange(w, "Img_KraftResize1");
  SetWidth(Ed_KraftResHorz, w);
  SetWidth(Ed_KraftResVert, w);
  for (TLabel* grip : {Img_KraftResize1, Img_KraftResize2}) SetLeft(grip, Ed_KraftResHorz->x() + w + kGripAfterField);
  // The unit boxes move with the grips, as in a drag.
  for (QComboBox* unit : {CB_KraftRes1, CB_KraftRes2}) SetLeft(unit, Ed_KraftResHorz->x() + w + kAfterGrip);
}

void TForm1::ApplySVResWidth(int w)
{
  if (!InRange(w, 41, 124)) return;
  SetWidth(Ed_SVResult, w);
  SetLeft(CB_SVResUnit, Ed_SVResult->x() + w + kAfterGrip);
  SetLeft(Img_SVResize, Ed_SVResult->x() + w + kGripAfterField);
}

void TForm1::ApplySchlResWidth(int w)
{
  if (!InRange(w, 41, 159)) return;
  w = WithinDragRange(w, "Img_SchlResize");
  SetWidth(Ed_SchlResult, w);
  SetLeft(Img_SchlResize, Ed_SchlResult->x() + w + kGripAfterField);
  SetLeft(CB_SchlResultDurch, Ed_SchlResult->x() + w + kAfterGrip);
}
