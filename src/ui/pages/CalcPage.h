// A calculation page built from its description in the engine: the input and
// result group boxes with one row per described input and result, the unit
// boxes tied to their fields, the captions in the window's language, the
// calculation run on every change and the inputs coloured by its validity.
// What a page shows beyond its rows (pictures, a choice, a button) its
// subclass adds through the hooks.
#pragma once

#include <QRect>
#include <QWidget>
#include <array>
#include <cstddef>
#include <string>

#include "form1/PageRows.h"
#include "vacuum/PageDescriptions.h"

class QComboBox;
class QGroupBox;

namespace pages {

namespace calc = fenwold::calc;

class PageHost;

// When a change of an input field runs the calculation.
enum class RecalcRule {
  UnlessReadingSettings,                 // the settings are applied first, the page calculates once they are
  UnlessReadingSettingsOrSwitchingSize,  // nor while a diameter-or-area switch rewrites the size
  Always,                                // results ready when the start-up ends
};

// Where a page's two group boxes stand, the column grid inside each, and when
// it calculates.
struct PageLayout {
  QRect inputBox;
  pagerows::Grid inputGrid;
  QRect resultBox;
  pagerows::Grid resultGrid;
  // The grid line of each result row (headings may stand between them).
  std::array<int, calc::kMaxResults> resultLine{0, 1, 2, 3};
  RecalcRule recalc = RecalcRule::UnlessReadingSettings;
};

// The layout of a page (pages/PageLayouts.cpp).
const PageLayout& LayoutOf(calc::PageId id);

class CalcPage : public QWidget {
  Q_OBJECT

 public:
  CalcPage(calc::PageId id, PageHost& host, QWidget* parent);

  // Creates the controls; called once, right after construction.
  void Build();

  calc::PageId Id() const { return m_id; }
  const calc::PageDescription& Description() const { return calc::Page(m_id); }
  const pagerows::Row& Input(std::size_t row) const { return m_inputs.at(row); }
  const pagerows::Row& Result(std::size_t row) const { return m_results.at(row); }
  template <typename Row>
  const pagerows::Row& Input(Row row) const
  {
    return Input(static_cast<std::size_t>(row));
  }
  template <typename Row>
  const pagerows::Row& Result(Row row) const
  {
    return Result(static_cast<std::size_t>(row));
  }
  QGroupBox* InputBox() const { return m_inputBox; }
  QGroupBox* ResultBox() const { return m_resultBox; }
  // The diameter-or-area choice of a page that has one.
  virtual QComboBox* SizeChoiceBox() const { return nullptr; }
  // Puts each list box whose choice the settings file keeps at its slot of
  // the units line.
  void PutSettingsBoxes(std::array<QComboBox*, fenwold::unit_box::Count>& boxes) const;

  // Captions, hints and unit labels in the window's language.
  void Retranslate();
  // A field's change: the calculation runs unless the page's rule says not now.
  void InputChanged();
  // Reads the fields and unit boxes, runs the calculation and shows it.
  void Recalculate();
  // Colours the inputs by a validity code (one character per input in the
  // calculation's order, "0" valid); a code of another length changes nothing.
  void MarkInputs(const std::string& code);

  // A control of this page by object name; one that is missing is a
  // programming error.
  template <typename T>
  T* Find(const char* name) const
  {
    T* found = findChild<T*>(QLatin1String(name));
    Q_ASSERT_X(found, "CalcPage::Find", name);
    return found;
  }

 protected:
  virtual void BuildBeforeInputRows() {}
  virtual void BuildAfterInputRows() {}
  virtual void BuildBeforeResultRows() {}
  virtual void BuildAfterResultRows() {}
  virtual void RetranslateExtras() {}
  // What the page adds to the texts the calculation reads.
  virtual void PrepareTexts(calc::PageTexts&) const {}
  // What the page shows of an outcome beyond marks and results.
  virtual void ShowOutcome(const calc::PageOutcome&) {}
  // A result unit box whose change the page's other boxes follow.
  virtual void LinkedResultUnitChange(QComboBox*) {}

  int Language() const;
  PageHost& host;
  const PageLayout& layout;

 private:
  void KeepReadingOrder();
  void ConnectRows();
  void ShowMarks(const std::array<bool, calc::kMaxInputs>& valid);

  calc::PageId m_id;
  QGroupBox* m_inputBox = nullptr;
  QGroupBox* m_resultBox = nullptr;
  std::array<pagerows::Row, calc::kMaxInputs> m_inputs{};
  std::array<pagerows::Row, calc::kMaxResults> m_results{};
};

// The page of that calculation, built.
CalcPage* MakeCalcPage(calc::PageId id, PageHost& host, QWidget* parent);

// A caption of the language table from a key of the engine's rows.
QString RowText(std::string_view germanKey, int language);

}  // namespace pages
