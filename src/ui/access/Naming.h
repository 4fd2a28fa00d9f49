// What a screen reader hears of a control: its name and description, made
// when it asks, from the label the control is tied to. A name therefore
// follows its label through a change of language, of the hose direction or of
// the unit system without anyone setting it.
#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace accessible {

// The window's language (1..6) for the texts the names add to the labels.
void SetLanguageSource(std::function<int()> language);
int Language();

// Ties a field or a list box to the label that names it; the label becomes
// its buddy (the labelled-by relation). A unit label stands right of a field
// and goes into its name.
void Tie(QWidget* control, QLabel* label, QLabel* unitLabel = nullptr);
// Ties a unit box to the field whose unit it chooses.
void TieUnitBox(QComboBox* box, QLineEdit* field);
// Marks a list box as the diameter-or-area choice of its row's size.
void NameAsSizeChoice(QComboBox* box);
// Names a control by a text of the language table (German key) instead of its
// caption.
void NameByKey(QWidget* control, const char* germanKey);

// A field's name: its label without the colon, the heading above it where the
// label alone is not unique among its neighbours, and its fixed unit.
QString FieldName(const QLineEdit* field);
// A list box's name: what it chooses ("…, unit" for a unit box) and its entry.
QString BoxName(const QComboBox* box);
// The label that names a list box: its own, or its field's for a unit box.
QLabel* NamingLabel(const QComboBox* box);
// Whether a control is named by a text of the language table.
bool NamedByKey(const QWidget* control);
// A clickable label's, picture's or group's name: its key's text (without
// a colon), its caption or the first line of its hint.
QString ClickableName(const QWidget* control);

// A check box's name when it has no caption: its column's heading and the
// field on its row ("Take over value: Area rectangle (mm²)").
QString CheckName(const QAbstractButton* box);

// A field's description: its hint; for an invalid input that it is invalid,
// for a result without a number which inputs are invalid. An input's ends
// with the results of its page, and a change of a result is told to a screen
// reader as a change of the focused input's description.
QString FieldDescription(const QLineEdit* field);
// An input coloured as invalid.
bool IsInvalid(const QLineEdit* field);

// Ties every field and list box below root to the label on its row (to its
// left, or just above it), each unit box to the field it stands beside, and
// each check box without a caption to its row and its column.
void TieToLabels(QWidget* root);

}  // namespace accessible
