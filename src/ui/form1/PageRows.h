// The row factory of the calculation pages. A page is a list of rows (label,
// field, unit box or fixed unit label) placed on a column grid inside an input
// or a result group box; pages::CalcPage makes one row per row of its
// description and keeps the returned widgets.
#pragma once

#include <QRect>
#include <QString>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "Controls.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace pagerows {

using UnitList = std::span<const std::string_view>;

// Column grid of a group box: x and width of each column, the first row's top
// and the distance between rows.
struct Grid {
  int labelX = 4;
  int labelW = 224;
  int fieldX = 232;
  int fieldW = 58;
  int unitX = 294;
  int unitW = 66;
  int top = 26;
  int pitch = 28;
  int height = 22;
  // Stacked: the label stands on its own line above its field and unit.
  bool stacked = false;

  QRect label(int row) const { return {labelX, y(row), labelW, height}; }
  QRect field(int row) const { return {fieldX, fieldY(row), fieldW, height}; }
  QRect unit(int row) const { return {unitX, fieldY(row), unitW, height}; }
  int y(int row) const { return top + row * pitch; }
  int fieldY(int row) const { return stacked ? y(row) + height : y(row); }
};

// The common layout of the calculation pages: input group box on the left,
// result group box on the right, both starting at the top of the page.
inline constexpr Grid kInputGrid{};
inline constexpr Grid kResultGrid{.labelX = 4,
                                  .labelW = 212,
                                  .fieldX = 8,
                                  .fieldW = 88,
                                  .unitX = 102,
                                  .unitW = 66,
                                  .top = 24,
                                  .pitch = 50,
                                  .stacked = true};
inline constexpr int kBoxTop = 2;
// The diameter-or-area choice ("Ø" or the word for area) between a size
// label and its field, as wide as the longest word for area needs.
inline constexpr int kSizeChoiceWidth = 90;
inline constexpr int kBoxBottomMargin = 10;
// An input group box for that many grid rows, and a result group box as high.
inline QRect InputBoxRect(int rows)
{
  return {4, kBoxTop, 362, kInputGrid.y(rows) + kBoxBottomMargin - 6};
}
inline QRect ResultBoxRect(int height)
{
  return {372, kBoxTop, 220, height};
}

// One row of a page, by object names. Keys are the German entries of the
// language table; hints only on input fields.
struct RowSpec {
  const char* label = nullptr;        // name of the label
  const char* labelKey = nullptr;     // its caption
  const char* field = nullptr;        // name of the field; nullptr: a heading across the row
  const char* defaultText = nullptr;  // input field: its default text; nullptr: a result field ("0")
  const char* hintKey = nullptr;      // input hint, or nullptr
  const char* unitBox = nullptr;      // name of the unit box, or nullptr
  UnitList units = {};                // the unit box's entries
  const char* unitLabel = nullptr;    // name of a fixed unit label, or nullptr
  const char* unitText = nullptr;     // its text (the same in every language)
};

struct Row {
  TLabel* label = nullptr;
  QLineEdit* field = nullptr;
  QComboBox* unitBox = nullptr;
  TLabel* unitLabel = nullptr;
};

// A small picture with a hand cursor that opens the friction window.
TLabel* InfoImage(QWidget* parent, const char* name, const QRect& geometry);

// A group box with a bold caption bar.
QGroupBox* GroupBox(QWidget* page, const char* name, const QRect& geometry);

// A label, right-aligned unless told otherwise.
TLabel* Label(QWidget* parent, const char* name, const QRect& geometry,
              Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);
// An editable field: white, at most 50 characters, with its default text.
TEdit* InputField(QWidget* parent, const char* name, const char* defaultText, const QRect& geometry);
// A read-only result field: light blue, at most 50 characters, text "0".
TEdit* ResultField(QWidget* parent, const char* name, const QRect& geometry);
// A unit box (not editable) with its units, the first one selected.
QComboBox* UnitBox(QWidget* parent, const char* name, UnitList units, const QRect& geometry);
// Replaces the entries of a unit box without raising its user-change signal.
void SetUnits(QComboBox* box, UnitList units);

// One row at the grid's row index; rows are created in reading order so the
// tab order follows them.
Row AddRow(QWidget* parent, const Grid& grid, int index, const RowSpec& rowSpec);

// Texts of a field or a unit box for the calculations (UTF-8).
std::string Text(const QLineEdit* field);
std::string Text(const QComboBox* box);

}  // namespace pagerows

namespace fenwold {
struct ResultField;
}

namespace pagerows {

// Colours the inputs by a validity code, one character per field in order:
// white for "0", orange for anything else; a code of another length changes
// nothing.
void MarkInputs(const std::string& code, std::initializer_list<QLineEdit*> fields);

// An input white when valid, orange when not.
void MarkInput(QLineEdit* field, bool valid);

// A result field shows the result's text, its hint the unrounded value.
void ShowResult(QLineEdit* field, const fenwold::ResultField& result);

}  // namespace pagerows
