// Dragging the width of the resizable value fields.
//
// Nine drag groups: a press on one of a group's grips starts a drag, and
// while the left button alone is held every move sets the group's fields to
// the start width plus the distance moved, within the group's range
// (fenwold::kDragRanges), and shifts the controls to their right by the same
// distance. Qt's implicit grab sends the moves to the pressed grip even
// outside it. The window hands over its groups once its pages exist.
#pragma once

#include <Qt>
#include <vector>

#include "form1/StateTypes.h"
#include "layout/FieldWidths.h"

class QObject;
class QWidget;

class FieldDrag {
 public:
  struct Group {
    fenwold::drag_group::Index id;
    std::vector<QWidget*> grips;
    std::vector<QWidget*> fields;
    // The controls that share a left edge, one per row; the first row's
    // control gives the start left.
    std::vector<std::vector<QWidget*>> columns;
    QWidget* freeArea = nullptr;  // a page whose free area is a grip too
  };

  // Ties every grip (and free area) of the groups to the drag; the event
  // filters belong to owner.
  void Connect(std::vector<Group> groups, QObject* owner);

  // Press and move on a grip of group `group` (an index into the groups
  // handed over); cursorX in screen pixels.
  void MouseDown(int group, int cursorX);
  void MouseMove(int group, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int cursorX);

  // State of the running drag: the cursor and field width at its start (and,
  // for the converter, the left of its grips, unit labels and icon), the
  // group, and the left of each moving column.
  EdResizeType FEdResize;
  int FResizeGroup = -1;
  std::vector<int> FResizeStartLefts;

 private:
  std::vector<Group> m_groups;
};
