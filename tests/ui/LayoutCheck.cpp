/*
 * Measures widgets against their own geometry and reports misfits as non-fatal gtest failures, so
 * one call lists what is wrong in a whole window instead of stopping at the first fault.
 * ExpectTidy takes the children that are not hidden, passes each to ExpectReadable, compares it
 * with the siblings after it, and calls itself for containers with the same rules. The widgets are
 * only read, so they must have their final size, font and text before the call.
 */
#include "LayoutCheck.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>

#include "Controls.h"

namespace {

std::string NameOf(const QWidget* widget)
{
  return widget->objectName().toStdString();
}

// isHidden() is used and not isVisible(): children of a window that is not on screen are not
// visible, yet not hidden either. Pages of a stacked widget other than the current one are hidden
// and so drop out.
QList<const QWidget*> VisibleChildren(const QWidget* container)
{
  QList<const QWidget*> children;
  for (const QObject* object : container->children())
    if (auto* widget = qobject_cast<const QWidget*>(object); widget && !widget->isHidden()) children << widget;
  return children;
}

// A wrapping label is held to its height at the present width; any other is held to its width.
void ExpectLabelReadable(const QLabel* label)
{
  const std::string name = NameOf(label) + ": " + label->text().toStdString();
  if (label->text().isEmpty()) return;  // a picture
  if (label->wordWrap()) {
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
    return;
  }
  EXPECT_LE(label->sizeHint().width(), label->width()) << name;
  // Font metrics would count the tags of rich text as characters, so only plain text gets this
  // second measurement, against the label without its margins.
  if (!Qt::mightBeRichText(label->text())) {
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width()) << name;
  }
}

}  // namespace

// QPushButton must be tried before its base class QAbstractButton, which takes the remaining
// buttons such as radio buttons. A control of another type, such as a line edit, passes
// unmeasured.
void ExpectReadable(const QWidget* control, const TidyRules& rules)
{
  const std::string name = NameOf(control);
  if (auto* label = qobject_cast<const QLabel*>(control)) {
    ExpectLabelReadable(label);
  } else if (auto* box = qobject_cast<const QComboBox*>(control)) {
    if (rules.listBoxesAtHintWidth) {
      EXPECT_LE(box->sizeHint().width(), box->width()) << name;
    }
    // An entry 80 pixels wide needs a box of at least 106.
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
    // A TGroupBox has a caption font of its own, so group->font() could give the wrong width for
    // its title.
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
  // A grip starting on the field's last column shares a width of 1 and is excused; one column
  // further in gives 2 and is reported.
  return grip && (a->geometry() & b->geometry()).width() <= 1;
}

void ExpectTidy(const QWidget* container, const TidyRules& rules)
{
  const QList<const QWidget*> children = VisibleChildren(container);
  for (qsizetype i = 0; i < children.size(); ++i) {
    const QWidget* a = children[i];
    ExpectReadable(a, rules);
    // A child's geometry is in its parent's coordinates, as is rect(), so no mapping is needed.
    EXPECT_TRUE(container->rect().contains(a->geometry())) << NameOf(a) << " leaves " << NameOf(container);
    // Starting at i + 1 compares each pair once: four children give six pairs.
    for (qsizetype j = i + 1; j < children.size(); ++j) {
      if (rules.byDesign(a, children[j])) continue;
      EXPECT_FALSE(a->geometry().intersects(children[j]->geometry()))
          << NameOf(a) << " overlaps " << NameOf(children[j]);
    }
    // The exact class is compared because a cast to QWidget would match every child. The parts
    // inside a list box, for one, are not layout and are left alone.
    if (qobject_cast<const QGroupBox*>(a) || qobject_cast<const QStackedWidget*>(a) ||
        a->metaObject() == &QWidget::staticMetaObject)
      ExpectTidy(a, rules);
  }
}
