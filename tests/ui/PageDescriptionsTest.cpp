// The core's page descriptions describe the window as it is: every row's
// field, label and unit box exist, the box lists the row's units, the field
// starts with the row's default text and shows the row's hint.
#include <QLabel>

#include "CalcPageFixture.h"
#include "texts/LanguageUnit.h"
#include "vacuum/PageDescriptions.h"

namespace {

using fenwold::calc::kPages;

class PageDescriptions : public CalcPageTest {
 protected:
  QStringList entries(const QComboBox* box) const
  {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
    return list;
  }

  static QStringList units(fenwold::calc::Quantity quantity)
  {
    QStringList list;
    for (std::string_view unit : fenwold::calc::UnitsOf(quantity)) list << QString::fromUtf8(unit.data(), unit.size());
    return list;
  }

  template <typename T>
  T* named(std::string_view name) const
  {
    return find<T>(std::string(name).c_str());
  }
};

TEST_F(PageDescriptions, RowsMatchTheWindowsControls)
{
  // A unit box lists its quantity's units, starts on the first and takes no typing.
  const auto expectUnitBox = [this](std::string_view name, fenwold::calc::Quantity quantity) {
    const QComboBox* box = named<QComboBox>(name);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(entries(box), units(quantity));
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_FALSE(box->isEditable());
  };
  for (const auto& page : kPages) {
    ASSERT_NE(named<QWidget>(page.tab), nullptr);
    for (const auto& row : page.inputs) {
      SCOPED_TRACE(std::string(row.field));
      const QLineEdit* field = named<QLineEdit>(row.field);
      ASSERT_NE(field, nullptr);
      EXPECT_NE(named<QLabel>(row.label), nullptr);
      EXPECT_EQ(field->text().toStdString(), row.defaultText);
      const std::string hint = row.hintKey.empty() ? std::string() : fenwold::LangText(row.hintKey, Form1->FSprache);
      EXPECT_EQ(field->toolTip().toStdString(), hint);
      if (!row.unitBox.empty()) expectUnitBox(row.unitBox, row.quantity);
    }
    for (const auto& row : page.results) {
      SCOPED_TRACE(std::string(row.field));
      const QLineEdit* field = named<QLineEdit>(row.field);
      ASSERT_NE(field, nullptr);
      EXPECT_TRUE(field->isReadOnly());
      if (!row.unitBox.empty()) expectUnitBox(row.unitBox, row.quantity);
    }
  }
}

}  // namespace
