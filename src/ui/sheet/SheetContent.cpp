/*
 * Builds the sheet's data from the live widgets, so it carries the texts the user sees rather than
 * recalculated values. ShownSheet() picks the converter or the calculator page, fills the common
 * header texts and collects sections. Inputs() and Results() follow the page description by index
 * and turn widget rows into sheet rows through RowOf(). Results() also uses widget positions to
 * place headings and drawings, so moving controls on a page can change the sheet.
 */
#include "sheet/SheetContent.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <algorithm>
#include <map>
#include <vector>

#include "Controls.h"
#include "Pictures.h"
#include "converter/ConverterPage.h"
#include "form1/CalculatorTexts.h"
#include "form1/InfoPage.h"
#include "pages/CalcPage.h"

namespace sheetui {
namespace {

namespace sheet = fenwold::sheet;
namespace calc = fenwold::calc;

// Pictures that are controls, not drawings of the calculation.
bool IsControlPicture(const QString& name)
{
  return name == QLatin1String("grip") || name == QLatin1String("info");
}

std::string Utf8(const QString& text)
{
  return text.toStdString();
}

std::string Caption(const QGroupBox* box)
{
  return Utf8(box->title().trimmed());
}

// The text beside a field: its unit box's entry or its fixed unit label.
std::string UnitText(const pagerows::Row& row)
{
  // A unit box takes precedence over a fixed label; a row with neither gets an empty unit.
  if (row.unitBox) return Utf8(row.unitBox->currentText());
  if (row.unitLabel) return Utf8(row.unitLabel->text());
  return {};
}

using sheet::TextRow;

sheet::Row RowOf(sheet::RowKind kind, const pagerows::Row& row)
{
  // The field's colour is the sole sign of invalid input here, so the page must have coloured its
  // fields before the sheet is read. Result rows are not checked.
  const bool invalid = kind == sheet::RowKind::Input && ui::FieldColor(row.field) == ui::kInvalidColor;
  // An input's hint says what it allows.
  return sheet::FieldRow(kind, Utf8(row.label->text()), Utf8(row.field->text()), UnitText(row), invalid, {},
                         invalid ? Utf8(row.field->toolTip()) : std::string());
}

// The middle of a row on the page, from its label to its field.
int RowMiddle(const pagerows::Row& row)
{
  // Both geometries are relative to their parent, so label and field must share one for the union
  // to mean anything. A label spanning 10 to 29 and a field spanning 8 to 31 unite to 8 to 31,
  // with the middle at 19.
  return row.label->geometry().united(row.field->geometry()).center().y();
}

sheet::Section Inputs(const pages::CalcPage& page)
{
  sheet::Section section{Caption(page.InputBox()), {}};
  // A choice the inputs are read under (the hose distribution's direction)
  // stands above them.
  for (const QRadioButton* choice : page.InputBox()->findChildren<QRadioButton*>())
    if (choice->isChecked()) section.rows.push_back(sheet::HeadingRow(Utf8(choice->text())));
  const auto rows = page.Description().inputs;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The index ties the description to the widgets: rows[i] and page.Input(i) must describe the
    // same row.
    sheet::Row row = RowOf(sheet::RowKind::Input, page.Input(i));
    // A cup size names its choice: a diameter ("Ø") or an area.
    if (!rows[i].sizeChoiceBox.empty())
      if (const QComboBox* choice = page.SizeChoiceBox()) row.label += " " + Utf8(choice->currentText());
    section.rows.push_back(row);
  }
  return section;
}

// The results in the order of the description; a heading of the result box
// stands before the first result below it, a drawing goes with the result
// nearest to it.
sheet::Section Results(const pages::CalcPage& page)
{
  sheet::Section section{Caption(page.ResultBox()), {}};
  const std::size_t count = page.Description().results.size();
  // Row captions and units are labels in the same box; they are collected so that the scan below
  // does not take them for headings.
  std::vector<const QWidget*> rowParts;
  for (std::size_t i = 0; i < count; ++i)
    for (const QWidget* part :
         {static_cast<const QWidget*>(page.Result(i).label), static_cast<const QWidget*>(page.Result(i).unitLabel)})
      if (part) rowParts.push_back(part);

  // The map sorts headings from top to bottom whatever order the children come in. Of two headings
  // at the same height, the later one found replaces the first.
  std::map<int, QString> headings;  // by top
  std::vector<std::string> pictures(count);
  for (const TLabel* label : page.ResultBox()->findChildren<TLabel*>(Qt::FindDirectChildrenOnly)) {
    // isHidden() looks at the label's own state, so a label switched off for this calculation is
    // dropped without regard to whether its parents are on screen.
    if (label->isHidden() || std::find(rowParts.begin(), rowParts.end(), label) != rowParts.end()) continue;
    const QString picture = ui::PictureName(label);
    if (!picture.isEmpty()) {
      if (IsControlPicture(picture)) continue;
      const int middle = label->geometry().center().y();
      // The comparison is strict, so a tie stays with the earlier result: with row middles at 20
      // and 60, a drawing at 40 goes to the first.
      std::size_t nearest = 0;
      for (std::size_t i = 1; i < count; ++i)
        if (std::abs(RowMiddle(page.Result(i)) - middle) < std::abs(RowMiddle(page.Result(nearest)) - middle))
          nearest = i;
      // A result holds one drawing; a further one nearest to the same result is dropped.
      if (pictures[nearest].empty()) pictures[nearest] = Utf8(picture);
    } else if (!label->text().trimmed().isEmpty()) {
      headings[label->y()] = label->text();
    }
  }

  for (std::size_t i = 0; i < count; ++i) {
    const int top = page.Result(i).label->y();
    // Each heading is erased once placed, so it appears a single time. With headings at 10 and 80
    // and results at 30 and 100, the first result takes the heading at 10 and stops at 80, which
    // then precedes the second. A heading below all results is left out.
    for (auto heading = headings.begin(); heading != headings.end();) {
      if (heading->first > top) break;
      section.rows.push_back(sheet::HeadingRow(Utf8(heading->second)));
      heading = headings.erase(heading);
    }
    sheet::Row row = RowOf(sheet::RowKind::Result, page.Result(i));
    row.picture = pictures[i];
    section.rows.push_back(row);
  }
  return section;
}

sheet::Section UnitSystem(const SheetHost& host)
{
  if (const QRadioButton* button = host.CheckedUnitSystem())
    return {{}, {TextRow(Utf8(calctext::Text("Einheitensystem:", host.Language())), Utf8(button->text()))}};
  // An empty section tells ShownSheet() to leave the unit system out.
  return {};
}

sheet::Section Converter(const ConverterPage& form, int language)
{
  const auto text = [language](const char* key) { return Utf8(calctext::Text(key, language)); };
  // The title stays empty, so the painter draws no section heading or rule under the sheet's own
  // title.
  sheet::Section section;
  const auto value = [](std::string label, const QLineEdit* field, const TLabel* unit) {
    return sheet::FieldRow(sheet::RowKind::Input, std::move(label), Utf8(field->text()), Utf8(unit->text()));
  };
  section.rows = {
      TextRow(Utf8(form.Lab_Einheit->text()), Utf8(form.CB_Einheiten->currentText())),
      TextRow(text("Startgröße"), Utf8(form.CB_Start->currentText())),
      value(text("Startwert"), form.Ed_Startwert, form.Lab_StartUnit),
      TextRow(text("Zielgröße"), Utf8(form.CB_Ziel->currentText())),
      value(text("Zielwert"), form.Ed_Zielwert, form.Lab_ZielUnit),
  };
  // The pressure of standard litres, while a unit needs it.
  if (!form.Pan_EinhDruck->isHidden())
    section.rows.push_back(value(text("Druck P(abs.)"), form.Ed_EinhDruck, form.Lab_EinhBar));
  return section;
}

}  // namespace

QString ProgramName()
{
  return QStringLiteral("Fenwold Calculator " FENWOLD_VERSION);
}

sheet::Stamp StampOf(const QDateTime& moment)
{
  const QDate date = moment.date();
  const QTime time = moment.time();
  // Seconds are dropped; the stamp is exact to the minute.
  return {date.year(), date.month(), date.day(), time.hour(), time.minute()};
}

QString DefaultFileName(const sheet::Sheet& sheet, const QDateTime& now)
{
  return QString::fromStdString(sheet::FileName(sheet.title, StampOf(now)));
}

std::optional<sheet::Sheet> ShownSheet(SheetHost& host, const QDateTime& now)
{
  const QWidget* shown = host.Tools().currentWidget();
  if (shown != &host.ConverterTool() && shown != &host.CalculatorTool()) return std::nullopt;
  // Must precede ShownCalcPage(), as the page asked for may be one that is built late. This is
  // also why the host is not const.
  host.EnsureLatePages();
  const int language = host.Language();

  sheet::Sheet out;
  out.program = Utf8(ProgramName());
  out.stamp = sheet::StampText(StampOf(now), language);
  out.invalidMark = Utf8(calctext::Text("ungültig", language));
  out.disclaimer = Utf8(InfoPage::DisclaimerText(language));
  if (shown == &host.ConverterTool()) {
    out.title = Utf8(calctext::Text("Einheitenrechner", language));
    out.sections = {Converter(host.Converter(), language)};
  } else {
    const pages::CalcPage& page = host.ShownCalcPage();
    out.title = Utf8(calctext::CalcTypeName(int(page.Id()), language));
    out.sections = {Inputs(page), Results(page)};
    if (sheet::Section units = UnitSystem(host); !units.rows.empty()) out.sections.push_back(units);
  }
  return out;
}

}  // namespace sheetui
