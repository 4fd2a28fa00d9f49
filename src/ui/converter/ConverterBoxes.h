// Small helpers of the unit converter page for its drop-down boxes and the
// favourites list, shared by its source files.
#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace converter_ui {

// Empties the box and adds the entries as given (already in box order),
// leaving it without a choice.
inline void FillBox(QComboBox* box, const std::vector<std::string>& entries)
{
  box->clear();
  for (const std::string& entry : entries) box->addItem(QString::fromStdString(entry));
  box->setCurrentIndex(-1);
}

// Chooses the first entry whose text is exactly the given one; no choice
// when the text is empty or not in the box. Raises no change handler.
inline void ChooseEntry(QComboBox* box, const std::string& text)
{
  const int index =
      text.empty() ? -1 : box->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
  box->setCurrentIndex(index);
}

inline std::string BoxText(const QComboBox* box)
{
  return box->currentText().toStdString();
}

inline std::vector<std::string> ToEntries(const QStringList& list)
{
  std::vector<std::string> entries;
  entries.reserve(static_cast<std::size_t>(list.size()));
  for (const QString& text : list) entries.push_back(text.toStdString());
  return entries;
}

inline QStringList FromEntries(const std::vector<std::string>& entries)
{
  QStringList list;
  list.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& entry : entries) list.append(QString::fromStdString(entry));
  return list;
}

}  // namespace converter_ui
