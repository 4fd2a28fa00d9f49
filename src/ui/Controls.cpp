/*
 * Adapts Qt widgets (label, line edit, combo box, group box, coloured rectangle) and supplies
 * helpers for fonts, colours, caption fitting and tab order. Labels report mouse activity as
 * signals, and once made keyboard clickable they send the same signals from the keyboard and show
 * a ring drawn by a sibling widget. The combo box puts off building its drop-down list until it is
 * needed, then gives it the font and colours it missed. The helpers in ui work on finished
 * widgets: CondenseToFit reads label sizes and TabToCheckedChoices reads button groups, so both
 * depend on the layout and grouping already being in place.
 */
#include "Controls.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <algorithm>

TLabel::TLabel(QWidget* parent, const QString& objectName, const QString& text) : QLabel(text, parent)
{
  setObjectName(objectName);
}

TEdit::TEdit(QWidget* parent, const QString& objectName, const QString& text) : QLineEdit(text, parent)
{
  setObjectName(objectName);
  // Also cuts text already passed to the constructor when it is longer than the limit.
  setMaxLength(kMaxLength);
  // setText clears the modified flag before the change is announced; typing,
  // pasting and undoing set it.
  connect(this, &QLineEdit::textChanged, this, [this] {
    // Text set by the program while the field is not in use is shown from its beginning; otherwise
    // a long value would be scrolled to its end. With focus, the cursor stays where the user is
    // working.
    if (!isModified() && !hasFocus()) setCursorPosition(0);
  });
}

void TEdit::focusInEvent(QFocusEvent* event)
{
  QLineEdit::focusInEvent(event);
  // A plain setFocus() call arrives with OtherFocusReason, for which QLineEdit selects nothing by
  // itself, unlike for Tab. A selection made beforehand is kept.
  if (event->reason() == Qt::OtherFocusReason && !hasSelectedText()) selectAll();
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
  emit pressed(event->button(), event->modifiers());
  event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
  emit released(event->button());
  // Released is sent for any button, but a click needs the left button let go over the label, so
  // dragging off cancels it. Listeners get released before clicked.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  event->accept();
}

void TLabel::mouseMoveEvent(QMouseEvent* event)
{
  emit moved(event->buttons(), event->modifiers());
  event->accept();
}

void TLabel::enterEvent(QEnterEvent* event)
{
  emit entered();
  QLabel::enterEvent(event);
}

void TLabel::leaveEvent(QEvent* event)
{
  emit left();
  QLabel::leaveEvent(event);
}

namespace {

// Two pixels in the colour of selections, one pixel off the control.
class FocusRing : public QWidget {
 public:
  static constexpr int kWidth = 2;
  static constexpr int kGap = 1;

  explicit FocusRing(QWidget* parent) : QWidget(parent)
  {
    setObjectName(QStringLiteral("FocusRing"));
    // The ring lies on top of the label and would otherwise take its clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::Highlight);
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), kWidth), colour);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: at height 20 it is 19,
    // so the strip starts at 18 and fills rows 18 and 19. The right edge works the same way.
    painter.fillRect(QRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth), colour);
    painter.fillRect(QRect(r.left(), r.top(), kWidth, r.height()), colour);
    painter.fillRect(QRect(r.right() - kWidth + 1, r.top(), kWidth, r.height()), colour);
  }
};

}  // namespace

void TLabel::setKeyboardClickable()
{
  // Tab reaches the label but a mouse click does not move focus to it. keyPressEvent also relies
  // on this policy being set.
  setFocusPolicy(Qt::TabFocus);
  // The ring belongs to the label's parent because a child would be clipped at the label's edges.
  // Repeated calls keep the first ring, and a label without a parent gets none.
  if (!m_focusRing && parentWidget()) m_focusRing = new FocusRing(parentWidget());
}

void TLabel::focusInEvent(QFocusEvent* event)
{
  // Not QLabel's: it turns a focused caption into text to select, laid out
  // anew a pixel off. The ring marks the focus instead.
  QWidget::focusInEvent(event);
}

void TLabel::focusOutEvent(QFocusEvent* event)
{
  QWidget::focusOutEvent(event);
}

bool TLabel::event(QEvent* event)
{
  // The ring is a sibling, so it does not follow the label by itself: each change of focus, place,
  // size or visibility has to be passed on to it.
  const bool handled = QLabel::event(event);
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      placeFocusRing();
      break;
    default:
      break;
  }
  return handled;
}

void TLabel::placeFocusRing()
{
  if (!m_focusRing) return;
  if (!hasFocus() || !isVisible()) {
    m_focusRing->hide();
    return;
  }
  // This comes to 3 pixels a side: a 50 by 20 label at (10, 10) gets a 56 by 26 ring at (7, 7),
  // whose 2-pixel strips leave 1 pixel free around the label.
  constexpr int out = FocusRing::kWidth + FocusRing::kGap;
  m_focusRing->setGeometry(geometry().adjusted(-out, -out, out, out));
  m_focusRing->raise();
  m_focusRing->show();
}

void TLabel::keyPressEvent(QKeyEvent* event)
{
  const bool clickKey =
      event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter on the numeric keypad carries KeypadModifier, so that one is let through; any other
  // modifier leaves the key to QLabel.
  if (!clickKey || focusPolicy() == Qt::NoFocus || (event->modifiers() & ~Qt::KeypadModifier)) {
    QLabel::keyPressEvent(event);
    return;
  }
  event->accept();
  // Repeats are accepted but dropped, so holding the key gives one click and the parent does not
  // see the rest.
  if (event->isAutoRepeat()) return;
  emit pressed(Qt::LeftButton, Qt::NoModifier);
  emit released(Qt::LeftButton);
  emit clicked();
}

TShape::TShape(QWidget* parent, const QString& objectName, const QColor& color) : QWidget(parent), m_color(color)
{
  setObjectName(objectName);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setColor(const QColor& color)
{
  m_color = color;
  update();
}

void TShape::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), m_color);
}

TComboBox::TComboBox(QWidget* parent, const QString& objectName) : QComboBox(parent)
{
  setObjectName(objectName);
}

// Looks for the list without calling view(), which would build it.
bool TComboBox::hasDropDownList() const
{
  // The list lives in a frame that is a direct child of the box.
  return findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

// Use this rather than view() to reach the list: changeEvent passes on no font while the list is
// missing, so a new list has to be given it here.
QAbstractItemView* TComboBox::dropDownList()
{
  if (!hasDropDownList()) {
    view();  // builds the list
    // Hands it the box's font as a font change would have.
    QEvent fontChange(QEvent::FontChange);
    QComboBox::changeEvent(&fontChange);
  }
  return view();
}

void TComboBox::showPopup()
{
  dropDownList();
  // The list takes every colour of the box, none of the desktop's menus.
  QPalette colours = palette();
  // Marks every colour role as explicitly set, so that none is filled in from another palette.
  // Done at each opening, it also picks up later colour changes of the box.
  colours.setResolveMask(~QPalette::ResolveMask(0));
  view()->window()->setPalette(colours);
  view()->setPalette(colours);
  QComboBox::showPopup();
}

void TComboBox::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::FontChange && !hasDropDownList()) {
    // Nothing to pass the font on to yet: repaint and re-measure only.
    QWidget::changeEvent(event);
    return;
  }
  QComboBox::changeEvent(event);
}

void TComboBox::paintEvent(QPaintEvent* event)
{
  QComboBox::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Highlight));
  // A one-pixel outline covers one more column and row than its rectangle's size, so a 100 by 24
  // box needs 99 by 23 to keep the right and bottom lines visible.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TGroupBox::TGroupBox(QWidget* parent, const QString& objectName, const QFont& captionFont)
    : QGroupBox(parent), m_captionFont(captionFont)
{
  setObjectName(objectName);
}

void TGroupBox::paintEvent(QPaintEvent*)
{
  QStylePainter painter(this);
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  // The style measures the caption with these metrics but draws it with the painter's font, so
  // both must come from the same font. The widget's own font, which children inherit, stays
  // untouched.
  option.fontMetrics = QFontMetrics(m_captionFont);
  painter.setFont(m_captionFont);
  painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

namespace ui {

void SetFont(QWidget* widget, const QFont& font)
{
  // A null widget is ignored, and an equal font is not set again, which spares a font change and
  // its new layout.
  if (widget && widget->font() != font) widget->setFont(font);
}

QFont CalibriFont(int pixelSize, bool bold)
{
  QFont font;
  font.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito")});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

void SetTextColor(QWidget* widget, const QColor& color)
{
  QPalette palette = widget->palette();
  // Different widgets draw their text with different roles, so all three are set, for the disabled
  // state too. TextColor reads back only WindowText.
  palette.setColor(QPalette::WindowText, color);
  palette.setColor(QPalette::Text, color);
  palette.setColor(QPalette::ButtonText, color);
  widget->setPalette(palette);
}

QColor TextColor(const QWidget* widget)
{
  return widget->palette().color(QPalette::WindowText);
}

void SetFieldColor(QLineEdit* field, const QColor& color)
{
  QPalette palette = field->palette();
  if (palette.color(QPalette::Base) == color) return;
  palette.setColor(QPalette::Base, color);
  field->setPalette(palette);
}

QColor FieldColor(const QLineEdit* field)
{
  return field->palette().color(QPalette::Base);
}

}  // namespace ui

namespace ui {
namespace {

// The buttons a radio button is exclusive with, itself included.
QList<QRadioButton*> ChoicesOf(QRadioButton* button)
{
  QList<QRadioButton*> group;
  if (const QButtonGroup* buttons = button->group()) {
    for (QAbstractButton* member : buttons->buttons())
      if (auto* radio = qobject_cast<QRadioButton*>(member)) group << radio;
  } else if (button->autoExclusive() && button->parentWidget()) {
    // Without a button group, Qt makes auto-exclusive buttons of the same parent exclude each
    // other. A button that is not exclusive at all yields an empty list.
    for (QRadioButton* sibling : button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
      if (!sibling->group() && sibling->autoExclusive()) group << sibling;
  }
  return group;
}

void TabStopOnChecked(const QList<QRadioButton*>& group)
{
  const auto checked = std::find_if(group.begin(), group.end(), [](const QRadioButton* b) { return b->isChecked(); });
  // With nothing checked, the first button is the tab stop, so the group stays reachable by
  // keyboard. For an empty list value(0) is null and the loop does nothing.
  const QRadioButton* stop = checked != group.end() ? *checked : group.value(0);
  for (QRadioButton* button : group) button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

// The width a caption takes in its label: its advance, or the box the label
// lays it out in where that is wider (some font engines round the two apart).
int CaptionWidth(const QFont& font, const QString& text)
{
  const QFontMetrics metrics(font);
  return std::max(metrics.horizontalAdvance(text), metrics.size(Qt::TextSingleLine, text).width());
}

}  // namespace

void CondenseToFit(QWidget* root)
{
  constexpr qreal kStep = 0.1;
  constexpr qreal kTightest = -1.0;
  for (QLabel* label : root->findChildren<QLabel*>()) {
    if (label->wordWrap() || label->text().size() < 2 || Qt::mightBeRichText(label->text())) continue;
    // Negative absolute spacing is taken as the mark of an earlier run. Such a label is measured
    // again at normal spacing, so after a change of text or size it can loosen as well as tighten.
    const bool condensed =
        label->font().letterSpacingType() == QFont::AbsoluteSpacing && label->font().letterSpacing() < 0;
    QFont font = label->font();
    if (condensed) font.setLetterSpacing(QFont::PercentageSpacing, 100);
    const int room = label->contentsRect().width();
    if (CaptionWidth(font, label->text()) <= room) {
      if (condensed) label->setFont(font);
      continue;
    }
    qreal spacing = 0;
    // Spacing applies to each letter, so ten letters lose about 1 pixel a step, and a caption 4
    // pixels too wide ends near -0.4. Tightening stops at about one pixel per letter, even if the
    // caption still does not fit.
    do {
      spacing -= kStep;
      font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    } while (CaptionWidth(font, label->text()) > room && spacing > kTightest);
    label->setFont(font);
  }
}

void TabToCheckedChoices(QWidget* root)
{
  for (QRadioButton* button : root->findChildren<QRadioButton*>()) {
    TabStopOnChecked(ChoicesOf(button));
    // The group is looked up anew at each check, so later changes in membership count. Buttons
    // added under root after this call are not connected.
    QObject::connect(button, &QRadioButton::toggled, button, [button](bool checked) {
      if (checked) TabStopOnChecked(ChoicesOf(button));
    });
  }
}

}  // namespace ui
