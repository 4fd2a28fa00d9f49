/*
 * Builds the labels, fields and unit boxes of the calculation pages, and moves texts and validity
 * colours between those widgets and the calculations. AddRow() takes positions from a Grid and
 * names from a RowSpec, calls the single-widget makers and returns the pointers in a Row. The
 * makers fix the common look, such as font and field colour, so pages differ only in their specs.
 * Text() reads the inputs as UTF-8, while MarkInputs() and ShowResult() write the outcome back.
 */
#include "form1/PageRows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <algorithm>
#include <optional>

#include "Controls.h"
#include "Pictures.h"
#include "access/Naming.h"
#include "vacuum/CalcTypes.h"

namespace pagerows {
namespace {

QString Name(const char* name)
{
  return QString::fromLatin1(name);
}

TEdit* Field(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
  auto* field = new TEdit(parent, Name(name), text);
  ui::SetFont(field, ui::CalibriFont(15));
  field->setGeometry(geometry);
  return field;
}

}  // namespace

QGroupBox* GroupBox(QWidget* page, const char* name, const QRect& geometry)
{
  auto* group = new TGroupBox(page, Name(name), ui::CalibriFont(12, true));
  group->setGeometry(geometry);
  return group;
}

TLabel* Label(QWidget* parent, const char* name, const QRect& geometry, Qt::Alignment alignment)
{
  auto* label = new TLabel(parent, Name(name));
  ui::SetFont(label, ui::CalibriFont(15));
  label->setAlignment(alignment);
  label->setGeometry(geometry);
  return label;
}

TLabel* InfoImage(QWidget* parent, const char* name, const QRect& geometry)
{
  TLabel* image = Label(parent, name, geometry, Qt::AlignCenter);
  ui::SetPicture(image, QStringLiteral("info"));
  image->setCursor(Qt::PointingHandCursor);
  accessible::NameByKey(image, "Reibwerte");
  return image;
}

TEdit* InputField(QWidget* parent, const char* name, const char* defaultText, const QRect& geometry)
{
  TEdit* field = Field(parent, name, QString::fromUtf8(defaultText), geometry);
  ui::SetFieldColor(field, ui::kValidColor);
  return field;
}

TEdit* ResultField(QWidget* parent, const char* name, const QRect& geometry)
{
  TEdit* field = Field(parent, name, QStringLiteral("0"), geometry);
  field->setReadOnly(true);
  ui::SetFieldColor(field, ui::kReadOnlyColor);
  return field;
}

void SetUnits(QComboBox* box, UnitList units)
{
  // Rewriting the entries moves the current index, which is no user choice:
  // only `activated` reaches the handlers.
  box->clear();
  // A string_view need not end in a zero byte, so its size is passed along with the data.
  for (std::string_view unit : units) box->addItem(QString::fromUtf8(unit.data(), qsizetype(unit.size())));
}

QComboBox* UnitBox(QWidget* parent, const char* name, UnitList units, const QRect& geometry)
{
  auto* box = new TComboBox(parent, Name(name));
  box->setEditable(false);
  ui::SetFont(box, ui::CalibriFont(15));
  box->setGeometry(geometry);
  SetUnits(box, units);
  box->setCurrentIndex(0);
  return box;
}

namespace {

// A caption's place on its line, kept clear of the box's frame (one pixel at
// each side) and, where a field follows it on the line, of the field.
QRect PaddedCaption(const QWidget* box, QRect line, std::optional<int> fieldLeft)
{
  const int frame = 1 + ui::kCaptionPadding;
  // Right edges are inclusive, as in QRect: the box's last pixel column is width() - 1, and the
  // last one before a field is its left minus 1.
  const int right = fieldLeft ? *fieldLeft - ui::kCaptionPadding - 1 : box->width() - 1 - frame;
  // setLeft() and setRight() move one edge and leave the other in place, so the caption is
  // narrowed, not shifted. With max and min it can only lose room, never gain it.
  line.setLeft(std::max(line.left(), frame));
  line.setRight(std::min(line.right(), right));
  return line;
}

}  // namespace

// Members of the Row for parts the spec doesn't name stay null, so callers must check them. The
// label gets no caption here; labelKey and hintKey are not read.
Row AddRow(QWidget* parent, const Grid& grid, int index, const RowSpec& rowSpec)
{
  Row row;
  if (!rowSpec.field) {
    const QRect line = grid.label(index);
    // A heading may run on to the end of the unit column. In kInputGrid that gives 294 + 66 - 4 =
    // 356 instead of 224; in kResultGrid the sum is only 164, so the label's own 212 stays.
    const QRect heading{line.x(), line.y(), std::max(line.width(), grid.unitX + grid.unitW - line.x()), line.height()};
    row.label =
        Label(parent, rowSpec.label, PaddedCaption(parent, heading, std::nullopt), Qt::AlignLeft | Qt::AlignVCenter);
    return row;
  }
  // On a stacked grid the field lies below the label, so only the box's frame limits the caption:
  // row 1 of kResultGrid has its label at y = 74 and its field at 96.
  row.label = Label(parent, rowSpec.label,
                    PaddedCaption(parent, grid.label(index),
                                  grid.stacked ? std::nullopt : std::optional<int>(grid.field(index).left())),
                    grid.stacked ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
  // The pointer decides, not the text: an empty default still makes an input field, and only null
  // makes a result field.
  row.field = rowSpec.defaultText ? InputField(parent, rowSpec.field, rowSpec.defaultText, grid.field(index))
                                  : ResultField(parent, rowSpec.field, grid.field(index));
  if (rowSpec.unitBox) row.unitBox = UnitBox(parent, rowSpec.unitBox, rowSpec.units, grid.unit(index));
  if (rowSpec.unitLabel) {
    row.unitLabel = Label(parent, rowSpec.unitLabel, grid.unit(index), Qt::AlignLeft | Qt::AlignVCenter);
    row.unitLabel->setText(QString::fromUtf8(rowSpec.unitText));
  }
  return row;
}

std::string Text(const QLineEdit* field)
{
  return field->text().toStdString();
}
std::string Text(const QComboBox* box)
{
  return box->currentText().toStdString();
}

}  // namespace pagerows

namespace pagerows {

void MarkInputs(const std::string& code, std::initializer_list<QLineEdit*> fields)
{
  // Equal lengths also keep code[i++] within the string. For three fields, "010" marks the middle
  // one invalid and the other two valid.
  if (code.size() != fields.size()) return;
  std::size_t i = 0;
  for (QLineEdit* field : fields) MarkInput(field, code[i++] == '0');
}

void MarkInput(QLineEdit* field, bool valid)
{
  ui::SetFieldColor(field, valid ? ui::kValidColor : ui::kInvalidColor);
}

void ShowResult(QLineEdit* field, const fenwold::ResultField& result)
{
  field->setToolTip(QString::fromStdString(result.tooltip));
  field->setText(QString::fromStdString(result.text));
}

}  // namespace pagerows
