// What a user sees as an untidy window, checked in one place for every
// layout test: a caption, button or list entry cut off, a control leaving
// its box, two controls on top of each other.
#pragma once

class QWidget;

// Two controls of one container that lie on each other by design.
using OverlapByDesign = bool (*)(const QWidget* a, const QWidget* b);

// A width grip on the last pixel column of the value field it sizes.
bool GripOnItsField(const QWidget* a, const QWidget* b);

// Where the views differ in what they hold tidy.
struct TidyRules {
  OverlapByDesign byDesign = GripOnItsField;
  // List boxes also as wide as their size hint (a few pixels more than their
  // longest entry needs), as the number-of-cups to compressed-air-hose pages
  // are laid out.
  bool listBoxesAtHintWidth = false;
  // Push buttons also as wide as their size hint, which asks for the style's
  // least button width.
  bool pushButtonsAtHintWidth = true;
};

// The text of one control can be read in full: a label's caption (on its
// lines, when it wraps), every entry of a list box in the closed box, a
// button's caption, a group box's title.
void ExpectReadable(const QWidget* control, const TidyRules& rules = {});

// Every visible child of the container is readable, lies inside the
// container and overlaps none of its siblings (but where the design lays
// them on each other), and every caption keeps a few pixels from its group
// box's frame and from the controls beside it; the same holds inside every
// group box, plain panel and shown page of a page control among them.
void ExpectTidy(const QWidget* container, const TidyRules& rules = {});
