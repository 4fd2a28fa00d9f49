// Small widgets that stand in for the label, picture and shape controls of the
// windows: labels and pictures that report presses, clicks and the mouse
// entering or leaving them, and flat coloured shapes.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

class QGroupBox;

// A label (or picture) with the events the windows react to. `clicked` comes
// on the release of the left button over the label, like a button's click.
class TLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TLabel(QWidget* parent, const QString& objectName, const QString& text = QString());

  // Lets Tab reach the label (a mouse click does not take the focus), marks
  // it with a ring while it has the focus, and makes Space and Enter act as
  // a click with the left button: pressed, released, clicked.
  void setKeyboardClickable();

 signals:
  void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void released(Qt::MouseButton button);
  void clicked();
  void moved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  void entered();
  void left();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The focus mark follows the label.
  bool event(QEvent* event) override;

 private:
  // A ring round the label while it has the focus, drawn beside it on its
  // parent so that it covers nothing of its text or picture.
  QWidget* m_focusRing = nullptr;
  void placeFocusRing();
};

// An edit field that shows the beginning of a text the program writes into
// it while the user is elsewhere: a long result or converted value reads
// from its first digit, not from its end. Typing is unchanged.
class TEdit : public QLineEdit {
  Q_OBJECT
 public:
  TEdit(QWidget* parent, const QString& objectName, const QString& text = QString());

  // Fields hold at most 50 characters unless they lift the limit.
  static constexpr int kMaxLength = 50;
  void liftLengthLimit() { setMaxLength(32767); }  // the largest length a line edit takes

 protected:
  // A field the program gives the focus to selects its text, as Tab does:
  // typing then replaces it.
  void focusInEvent(QFocusEvent* event) override;
};

// A flat filled rectangle: lines and bars.
class TShape : public QWidget {
  Q_OBJECT
 public:
  TShape(QWidget* parent, const QString& objectName, const QColor& color);
  void setColor(const QColor& color);
  QColor color() const { return m_color; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_color;
};

// A list box that builds its drop-down list when it is first opened. Qt's
// list box builds it on every font change, and the pages give some forty
// boxes their font at start-up; building all those lists there nearly
// doubled the start-up time.
class TComboBox : public QComboBox {
  Q_OBJECT
 public:
  TComboBox(QWidget* parent, const QString& objectName);
  void showPopup() override;
  // The drop-down list, built with the box's font if it was not yet (a
  // screen reader reads its entries before it is opened).
  QAbstractItemView* dropDownList();

 protected:
  void changeEvent(QEvent* event) override;
  // Marks the box while it has the focus: the style draws no mark on a list
  // box that cannot be typed into.
  void paintEvent(QPaintEvent* event) override;

 private:
  bool hasDropDownList() const;
};

// A group box whose caption has a font of its own while the box keeps the
// font of its parent, so the controls inside inherit that font and need none
// of their own (setting the font of some 150 controls took a tenth of the
// start-up).
class TGroupBox : public QGroupBox {
  Q_OBJECT
 public:
  TGroupBox(QWidget* parent, const QString& objectName, const QFont& captionFont);
  QFont captionFont() const { return m_captionFont; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QFont m_captionFont;
};

namespace ui {

// Sets the font where it differs from the one the widget has, inherited or
// its own; an equal font stays inherited.
void SetFont(QWidget* widget, const QFont& font);

// The program's font: Calibri at the given pixel height, with the
// metric-compatible Carlito where Calibri is not installed.
QFont CalibriFont(int pixelSize, bool bold = false);

void SetTextColor(QWidget* widget, const QColor& color);
QColor TextColor(const QWidget* widget);

// Validity colours of input fields: the palette's Base colour.
inline const QColor kValidColor = QColor(255, 255, 255);
inline const QColor kInvalidColor = QColor(255, 102, 0);
inline const QColor kReadOnlyColor = QColor(150, 195, 230);
void SetFieldColor(QLineEdit* field, const QColor& color);
QColor FieldColor(const QLineEdit* field);

}  // namespace ui

namespace ui {

// Makes the checked button of each group of radio buttons below root (a
// button group, or the exclusive buttons of one parent) the group's only Tab
// stop, now and whenever another is checked: Tab enters a group at its
// choice and leaves it at once, the arrow keys move within it.
void TabToCheckedChoices(QWidget* root);

// A caption stands this many pixels clear of its group box's frame and of the
// control beside it.
inline constexpr int kCaptionPadding = 4;

// Every caption below root that is wider than its label (a long word in one
// language) is set a little closer, its letters at most a pixel nearer each
// other; one that fits keeps its letters' own spacing.
void CondenseToFit(QWidget* root);

}  // namespace ui
