/*
 * Builds a calculation page from the engine's description and keeps it live. Build makes the rows,
 * ties them to the calculation and the unit boxes and sets the captions; from then on a changed
 * input passes the filter in InputChanged and reaches Recalculate, which collects the texts, runs
 * the engine and shows marks and results. The row arrays share their index with the description's
 * inputs and results, and the methods here rely on that. The constructor makes no controls, so
 * Build has to come before anything that touches a row.
 */
#include "pages/CalcPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <vector>

#include "Controls.h"
#include "Look.h"
#include "form1/CalculatorTexts.h"
#include "pages/PageHost.h"

namespace pages {
namespace {

// The engine's texts come from literals; the row factory takes C strings.
struct RowNames {
  std::string label, labelKey, field, defaultText, hintKey, unitBox, unitLabel, unitLabelKey;
};

// The pointers placed in the spec belong to n, so n must live until the row is made. Empty names
// become null, but an input's default text stays an empty string when there is none; null there
// goes with a result row.
pagerows::RowSpec FactoryRow(const RowNames& n, pagerows::UnitList units, bool input)
{
  auto c = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
  return {c(n.label),       c(n.labelKey), c(n.field), input ? n.defaultText.c_str() : nullptr,
          c(n.hintKey),     c(n.unitBox),  units,      c(n.unitLabel),
          c(n.unitLabelKey)};
}

std::string Str(std::string_view text)
{
  return std::string(text);
}

}  // namespace

QString RowText(std::string_view germanKey, int language)
{
  // A string view need not end in a zero byte, so it is copied before its pointer is passed on.
  return calctext::Text(Str(germanKey).c_str(), language);
}

// The rows are left to Build because the hooks are virtual: called from here, they would not reach
// the subclass.
CalcPage::CalcPage(calc::PageId id, PageHost& owner, QWidget* parent)
    : QWidget(parent), host(owner), layout(LayoutOf(id)), m_id(id)
{
  setObjectName(QString::fromLatin1(Description().tab.data(), qsizetype(Description().tab.size())));
}

int CalcPage::Language() const
{
  return host.Language();
}

void CalcPage::Build()
{
  const calc::PageDescription& page = Description();
  m_inputBox = pagerows::GroupBox(this, Str(page.inputBox).c_str(), layout.inputBox);
  BuildBeforeInputRows();
  for (std::size_t i = 0; i < page.inputs.size(); ++i) {
    const calc::InputRow& row = page.inputs[i];
    const RowNames names{Str(row.label),   Str(row.labelKey), Str(row.field),     Str(row.defaultText),
                         Str(row.hintKey), Str(row.unitBox),  Str(row.unitLabel), Str(row.unitLabelKey)};
    m_inputs[i] =
        pagerows::AddRow(m_inputBox, layout.inputGrid, int(i), FactoryRow(names, calc::UnitsOf(row.quantity), true));
  }
  // Has to precede KeepReadingOrder and ConnectRows, which ask for the size choice that a subclass
  // can create in this hook.
  BuildAfterInputRows();
  KeepReadingOrder();

  m_resultBox = pagerows::GroupBox(this, Str(page.resultBox).c_str(), layout.resultBox);
  BuildBeforeResultRows();
  for (std::size_t i = 0; i < page.results.size(); ++i) {
    const calc::ResultRow& row = page.results[i];
    const RowNames names{Str(row.label),   Str(row.labelKey),  Str(row.field),       {}, {},
                         Str(row.unitBox), Str(row.unitLabel), Str(row.unitLabelKey)};
    m_results[i] = pagerows::AddRow(m_resultBox, layout.resultGrid, layout.resultLine[i],
                                    FactoryRow(names, calc::UnitsOf(row.quantity), false));
  }
  BuildAfterResultRows();
  // Connected after the rows are filled, so default texts set while building do not start a
  // calculation through these connections.
  ConnectRows();
  Retranslate();
}

void CalcPage::KeepReadingOrder()
{
  // Tab walks the rows as they read, a size's diameter-or-area choice before
  // its field, whenever the extras were made.
  std::vector<QWidget*> chain;
  const calc::PageDescription& page = Description();
  for (std::size_t i = 0; i < page.inputs.size(); ++i) {
    if (!page.inputs[i].sizeChoiceBox.empty()) chain.push_back(SizeChoiceBox());
    chain.push_back(m_inputs[i].field);
    if (m_inputs[i].unitBox) chain.push_back(m_inputs[i].unitBox);
  }
  // Links neighbours pairwise: a, b, c gives a to b, then b to c. Writing i + 1 on the left keeps
  // an empty chain from wrapping below zero.
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

void CalcPage::ConnectRows()
{
  const calc::PageDescription& page = Description();
  for (std::size_t i = 0; i < page.inputs.size(); ++i) {
    const calc::InputRow& row = page.inputs[i];
    const pagerows::Row& widgets = m_inputs[i];
    // textChanged also fires when the program sets the text, not just on typing; that is why
    // InputChanged has to filter.
    connect(widgets.field, &QLineEdit::textChanged, this, [this] { InputChanged(); });
    if (!widgets.unitBox) continue;
    const QComboBox* choice = row.sizeChoiceBox.empty() ? nullptr : SizeChoiceBox();
    const calc::Quantity quantity = row.quantity;
    host.RegisterUnitBox(widgets.unitBox, {.field = widgets.field,
                                           .convert =
                                               [quantity, choice](std::string_view from, std::string_view to,
                                                                  std::string_view text, std::int32_t decimals) {
                                                 // The choice is read when the conversion runs, so it
                                                 // follows the box's present selection; a row without
                                                 // one passes an empty string.
                                                 const std::string sizeChoice =
                                                     choice ? choice->currentText().toStdString() : std::string();
                                                 return calc::ConvertQuantityText(quantity, sizeChoice, from, to, text,
                                                                                  decimals);
                                               },
                                           .sizeBox = quantity == calc::Quantity::CupSize});
  }
  for (std::size_t i = 0; i < page.results.size(); ++i) {
    const calc::ResultRow& row = page.results[i];
    QComboBox* box = m_results[i].unitBox;
    if (!box) continue;
    // Convert rewrites the number already shown, Recalculate works the result out anew from the
    // inputs, and Linked leaves the reaction to the subclass.
    switch (row.unitChange) {
      case calc::ResultUnitChange::Convert: {
        const calc::Quantity quantity = row.quantity;
        host.RegisterUnitBox(box, {.field = m_results[i].field,
                                   .convert = [quantity](std::string_view from, std::string_view to,
                                                         std::string_view text, std::int32_t decimals) {
                                     return calc::ConvertResultText(quantity, from, to, text, decimals);
                                   }});
        break;
      }
      case calc::ResultUnitChange::Recalculate:
        host.RegisterUnitBox(box, {.after = [this] { Recalculate(); }});
        break;
      case calc::ResultUnitChange::Linked:
        host.RegisterUnitBox(box, {.after = [this, box] { LinkedResultUnitChange(box); }});
        break;
    }
  }
}

void CalcPage::PutSettingsBoxes(std::array<QComboBox*, fenwold::unit_box::Count>& boxes) const
{
  auto put = [&boxes](std::int32_t slot, QComboBox* box) {
    // Tested before the assertion, since a row without a slot may well have no box. Slots this
    // page does not use keep their content, so several pages can fill one array.
    if (slot == calc::kNoSlot) return;
    Q_ASSERT(box);
    boxes.at(static_cast<std::size_t>(slot)) = box;
  };
  const calc::PageDescription& page = Description();
  for (std::size_t i = 0; i < page.inputs.size(); ++i) {
    put(page.inputs[i].settingsSlot, m_inputs[i].unitBox);
    put(page.inputs[i].sizeChoiceSlot, SizeChoiceBox());
  }
  for (std::size_t i = 0; i < page.results.size(); ++i) put(page.results[i].settingsSlot, m_results[i].unitBox);
}

void CalcPage::Retranslate()
{
  const int language = Language();
  m_inputBox->setTitle(calctext::Text("EINGABEBEREICH", language));
  m_resultBox->setTitle(calctext::Text("ERGEBNISBEREICH", language));
  const calc::PageDescription& page = Description();
  for (std::size_t i = 0; i < page.inputs.size(); ++i) {
    const calc::InputRow& row = page.inputs[i];
    // An empty key means there is nothing to translate, and the label keeps the text it has.
    if (!row.labelKey.empty()) m_inputs[i].label->setText(RowText(row.labelKey, language));
    if (!row.hintKey.empty()) m_inputs[i].field->setToolTip(RowText(row.hintKey, language));
    if (m_inputs[i].unitLabel) m_inputs[i].unitLabel->setText(RowText(row.unitLabelKey, language));
  }
  for (std::size_t i = 0; i < page.results.size(); ++i) {
    const calc::ResultRow& row = page.results[i];
    if (!row.labelKey.empty()) m_results[i].label->setText(RowText(row.labelKey, language));
    if (m_results[i].unitLabel) m_results[i].unitLabel->setText(RowText(row.unitLabelKey, language));
  }
  RetranslateExtras();
  // Comes last because the fit depends on the texts just set, the subclass's extras included.
  ui::CondenseToFit(this);
}

// A change that is filtered out is dropped, not queued: whoever set the flag has to see to a later
// Recalculate. With Always, neither flag is asked.
void CalcPage::InputChanged()
{
  if (layout.recalc != RecalcRule::Always && host.ReadingSettings()) return;
  if (layout.recalc == RecalcRule::UnlessReadingSettingsOrSwitchingSize && host.SwitchingCupSize()) return;
  Recalculate();
}

void CalcPage::Recalculate()
{
  const calc::PageDescription& page = Description();
  calc::PageTexts texts;
  for (std::size_t i = 0; i < page.inputs.size(); ++i) {
    texts.inputText[i] = pagerows::Text(m_inputs[i].field);
    if (m_inputs[i].unitBox) texts.inputUnit[i] = pagerows::Text(m_inputs[i].unitBox);
  }
  for (std::size_t i = 0; i < page.results.size(); ++i)
    if (m_results[i].unitBox) texts.resultUnit[i] = pagerows::Text(m_results[i].unitBox);
  // Runs after the rows are collected, so a subclass can add to their texts or replace them.
  PrepareTexts(texts);

  const calc::PageOutcome outcome = calc::RunPage(m_id, texts, host.Decimals());
  // A stopped run leaves the earlier marks and results on show.
  if (outcome.stopped) return;
  ShowOutcome(outcome);
  ShowMarks(outcome.valid);
  // Result fields are not tied to InputChanged, so writing them cannot start another run.
  for (std::size_t i = 0; i < page.results.size(); ++i) pagerows::ShowResult(m_results[i].field, outcome.results[i]);
}

void CalcPage::ShowMarks(const std::array<bool, calc::kMaxInputs>& valid)
{
  for (std::size_t i = 0; i < Description().inputs.size(); ++i) pagerows::MarkInput(m_inputs[i].field, valid[i]);
}

void CalcPage::MarkInputs(const std::string& code)
{
  const auto rows = Description().inputs;
  if (code.size() != rows.size()) return;
  std::array<bool, calc::kMaxInputs> valid{};
  // The code follows the calculation's order, not the rows' order. With "01" and positions 1 and
  // 0, the first row reads '1' and is marked invalid, the second reads '0' and is valid. Positions
  // must lie below the row count, which the length check makes the code's length too.
  for (std::size_t i = 0; i < rows.size(); ++i) valid[i] = code[std::size_t(rows[i].validityPosition)] == '0';
  ShowMarks(valid);
}

}  // namespace pages
