/*
 * Measures a container's widgets as they stand and reports each untidy spot as a non-fatal
 * expectation, so one run lists several faults together. ExpectTidy collects the visible children
 * once, passes the list to ExpectPadded for the captions and each child to ExpectReadable, then
 * compares the children pair by pair and calls itself for nested containers. Geometries are in the
 * parent's coordinates, so one level is checked at a time. Texts, fonts and sizes must be final
 * before the call.
 */
#include "LayoutCheck.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTextDocument>

#include "Controls.h"

namespace {

std::string NameOf(const QWidget* widget)
{
  return widget->objectName().toStdString();
}

// Direct children only. isHidden() asks for an explicit hide, so children of a window not yet
// shown still count, while the pages a QStackedWidget has put away drop out.
QList<const QWidget*> VisibleChildren(const QWidget* container)
{
  QList<const QWidget*> children;
  for (const QObject* object : container->children())
    if (auto* widget = qobject_cast<const QWidget*>(object); widget && !widget->isHidden()) children << widget;
  return children;
}

void ExpectLabelReadable(const QLabel* label)
{
  const std::string name = NameOf(label) + ": " + label->text().toStdString();
  if (label->text().isEmpty()) return;  // a picture
  if (label->wordWrap()) {
    // A wrapped label has its width given, so what can run out is the height its lines need at
    // that width.
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
    return;
  }
  EXPECT_LE(label->sizeHint().width(), label->width()) << name;
  // Rich text is left out here because its tags would be measured as if they were shown.
  if (!Qt::mightBeRichText(label->text())) {
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width()) << name;
  }
}

// Where a label's text stands in its container.
QRect TextPlace(const QLabel* label)
{
  // The text's own rectangle, after alignment, is narrower than the label. It is relative to the
  // label, so it is shifted by pos() to compare with siblings: text at 3 in a label at 10 stands
  // at 13.
  const QRect inLabel = label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(),
                                                     int(label->alignment()), label->isEnabled(), label->text());
  return inLabel.translated(label->pos());
}

// A caption keeps a few pixels clear of the frame line of its group box (the
// box's outermost pixels) and of the controls beside it on its line.
constexpr int kPadding = 4;
constexpr int kFrameLine = 1;

void ExpectPadded(const QWidget* container, const QList<const QWidget*>& children)
{
  for (const QWidget* child : children) {
    const auto* label = qobject_cast<const QLabel*>(child);
    // Wrapped and rich texts are skipped, as one line of plain font metrics does not give their
    // place.
    if (!label || label->text().trimmed().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text()))
      continue;
    const QRect text = TextPlace(label);
    const std::string name = NameOf(label) + ": " + label->text().toStdString();
    // QRect::right() is the last pixel inside. In a box 200 wide the frame is on 0 and 199, so the
    // text must stay within 5 and 194.
    if (qobject_cast<const QGroupBox*>(container)) {
      EXPECT_GE(text.left(), kFrameLine + kPadding) << name << " touches the frame of " << NameOf(container);
      EXPECT_LE(text.right(), container->width() - 1 - kFrameLine - kPadding)
          << name << " touches the frame of " << NameOf(container);
    }
    for (const QWidget* other : children) {
      // A control that intersects the label has no gap to measure; ExpectTidy judges such pairs.
      if (other == label || qobject_cast<const QLabel*>(other) || other->geometry().intersects(label->geometry()))
        continue;
      const QRect beside = other->geometry();
      // Sharing even one pixel row with the text counts as standing on its line.
      if (beside.bottom() < text.top() || beside.top() > text.bottom()) continue;
      // The clear pixels between the two: text ending at 50 and a control starting at 55 leave 55
      // - 50 - 1 = 4, which just passes.
      const int gap =
          beside.left() > text.right() ? beside.left() - text.right() - 1 : text.left() - beside.right() - 1;
      EXPECT_GE(gap, kPadding) << name << " touches " << NameOf(other) << " (" << gap << " pixels apart)";
    }
  }
}

}  // namespace

// The QPushButton branch must come before QAbstractButton, its base class, or push buttons would
// never reach their own rule. A control of no listed class passes unchecked.
void ExpectReadable(const QWidget* control, const TidyRules& rules)
{
  const std::string name = NameOf(control);
  if (auto* label = qobject_cast<const QLabel*>(control)) {
    ExpectLabelReadable(label);
  } else if (auto* box = qobject_cast<const QComboBox*>(control)) {
    if (rules.listBoxesAtHintWidth) {
      EXPECT_LE(box->sizeHint().width(), box->width()) << name;
    }
    for (int k = 0; k < box->count(); ++k)
      EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(k)) + 26, box->width())
          << name << ": " << box->itemText(k).toStdString();
  } else if (auto* push = qobject_cast<const QPushButton*>(control)) {
    EXPECT_LE(push->fontMetrics().horizontalAdvance(push->text()) + 8, push->width())
        << name << ": " << push->text().toStdString();
    if (rules.pushButtonsAtHintWidth) {
      EXPECT_LE(push->sizeHint().width(), push->width()) << name << ": " << push->text().toStdString();
    }
  } else if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
    EXPECT_LE(button->sizeHint().width(), button->width()) << name << ": " << button->text().toStdString();
  } else if (auto* group = qobject_cast<const QGroupBox*>(control)) {
    // A TGroupBox has a caption font of its own, so its title is measured with that and not with
    // the widget font.
    const auto* captioned = qobject_cast<const TGroupBox*>(group);
    const QFont captionFont = captioned ? captioned->captionFont() : group->font();
    EXPECT_LE(QFontMetrics(captionFont).horizontalAdvance(group->title()) + 16, group->width())
        << name << ": " << group->title().toStdString();
  }
}

bool GripOnItsField(const QWidget* a, const QWidget* b)
{
  const bool grip = a->objectName().startsWith(QLatin1String("Img_Resize")) ||
                    b->objectName().startsWith(QLatin1String("Img_Resize"));
  // A field ending on pixel 91 and a grip starting there share one column, width 1, and pass.
  // Names such as Img_KraftResize1 lack the prefix and get no such allowance.
  return grip && (a->geometry() & b->geometry()).width() <= 1;
}

void ExpectTidy(const QWidget* container, const TidyRules& rules)
{
  const QList<const QWidget*> children = VisibleChildren(container);
  ExpectPadded(container, children);
  for (qsizetype i = 0; i < children.size(); ++i) {
    const QWidget* a = children[i];
    ExpectReadable(a, rules);
    EXPECT_TRUE(container->rect().contains(a->geometry())) << NameOf(a) << " leaves " << NameOf(container);
    // Starting at i + 1 visits each pair once, with the earlier child first, so byDesign must
    // accept its two controls in either order.
    for (qsizetype j = i + 1; j < children.size(); ++j) {
      if (rules.byDesign(a, children[j])) continue;
      EXPECT_FALSE(a->geometry().intersects(children[j]->geometry()))
          << NameOf(a) << " overlaps " << NameOf(children[j]);
    }
    // Into group boxes, plain panels, page controls and the page a page
    // control shows, whatever its class.
    if (qobject_cast<const QGroupBox*>(a) || qobject_cast<const QStackedWidget*>(a) ||
        qobject_cast<const QStackedWidget*>(container) || a->metaObject() == &QWidget::staticMetaObject)
      ExpectTidy(a, rules);
  }
}
