// The kinds of control the process benchmark counts in the main window and
// the floor builds again: one table, so both sides name and classify a kind
// alike. Header only: the floor links Qt Widgets alone.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QString>
#include <QWidget>
#include <array>

namespace controlkinds {

struct Kind {
  const char* name;
  // Whether a widget is of this kind; the table is searched in order, so a
  // kind comes before the kinds it derives from.
  bool (*is)(const QWidget* widget);
  // A new control of this kind with a short text, as a program would make it.
  QWidget* (*make)(QWidget* parent, int index);
  // Whether the controls of this kind hold other controls: the count looks
  // inside these only, since the children of the others are the style's and
  // Qt's own and come with each new control of the floor.
  bool container;
};

template <typename T>
bool IsA(const QWidget* widget)
{
  return qobject_cast<const T*>(widget) != nullptr;
}

inline QString Text(int index)
{
  return QStringLiteral("Text %1").arg(index);
}

inline const std::array<Kind, 9> kKinds = {{
    {"QRadioButton", IsA<QRadioButton>, [](QWidget* p, int i) -> QWidget* { return new QRadioButton(Text(i), p); },
     false},
    {"QCheckBox", IsA<QCheckBox>, [](QWidget* p, int i) -> QWidget* { return new QCheckBox(Text(i), p); }, false},
    {"QPushButton", IsA<QPushButton>, [](QWidget* p, int i) -> QWidget* { return new QPushButton(Text(i), p); }, false},
    {"QLabel", IsA<QLabel>, [](QWidget* p, int i) -> QWidget* { return new QLabel(Text(i), p); }, false},
    {"QLineEdit", IsA<QLineEdit>, [](QWidget* p, int i) -> QWidget* { return new QLineEdit(Text(i), p); }, false},
    {"QComboBox", IsA<QComboBox>, [](QWidget* p, int) -> QWidget* { return new QComboBox(p); }, false},
    {"QGroupBox", IsA<QGroupBox>, [](QWidget* p, int i) -> QWidget* { return new QGroupBox(Text(i), p); }, true},
    {"QStackedWidget", IsA<QStackedWidget>, [](QWidget* p, int) -> QWidget* { return new QStackedWidget(p); }, true},
    // Plain widgets, frames and the program's own drawn shapes.
    {"QWidget", [](const QWidget*) { return true; }, [](QWidget* p, int) { return new QWidget(p); }, true},
}};

inline const Kind& KindOf(const QWidget* widget)
{
  for (const Kind& kind : kKinds)
    if (kind.is(widget)) return kind;
  return kKinds.back();
}

}  // namespace controlkinds
