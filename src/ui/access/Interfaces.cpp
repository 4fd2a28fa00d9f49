/*
 * Presents the program's own controls to assistive technology through adapters over Qt's widget
 * interface. InstallInterfaces registers a factory that picks an adapter by class name, or returns
 * null to leave the object to Qt. The adapters keep no copy of a control's state: they read text,
 * flags and focus policy from the widget, and names from the Naming functions, when asked, so a
 * change of language or content needs no update here. Requests to act go the other way, into the
 * widget's own setText, showPopup or click, or to a label as a key press.
 */
#include "access/Interfaces.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "Controls.h"
#include "access/Naming.h"

namespace accessible {
namespace {

// A field: named by its label, described by its hint or why it is invalid,
// its text readable by offset; an input's text editable, a result's not.
class FieldInterface : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  // The role is the same for inputs and results; the state's readOnly flag tells them apart.
  explicit FieldInterface(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

  // The cast needs no check because the factory makes this interface only for the class name
  // TEdit.
  QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
  bool editable() const { return !field()->isReadOnly(); }

  void* interface_cast(QAccessible::InterfaceType type) override
  {
    // The cast to the exact base matters: with several bases each has its own address inside the
    // object, and the void pointer loses the type that would correct it later.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // A read-only field falls through to the base class, so a client is not offered editing for a
    // result. The check runs at each request and follows a later change of the read-only flag.
    if (type == QAccessible::EditableTextInterface && editable())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override
  {
    switch (t) {
      case QAccessible::Name:
        return FieldName(field());
      case QAccessible::Description:
        return FieldDescription(field());
      case QAccessible::Value:
        return field()->text();
      default:
        return QAccessibleWidget::text(t);
    }
  }
  void setText(QAccessible::Text t, const QString& text) override
  {
    if (t == QAccessible::Value && editable()) field()->setText(text);
  }
  QAccessible::State state() const override
  {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = editable();
    s.readOnly = !editable();
    s.selectableText = true;
    return s;
  }

  // Text.
  void selection(int index, int* start, int* end) const override
  {
    *start = *end = 0;
    // Without a selection, or for an index other than 0, both offsets stay 0, since a line edit
    // has at most one selection.
    if (index != 0 || !field()->hasSelectedText()) return;
    *start = field()->selectionStart();
    *end = *start + int(field()->selectedText().size());
  }
  int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
  // There is no second selection to add, so this replaces the present one.
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { field()->deselect(); }
  // Clients give an end offset, while QLineEdit wants a length: 2 to 5 becomes start 2, length 3.
  void setSelection(int, int start, int end) override { field()->setSelection(start, end - start); }
  int cursorPosition() const override { return field()->cursorPosition(); }
  void setCursorPosition(int position) override { field()->setCursorPosition(position); }
  // The end offset is exclusive: 1 to 3 of "4711" gives "71".
  QString text(int start, int end) const override { return field()->text().mid(start, end - start); }
  int characterCount() const override { return int(field()->text().size()); }
  QRect characterRect(int offset) const override
  {
    // Where the character stands, in screen coordinates (for a text that
    // fits the field, as the program's numbers do).
    const QFontMetrics metrics = field()->fontMetrics();
    const QRect contents = field()->contentsRect();
    const QString text = field()->text();
    // The left edge is the width of the text before the offset, and the width is that of the
    // single character there. At the end of the text mid() is empty, which gives a rectangle of
    // width 0.
    const QRect r(contents.left() + metrics.horizontalAdvance(text.left(offset)), contents.top(),
                  metrics.horizontalAdvance(text.mid(offset, 1)), contents.height());
    return {field()->mapToGlobal(r.topLeft()), r.size()};
  }
  int offsetAtPoint(const QPoint& point) const override
  {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override
  {
    *start = 0;
    *end = characterCount();
    // The range set above spans the whole text, so a client that walks the text by runs of equal
    // attributes finds a single run.
    return {};
  }

  // Editable text, inputs only.
  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  // Deleting and inserting both come through here, so this one check keeps results unchanged.
  // Replacing 2 to 3 of "12,5" by "." gives "12.5"; an insertion has equal offsets and removes
  // nothing.
  void replaceText(int start, int end, const QString& text) override
  {
    if (!editable()) return;
    QString all = field()->text();
    all.replace(start, end - start, text);
    field()->setText(all);
  }
};

// A list box: named by what it chooses and the entry it holds.
class BoxInterface : public QAccessibleWidget {
 public:
  explicit BoxInterface(TComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  TComboBox* box() const { return static_cast<TComboBox*>(widget()); }

  QString text(QAccessible::Text t) const override
  {
    // BoxName already contains the current entry, so the name alone tells both the purpose and the
    // choice; the value gives the entry by itself.
    if (t == QAccessible::Name) return BoxName(box());
    if (t == QAccessible::Value) return box()->currentText();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override
  {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    // Open: the frame of its list, a direct child of the box, is shown.
    const QFrame* list = box()->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
    // Without such a frame the box counts as collapsed; the two flags are always opposite.
    s.expanded = list && list->isVisible();
    s.collapsed = !s.expanded;
    return s;
  }
  // The drop-down list.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override
  {
    // The list is the only child, at index 0. childCount, child and indexOfChild must agree on
    // this, or a client walking the tree loses its place.
    return index == 0 ? QAccessible::queryAccessibleInterface(box()->dropDownList()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override
  {
    return child && child->object() == box()->dropDownList() ? 0 : -1;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
  {
    auto found = QAccessibleWidget::relations(match);
    QLabel* label = NamingLabel(box());
    // Qt's base class already reports a label whose buddy is this box, so adding it here would
    // list it twice. A unit box is the other case: NamingLabel returns the label of its field, and
    // that label's buddy is the field.
    if (label && label->buddy() != box() && (match & QAccessible::Label))
      found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
    return found;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override
  {
    // Both actions open the list; choosing an entry is left to the list itself.
    if (action == showMenuAction() || action == pressAction()) box()->showPopup();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A label or picture: a button when a click or a key works it (the keyboard
// reaches it), else a caption or a picture. Decided when asked, since Qt keeps
// the interface it made first, and a label becomes clickable after it is
// made.
class LabelInterface : public QAccessibleWidget {
 public:
  explicit LabelInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QLabel* label() const { return static_cast<QLabel*>(widget()); }
  // TabFocus is one bit of the policy: StrongFocus contains it, ClickFocus does not, so a label
  // that takes focus by mouse alone is no button.
  bool clickable() const { return label()->focusPolicy() & Qt::TabFocus; }

  QAccessible::Role role() const override
  {
    // This comes before the text test, so a clickable picture is a button and not a graphic.
    if (clickable()) return QAccessible::Button;
    return label()->text().isEmpty() ? QAccessible::Graphic : QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override
  {
    if (t == QAccessible::Name) {
      if (clickable()) return ClickableName(label());
      if (!label()->accessibleName().isEmpty()) return label()->accessibleName();
      return label()->text();
    }
    return QAccessibleWidget::text(t);
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
  {
    auto found = QAccessibleWidget::relations(match);
    // This is the direction from caption to control; the buddy is the one that Tie sets on a
    // naming label.
    if (label()->buddy() && (match & QAccessible::Labelled))
      found.append({QAccessible::queryAccessibleInterface(label()->buddy()), QAccessible::Labelled});
    return found;
  }
  QStringList actionNames() const override
  {
    return clickable() ? QStringList{pressAction(), setFocusAction()} : QStringList{};
  }
  void doAction(const QString& action) override
  {
    if (!clickable()) return;
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    // As the keyboard presses it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // sendEvent delivers the event before it returns, so the event may live on the stack. A press
    // alone is sent, with no release after it.
    QCoreApplication::sendEvent(label(), &press);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A check box without a caption: named by its row and its column.
class CheckInterface : public QAccessibleWidget {
 public:
  explicit CheckInterface(QCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

  QCheckBox* box() const { return static_cast<QCheckBox*>(widget()); }

  QString text(QAccessible::Text t) const override
  {
    if (t == QAccessible::Name) return CheckName(box());
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override
  {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = box()->isChecked();
    return s;
  }
  QStringList actionNames() const override { return {toggleAction(), setFocusAction()}; }
  void doAction(const QString& action) override
  {
    // The press action is accepted too, though actionNames offers only toggle and focus. click()
    // runs the button's normal path with its signals, which setting the checked state directly
    // would not do in full.
    if (action == toggleAction() || action == pressAction())
      box()->click();
    else
      QAccessibleWidget::doAction(action);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A plain widget that holds a group of choices: a named group.
class GroupInterface : public QAccessibleWidget {
 public:
  explicit GroupInterface(QWidget* group) : QAccessibleWidget(group, QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override
  {
    // The factory makes this interface only for widgets with a key, so the name comes from the
    // key's text in the current language.
    if (t == QAccessible::Name) return ClickableName(widget());
    return QAccessibleWidget::text(t);
  }
};

// Qt asks with the object's own class name first and, after a null answer, with its base classes
// in turn, so a class derived from one named here is covered as well. Qt takes ownership of the
// interface returned.
QAccessibleInterface* Interface(const QString& className, QObject* object)
{
  if (className == QLatin1String("TEdit")) return new FieldInterface(static_cast<QLineEdit*>(object));
  if (className == QLatin1String("TComboBox")) return new BoxInterface(static_cast<TComboBox*>(object));
  // Many widgets have QWidget as their base class, so the name alone says little; the key set by
  // NameByKey marks the groups meant here.
  if (className == QLatin1String("QWidget") && NamedByKey(static_cast<QWidget*>(object)))
    return new GroupInterface(static_cast<QWidget*>(object));
  // The program's check boxes have no captions; a captioned one keeps Qt's.
  if (className == QLatin1String("QCheckBox") && static_cast<QCheckBox*>(object)->text().isEmpty())
    return new CheckInterface(static_cast<QCheckBox*>(object));
  if (className == QLatin1String("TLabel")) return new LabelInterface(static_cast<QLabel*>(object));
  return nullptr;
}

}  // namespace

void InstallInterfaces()
{
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Qt asks the factory installed last first, so these interfaces take precedence over Qt's own
  // for the same class.
  QAccessible::installFactory(Interface);
}

}  // namespace accessible
