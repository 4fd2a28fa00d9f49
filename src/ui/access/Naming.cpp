#include "access/Naming.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStringList>
#include <QTimer>
#include <utility>

#include "Controls.h"
#include "form1/CalculatorTexts.h"

namespace accessible {
namespace {

// The ties live on the controls, so they end with them.
constexpr char kLabel[] = "fenwoldAccessLabel";
constexpr char kUnitLabel[] = "fenwoldAccessUnitLabel";
constexpr char kField[] = "fenwoldAccessField";
constexpr char kKey[] = "fenwoldAccessKey";
constexpr char kSizeChoice[] = "fenwoldAccessSizeChoice";
constexpr char kHeading[] = "fenwoldAccessHeading";
constexpr char kUnitBox[] = "fenwoldAccessUnitBox";
// On a result: it tells the focused input of its changes; on an input: a
// change is about to be told.
constexpr char kAnnounces[] = "fenwoldAccessAnnounces";
constexpr char kAnnouncing[] = "fenwoldAccessAnnouncing";
// On a label: it names a control, so it is no heading.
constexpr char kNames[] = "fenwoldAccessNames";

constexpr char kNoResult[] = "---";

std::function<int()>& LanguageSource()
{
  static std::function<int()> source;
  return source;
}

template <typename T>
T* Tied(const QWidget* control, const char* property)
{
  return qobject_cast<T*>(control->property(property).value<QObject*>());
}

void Keep(QWidget* control, const char* property, QObject* object)
{
  control->setProperty(property, QVariant::fromValue(object));
}

QString Text(const char* germanKey)
{
  return calctext::Text(germanKey, Language());
}

// "what: which", with the colon as the language sets it.
QString Pair(const QString& what, const QString& which)
{
  return Text("%1: %2").arg(what, which);
}

// A caption as a name: without the colon that ends it.
QString Caption(const QLabel* label)
{
  if (!label) return {};
  QString text = label->text().trimmed();
  while (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text.trimmed();
}

QString PlainName(const QLineEdit* field)
{
  const QString caption = Caption(Tied<QLabel>(field, kLabel));
  return caption.isEmpty() ? field->accessibleName() : caption;
}

// The nearest caption above a label that names no control: the heading of
// its block.
const QLabel* HeadingAbove(const QLabel* label)
{
  const QWidget* parent = label->parentWidget();
  const QRect own = label->geometry();
  const QLabel* heading = nullptr;
  for (const QLabel* other : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (other == label || other->property(kNames).toBool() || Caption(other).isEmpty()) continue;
    const QRect r = other->geometry();
    if (r.bottom() > own.top() + 2 || r.right() < own.left() || r.left() > own.right()) continue;
    if (!heading || r.bottom() > heading->geometry().bottom()) heading = other;
  }
  return heading;
}

bool UniqueAmongNeighbours(const QLineEdit* field, const QString& name)
{
  for (const QLineEdit* other : field->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
    if (other != field && PlainName(other) == name) return false;
  return true;
}

// The page a control is on: the child of the stack of pages that holds it, or
// its window.
const QWidget* PageOf(const QWidget* control)
{
  const QWidget* page = control;
  while (page->parentWidget() && !page->isWindow()) {
    if (qobject_cast<const QStackedWidget*>(page->parentWidget())) return page;
    page = page->parentWidget();
  }
  return page;
}

// The results on an input's page with their units, as the input's
// description ends, so that a screen reader that stays in the input hears
// what its typing gave.
QString ResultsBeside(const QLineEdit* input)
{
  const QWidget* page = PageOf(input);
  QStringList results;
  for (const QLineEdit* result : page->findChildren<QLineEdit*>()) {
    if (!result->isReadOnly() || !result->isVisibleTo(page) || !Tied<QLabel>(result, kLabel)) continue;
    QString value = result->text().trimmed();
    if (value == QLatin1String(kNoResult)) {
      value = Text("Kein Ergebnis");
    } else if (const QComboBox* unit = Tied<QComboBox>(result, kUnitBox)) {
      value += QLatin1Char(' ') + unit->currentText();
    }
    results << Pair(FieldName(result), value);
  }
  return results.join(QStringLiteral("; "));
}

// Tells a screen reader that the focused input's description changed: a
// result on its page did. Once for all the results of one keystroke.
void AnnounceResultOf(const QLineEdit* result)
{
  auto* input = qobject_cast<QLineEdit*>(result->window()->focusWidget());
  if (!QAccessible::isActive() || !input || input->isReadOnly() || PageOf(input) != PageOf(result)) return;
  if (input->property(kAnnouncing).toBool()) return;
  input->setProperty(kAnnouncing, true);
  QTimer::singleShot(0, input, [input] {
    input->setProperty(kAnnouncing, false);
    QAccessibleEvent event(input, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  });
}

bool OnRow(const QRect& r, const QRect& box)
{
  const int middle = r.center().y();
  return middle >= box.top() && middle <= box.bottom();
}

QLabel* LabelOf(const QWidget* field)
{
  const QRect box = field->geometry();
  QLabel* left = nullptr;
  QLabel* above = nullptr;
  for (QLabel* label : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->text().trimmed().isEmpty() || label->isHidden()) continue;
    const QRect r = label->geometry();
    if (r.right() <= box.left() + 2 && OnRow(r, box)) {
      if (!left || r.right() > left->geometry().right()) left = label;
    } else if (r.bottom() <= box.top() + 2 && r.left() < box.right() && r.right() > box.left()) {
      if (!above || r.bottom() > above->geometry().bottom()) above = label;
    }
  }
  return left ? left : above;
}

// The caption nearest right of a field on its row, past its resize grip: its
// fixed unit.
QLabel* UnitLabelOf(const QLineEdit* field)
{
  constexpr int kGap = 40;
  const QRect box = field->geometry();
  QLabel* nearest = nullptr;
  for (QLabel* label : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->text().trimmed().isEmpty()) continue;  // a picture: the resize grip
    const QRect r = label->geometry();
    if (r.left() < box.right() - 2 || r.left() > box.right() + kGap || !OnRow(r, box)) continue;
    if (!nearest || r.left() < nearest->x()) nearest = label;
  }
  return nearest;
}

// The caption nearest above a control that spans it: its column's heading.
QLabel* ColumnHeadingOf(const QWidget* control)
{
  const QRect own = control->geometry();
  QLabel* heading = nullptr;
  for (QLabel* label : control->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    const QRect r = label->geometry();
    if (Caption(label).isEmpty() || r.bottom() > own.top() + 2 || r.right() < own.left() || r.left() > own.right())
      continue;
    if (!heading || r.bottom() > heading->geometry().bottom()) heading = label;
  }
  return heading;
}

// The field nearest to a box on its row, left of it: a list box there chooses
// its unit, a check box takes it over.
QLineEdit* FieldLeftOf(const QWidget* box)
{
  const QRect own = box->geometry();
  QLineEdit* nearest = nullptr;
  int distance = 0;
  for (QLineEdit* field : box->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    const QRect r = field->geometry();
    if (!OnRow(r, own)) continue;
    const int d = own.left() - r.right();
    if (d < -2) continue;
    if (!nearest || d < distance) {
      nearest = field;
      distance = d;
    }
  }
  return nearest;
}

}  // namespace

void SetLanguageSource(std::function<int()> language)
{
  LanguageSource() = std::move(language);
}

int Language()
{
  return LanguageSource() ? LanguageSource()() : 1;
}

void Tie(QWidget* control, QLabel* label, QLabel* unitLabel)
{
  Keep(control, kLabel, label);
  Keep(control, kUnitLabel, unitLabel);
  if (label) {
    label->setBuddy(control);
    label->setProperty(kNames, true);
  }
  if (unitLabel) unitLabel->setProperty(kNames, true);
}

void TieUnitBox(QComboBox* box, QLineEdit* field)
{
  Keep(box, kField, field);
  Keep(field, kUnitBox, box);
}

void NameAsSizeChoice(QComboBox* box)
{
  box->setProperty(kSizeChoice, true);
}

void NameByKey(QWidget* control, const char* germanKey)
{
  control->setProperty(kKey, QByteArray(germanKey));
}

QString FieldName(const QLineEdit* field)
{
  QString name = PlainName(field);
  const QLabel* label = Tied<QLabel>(field, kLabel);
  if (label && !UniqueAmongNeighbours(field, name))
    if (const QLabel* heading = HeadingAbove(label)) name = Caption(heading) + QStringLiteral(" – ") + name;
  const QString unit = Caption(Tied<QLabel>(field, kUnitLabel));
  if (!unit.isEmpty()) name += QStringLiteral(" (%1)").arg(unit);
  return name;
}

QString BoxName(const QComboBox* box)
{
  QString what;
  if (const QLineEdit* field = Tied<QLineEdit>(box, kField)) {
    what = Text("%1, Einheit").arg(FieldName(field));
  } else {
    const QByteArray key = box->property(kKey).toByteArray();
    what = key.isEmpty() ? Caption(Tied<QLabel>(box, kLabel)) : Text(key.constData());
    if (what.isEmpty()) what = box->accessibleName();
    if (box->property(kSizeChoice).toBool()) what += QStringLiteral(", ") + Text("Durchmesser oder Fläche");
  }
  const QString entry = box->currentText();
  if (what.isEmpty()) return entry;
  return entry.isEmpty() ? what : Pair(what, entry);
}

bool NamedByKey(const QWidget* control)
{
  return !control->property(kKey).toByteArray().isEmpty();
}

QString ClickableName(const QWidget* control)
{
  const QByteArray key = control->property(kKey).toByteArray();
  if (!key.isEmpty()) return Text(key.constData()).remove(QRegularExpression(QStringLiteral("\\s*:$")));
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    const QString caption = Caption(label);
    if (!caption.isEmpty()) return caption;
  }
  if (!control->accessibleName().isEmpty()) return control->accessibleName();
  return control->toolTip().section(QLatin1Char('\n'), 0, 0).trimmed();
}

QLabel* NamingLabel(const QComboBox* box)
{
  if (const QLineEdit* field = Tied<QLineEdit>(box, kField)) return Tied<QLabel>(field, kLabel);
  return Tied<QLabel>(box, kLabel);
}

QString CheckName(const QAbstractButton* box)
{
  const QLineEdit* field = Tied<QLineEdit>(box, kField);
  const QString row = field ? FieldName(field) : QString();
  const QString column = Caption(Tied<QLabel>(box, kHeading));
  if (column.isEmpty()) return row;
  return row.isEmpty() ? column : Pair(column, row);
}

bool IsInvalid(const QLineEdit* field)
{
  return !field->isReadOnly() && ui::FieldColor(field) == ui::kInvalidColor;
}

QString FieldDescription(const QLineEdit* field)
{
  const QString hint = field->toolTip();
  if (field->isReadOnly()) {
    if (field->text().trimmed() != QLatin1String(kNoResult)) return hint;
    QStringList invalid;
    for (const QLineEdit* input : PageOf(field)->findChildren<QLineEdit*>())
      if (input->isVisibleTo(PageOf(field)) && IsInvalid(input)) invalid << FieldName(input);
    return invalid.isEmpty() ? Text("Kein Ergebnis")
                             : Text("Kein Ergebnis, ungültige Eingabe: %1").arg(invalid.join(QStringLiteral("; ")));
  }
  QString own = hint;
  if (IsInvalid(field)) own = hint.isEmpty() ? Text("ungültig") : Pair(Text("ungültig"), hint);
  const QString results = ResultsBeside(field);
  if (results.isEmpty()) return own;
  return own.isEmpty() ? results : own + QLatin1Char('\n') + results;
}

void TieToLabels(QWidget* root)
{
  for (QLineEdit* field : root->findChildren<QLineEdit*>()) {
    if (!field->parentWidget()) continue;
    if (QLabel* label = LabelOf(field)) Tie(field, label, UnitLabelOf(field));
    if (field->isReadOnly() && !field->property(kAnnounces).toBool()) {
      field->setProperty(kAnnounces, true);
      QObject::connect(field, &QLineEdit::textChanged, field, [field] { AnnounceResultOf(field); });
    }
  }
  for (QComboBox* box : root->findChildren<QComboBox*>()) {
    if (!box->parentWidget()) continue;
    if (QLineEdit* field = FieldLeftOf(box)) {
      TieUnitBox(box, field);
      continue;
    }
    if (QLabel* label = LabelOf(box)) Tie(box, label);
  }
  // A check box without a caption: named by its row and its column.
  for (QAbstractButton* box : root->findChildren<QAbstractButton*>()) {
    if (!box->text().isEmpty() || !box->isCheckable() || !box->parentWidget()) continue;
    Keep(box, kField, FieldLeftOf(box));
    Keep(box, kHeading, ColumnHeadingOf(box));
  }
}

}  // namespace accessible
