// Field widths that the user drags (widths/FieldDrag.h), and the appliers
// that restore them from the settings file. The window's part: which of its
// controls form each drag group, and where a restored width puts them.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "CalcUnit.h"
#include "Controls.h"
#include "form1/PagePictures.h"
#include "layout/FieldWidths.h"

namespace {

// A control of the window by its member: the compiler checks the name.
using ControlRef = QWidget* (*)(const TForm1&);
template <auto Member>
QWidget* C(const TForm1& form)
{
  return form.*Member;
}

// One drag group by the window's members. Each column holds the controls
// that share a left edge, one per row; the first row's control gives the start left.
struct DragGroup {
  fenwold::drag_group::Index id;
  std::vector<ControlRef> grips;
  std::vector<ControlRef> fields;
  std::vector<std::vector<ControlRef>> columns;
  ControlRef freeArea = nullptr;  // a page whose free area is a grip too
};

using F = TForm1;
using G = fenwold::drag_group::Index;

const std::vector<DragGroup>& DragGroups()
{
  static const std::vector<DragGroup> groups = {
      {G::Converter,
       {C<&F::Img_Resize1>, C<&F::Img_Resize2>, C<&F::Lab_StartUnit>, C<&F::Lab_ZielUnit>, C<&F::Lab_EinhDruck>,
        C<&F::Lab_EinhBar>},
       {C<&F::Ed_Startwert>, C<&F::Ed_Zielwert>},
       {{C<&F::Img_Resize1>, C<&F::Img_Resize2>}, {C<&F::Lab_StartUnit>, C<&F::Lab_ZielUnit>}, {C<&F::Img_Favoriten>}}},
      {G::Evak,
       {C<&F::Img_EvakResize>, C<&F::Lab_EvakResSek>},
       {C<&F::Ed_EvakResult>},
       {{C<&F::Lab_EvakResSek>}, {C<&F::Img_EvakResize>}}},
      {G::Kraft,
       {C<&F::Img_KraftResize1>, C<&F::Img_KraftResize2>},
       {C<&F::Ed_KraftResHorz>, C<&F::Ed_KraftResVert>},
       {{C<&F::CB_KraftRes1>, C<&F::CB_KraftRes2>}, {C<&F::Img_KraftResize1>, C<&F::Img_KraftResize2>}},
       C<&F::TS_Saugkraft>},
      {G::SV, {C<&F::Img_SVResize>}, {C<&F::Ed_SVResult>}, {{C<&F::CB_SVResUnit>}, {C<&F::Img_SVResize>}}},
      {G::Schl,
       {C<&F::Img_SchlResize>},
       {C<&F::Ed_SchlResult>},
       {{C<&F::CB_SchlResultDurch>}, {C<&F::Img_SchlResize>}},
       C<&F::TS_Calculator>},
      {G::SchlVert,
       {C<&F::Img_SchlVertResize>},
       {C<&F::Ed_SchlVertResDurch>},
       {{C<&F::CB_SchlVertResDurch>}, {C<&F::Img_SchlVertResize>}}},
      {G::Anz,
       {C<&F::Img_AnzResize1>, C<&F::Img_AnzResize2>, C<&F::Lab_AnzResHorzStck>, C<&F::Lab_AnzResVertStck>},
       {C<&F::Ed_AnzResHorz>, C<&F::Ed_AnzResVert>},
       {{C<&F::Lab_AnzResHorzStck>, C<&F::Lab_AnzResVertStck>}, {C<&F::Img_AnzResize1>, C<&F::Img_AnzResize2>}}},
      {G::Halt,
       {C<&F::Img_HaltRes1>, C<&F::Img_HaltRes2>, C<&F::Img_HaltRes3>},
       {C<&F::Ed_HaltRes1>, C<&F::Ed_HaltRes2>, C<&F::Ed_HaltRes3>},
       {{C<&F::CB_HaltRes1>, C<&F::CB_HaltRes2>, C<&F::CB_HaltRes3>},
        {C<&F::Img_HaltRes1>, C<&F::Img_HaltRes2>, C<&F::Img_HaltRes3>}}},
      {G::DrSchl,
       {C<&F::Img_DrSchlResize>},
       {C<&F::Ed_DrSchlResDurchm>},
       {{C<&F::CB_DrSchlResDurchm>}, {C<&F::Img_DrSchlResize>}}},
  };
  return groups;
}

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
  const auto resolve = [this](const std::vector<ControlRef>& refs) {
    std::vector<QWidget*> controls;
    for (ControlRef ref : refs) controls.push_back(ref(*this));
    return controls;
  };
  std::vector<FieldDrag::Group> groups;
  for (const DragGroup& group : DragGroups()) {
    FieldDrag::Group& resolved = groups.emplace_back();
    resolved.id = group.id;
    resolved.grips = resolve(group.grips);
    resolved.fields = resolve(group.fields);
    for (const auto& column : group.columns) resolved.columns.push_back(resolve(column));
    if (group.freeArea) resolved.freeArea = group.freeArea(*this);
  }
  m_drag.Connect(std::move(groups), this);
}

namespace {

// The width the file's w gives its field, written back into w; false when the
// file's range for the field leaves it out.
bool Restored(fenwold::width_field::Index field, int& w)
{
  const std::optional<std::int32_t> width = fenwold::RestoredWidth(field, w);
  if (width) w = *width;
  return width.has_value();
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
  if (!Restored(fenwold::width_field::Startwert, w)) return;
  SetWidth(Ed_Startwert, w);
  SetWidth(Ed_Zielwert, w);
  const int grip = Ed_Startwert->x() + w - 1;
  for (TLabel* control : {Img_Resize1, Img_Resize2}) SetLeft(control, grip);
  for (TLabel* control : {Lab_StartUnit, Lab_ZielUnit}) SetLeft(control, grip + kAfterGrip);
  SetLeft(Img_Favoriten, grip + 7);
}

void TForm1::ApplyDurchResWidth(int w)
{
  if (!Restored(fenwold::width_field::DurchResHorzD, w)) return;
  for (QLineEdit* field : {Ed_DurchResHorzD, Ed_DurchResHorzFl, Ed_DurchResVertD, Ed_DurchResVertFl})
    SetWidth(field, w);
}

void TForm1::ApplyEvakResWidth(int w)
{
  if (!Restored(fenwold::width_field::EvakResult, w)) return;
  SetWidth(Ed_EvakResult, w);
  SetLeft(Lab_EvakResSek, Ed_EvakResult->x() + w + kGripWidth);
  SetLeft(Img_EvakResize, Ed_EvakResult->x() + w + kGripAfterField);
}

void TForm1::ApplyKraftResWidth(int w)
{
  if (!Restored(fenwold::width_field::KraftResHorz, w)) return;
  SetWidth(Ed_KraftResHorz, w);
  SetWidth(Ed_KraftResVert, w);
  for (TLabel* grip : {Img_KraftResize1, Img_KraftResize2}) SetLeft(grip, Ed_KraftResHorz->x() + w + kGripAfterField);
  // The unit boxes move with the grips, as in a drag.
  for (QComboBox* unit : {CB_KraftRes1, CB_KraftRes2}) SetLeft(unit, Ed_KraftResHorz->x() + w + kAfterGrip);
}

void TForm1::ApplySVResWidth(int w)
{
  if (!Restored(fenwold::width_field::SVResult, w)) return;
  SetWidth(Ed_SVResult, w);
  SetLeft(CB_SVResUnit, Ed_SVResult->x() + w + kAfterGrip);
  SetLeft(Img_SVResize, Ed_SVResult->x() + w + kGripAfterField);
}

void TForm1::ApplySchlResWidth(int w)
{
  if (!Restored(fenwold::width_field::SchlResult, w)) return;
  SetWidth(Ed_SchlResult, w);
  SetLeft(Img_SchlResize, Ed_SchlResult->x() + w + kGripAfterField);
  SetLeft(CB_SchlResultDurch, Ed_SchlResult->x() + w + kAfterGrip);
}
