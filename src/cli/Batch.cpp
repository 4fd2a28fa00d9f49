#include "Batch.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "Csv.h"
#include "Names.h"
#include "converter/UnitConversion.h"
#include "numbers/NumberRules.h"

namespace fenwold::cli {

namespace {

constexpr std::string_view kValidColumn = "valid";

struct Column {
  std::string name;
  std::string unit;  // from the brackets, or empty
};

Column SplitHeader(const std::string& cell)
{
  const std::string text = Trim(cell);
  const std::size_t open = text.find('[');
  if (open == std::string::npos || text.back() != ']') return {text, ""};
  return {Trim(text.substr(0, open)), text.substr(open + 1, text.size() - open - 2)};
}

bool IsBlank(std::string_view text)
{
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

constexpr std::size_t kMaxCached = 1024;
constexpr std::size_t kAppended = std::string::npos;

// Reads the header; a missing or broken one is a UsageError.
std::vector<std::string> ReadHeader(CsvReader& reader)
{
  std::vector<std::string> header;
  CsvReader::Status status;
  while ((status = reader.Next(header)) == CsvReader::Status::Record && header.empty()) {
  }
  if (status != CsvReader::Status::Record) throw UsageError(Msg::NoHeader, {});
  return header;
}

// Where the values a run adds to a row go: per value (the results, then
// "valid") the header's column that names it, or kAppended for a column
// added after the last one.
struct Outputs {
  std::vector<std::size_t> column;
  std::vector<std::string> values;  // the values of the current row

  // The output header: the columns that name an output get its title, the
  // others are appended.
  void Head(std::vector<std::string>& header, const std::vector<std::string>& titles) const
  {
    for (std::size_t k = 0; k < column.size(); ++k)
      if (column[k] == kAppended)
        header.push_back(titles[k]);
      else
        header[column[k]] = titles[k];
  }
  void Place(std::vector<std::string>& fields)
  {
    for (std::size_t k = 0; k < column.size(); ++k)
      if (column[k] == kAppended)
        fields.push_back(std::move(values[k]));
      else
        fields[column[k]] = std::move(values[k]);
  }
};

// No lane: every row goes through `run`.
struct NoLane {};

// Runs every data row through `run`, which fills outputs.values for the row
// and says whether it is valid, or throws a UsageError for a bad row. A bad
// row is reported with its line number and written back with empty results.
// A `lane` may take the usual rows first: given a plain line's fields (as
// views) and the line, it writes the row itself and says whether it is valid,
// or throws as `run` does, and the row is then reported as bad.
template <typename Run, typename Lane = NoLane>
int EachRow(CsvReader& reader, CsvWriter& writer, std::size_t width, Outputs& outputs, int language, std::ostream& err,
            Run run, Lane lane = {})
{
  bool allValid = true;
  std::vector<std::string> fields;
  std::vector<std::string> extra;
  std::vector<std::string_view> plain;
  std::string_view line;
  outputs.values.resize(outputs.column.size());
  for (CsvReader::Status status;;) {
    // Rows that came through a pipe are answered before waiting for more.
    if (reader.WouldWait()) writer.Flush();
    std::string problem;
    if constexpr (!std::is_same_v<Lane, NoLane>) {
      if (reader.NextPlainLine(plain, line)) {
        if (plain.size() == width) {
          try {
            allValid = lane(plain, line) && allValid;
            continue;
          } catch (const UsageError& e) {
            problem = e.In(language);
          }
        }
        fields.assign(plain.begin(), plain.end());
        status = CsvReader::Status::Record;
      } else if ((status = reader.Next(fields)) == CsvReader::Status::End) {
        break;
      }
    } else {
      if ((status = reader.Next(fields)) == CsvReader::Status::End) break;
    }
    if (problem.empty()) {
      if (status == CsvReader::Status::Record && fields.empty()) continue;  // a blank line
      if (status == CsvReader::Status::Bad && reader.tooLong()) {
        // What was kept of it is not the record: it is left out.
        allValid = false;
        err << Text(Msg::AtLine, language,
                    {std::to_string(reader.line()),
                     Text(Msg::RecordTooLong, language, {std::to_string(CsvReader::kMaxRecordBytes)})})
            << '\n';
        continue;
      }
      if (status == CsvReader::Status::Bad) {
        problem = Text(reader.error(), language, {std::to_string(CsvReader::kMaxRecordBytes)});
      } else if (fields.size() != width) {
        problem = Text(Msg::FieldCount, language, {std::to_string(width), std::to_string(fields.size())});
      } else {
        try {
          allValid = run(fields) && allValid;
          outputs.Place(fields);
          writer.Write(fields);
          continue;
        } catch (const UsageError& e) {
          problem = e.In(language);
        }
      }
    }
    allValid = false;
    err << Text(Msg::AtLine, language, {std::to_string(reader.line()), problem}) << '\n';
    // The added columns stand where the header names them: a short row is
    // filled up, the cells of a long one beyond the header follow the last
    // column, under no name.
    extra.assign(std::make_move_iterator(fields.begin() + static_cast<std::ptrdiff_t>(std::min(width, fields.size()))),
                 std::make_move_iterator(fields.end()));
    fields.resize(width);
    for (std::string& value : outputs.values) value.clear();
    outputs.values.back() = "false";
    outputs.Place(fields);
    fields.insert(fields.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
    writer.Write(fields);
  }
  return allValid ? kExitValid : kExitInvalid;
}

// Converts the rows of a batch. Rows mostly repeat a few unit pairs and
// pressures: each is resolved once, and a row like the one before it needs
// no lookup at all.
class RowConverter {
 public:
  explicit RowConverter(const ConvertOptions& options)
      : options_(options), defaultPressure_(PressureFieldText(options.pressure))
  {
  }

  // The row's value converted into text (a text and no more: a batch writes
  // no tooltip); whether it is a number. Blank pressure and category cells
  // take the options'. An unknown unit, category or pressure throws.
  bool Convert(std::string_view value, std::string_view from, std::string_view to, std::string_view pressureCell,
               std::string_view categoryCell, std::string& text)
  {
    const std::string* pressure = &defaultPressure_;
    if (!IsBlank(pressureCell)) {
      auto it = pressures_.find(pressureCell);
      if (it == pressures_.end()) {
        if (pressures_.size() >= kMaxCached) pressures_.clear();
        it = pressures_.emplace(std::string(pressureCell), PressureFieldText(pressureCell)).first;
      }
      pressure = &it->second;
    }
    int category = options_.category;
    if (!IsBlank(categoryCell)) {
      if (categoryCell != lastCategoryText_ || lastCategory_ == 0) {
        lastCategory_ = CategoryByName(categoryCell);
        lastCategoryText_ = categoryCell;
      }
      if (lastCategory_ == 0) throw UsageError(Msg::UnknownCategory, {std::string(categoryCell)});
      category = lastCategory_;
    }
    const bool sameAsLast = last_ != selections_.end() && std::get<0>(last_->first) == from &&
                            std::get<1>(last_->first) == to && std::get<2>(last_->first) == category;
    if (!sameAsLast) {
      auto key = std::tuple{std::string(from), std::string(to), category};
      last_ = selections_.find(key);
      if (last_ == selections_.end()) {
        if (selections_.size() >= kMaxCached) selections_.clear();
        const ConversionWay way = StartToTargetWay(Selection(ResolveUnits(from, to, category)));
        last_ = selections_.emplace(std::move(key), way).first;
      }
    }
    ConvertStartText(value, last_->second, *pressure, options_.decimals, text);
    return IsValidResult(value, text);
  }

 private:
  const ConvertOptions& options_;
  const std::string defaultPressure_;
  std::map<std::tuple<std::string, std::string, int>, ConversionWay> selections_;
  decltype(selections_)::iterator last_ = selections_.end();
  std::map<std::string, std::string, std::less<>> pressures_;
  std::string lastCategoryText_;
  int lastCategory_ = 0;
};

}  // namespace

int BatchCalculation(const calc::PageDescription& page, const std::vector<std::string>& resultUnits,
                     const CalcOptions& options, std::istream& in, std::ostream& out, std::ostream& err)
{
  SetSystemDecimalSeparator(options.decimalComma ? "," : ".");
  CalcRequest base(page);
  for (const std::string& choice : resultUnits) base.Assign(choice);

  // Each column names an input, a result (whose unit in brackets holds for
  // the whole batch, as RESULT=UNIT does) or "valid".
  CsvReader reader(in);
  std::vector<std::string> header = ReadHeader(reader);
  std::vector<std::size_t> inputOf;  // input row of each column, or kAppended
  std::vector<std::string> unitOf;
  Outputs outputs;
  outputs.column.assign(page.results.size() + 1, kAppended);
  std::vector<bool> seen(page.inputs.size());
  std::vector<std::string> names;
  for (const calc::InputRow& row : page.inputs) names.emplace_back(row.name);
  for (const calc::ResultRow& row : page.results) names.emplace_back(row.name);
  names.emplace_back(kValidColumn);
  for (std::size_t col = 0; col < header.size(); ++col) {
    const Column column = SplitHeader(header[col]);
    const auto named = std::find(names.begin(), names.end(), column.name);
    if (named == names.end())
      throw UsageError(Msg::UnknownColumnFor, {column.name, std::string(page.name)}, Closest(column.name, names));
    const std::size_t index = static_cast<std::size_t>(named - names.begin());
    if (index < page.inputs.size() ? seen[index] : outputs.column[index - page.inputs.size()] != kAppended)
      throw UsageError(Msg::ColumnTwice, {column.name});
    inputOf.push_back(index < page.inputs.size() ? index : kAppended);
    unitOf.emplace_back();
    if (index >= page.inputs.size()) {
      const std::size_t output = index - page.inputs.size();
      outputs.column[output] = col;
      if (output < page.results.size() && !column.unit.empty()) base.SetResultUnit(output, column.unit);
      continue;
    }
    seen[index] = true;
    if (!column.unit.empty()) {
      CalcRequest probe(page);
      probe.SetInput(index, "0", column.unit);  // throws for a unit the input does not offer
      unitOf.back() = probe.texts().inputUnit[index].empty() ? column.unit : probe.texts().inputUnit[index];
    }
  }
  for (std::size_t row = 0; row < page.inputs.size(); ++row)
    if (!seen[row]) throw UsageError(Msg::MissingColumn, {std::string(page.inputs[row].name)});
  base.Finish();
  base.texts().direction = options.direction;

  std::vector<std::string> titles;
  for (std::size_t i = 0; i < page.results.size(); ++i) {
    const std::string unit = ResultUnit(page, base.texts(), i);
    titles.push_back(std::string(page.results[i].name) + (unit.empty() ? "" : "[" + unit + "]"));
  }
  titles.emplace_back(kValidColumn);
  const std::size_t width = header.size();
  outputs.Head(header, titles);
  CsvWriter writer(out);
  writer.Write(header);

  return EachRow(reader, writer, width, outputs, options.language, err, [&](std::vector<std::string>& fields) {
    CalcRequest request = base;
    for (std::size_t col = 0; col < width; ++col)
      if (inputOf[col] != kAppended) request.SetInput(inputOf[col], fields[col], unitOf[col]);
    const calc::PageOutcome outcome = calc::RunPage(page.id, request.texts(), options.decimals);
    for (std::size_t i = 0; i < page.results.size(); ++i)
      outputs.values[i] = outcome.stopped ? std::string() : outcome.results[i].text;
    const bool valid = AllValid(page, outcome);
    outputs.values.back() = valid ? "true" : "false";
    if (!valid)
      for (const std::string& problem : Problems(page, request.texts(), outcome, options.language))
        err << Text(Msg::AtLine, options.language, {std::to_string(reader.line()), problem}) << '\n';
    return valid;
  });
}

int BatchConversion(const ConvertOptions& options, std::istream& in, std::ostream& out, std::ostream& err)
{
  CsvReader reader(in);
  std::vector<std::string> header = ReadHeader(reader);
  // The inputs, then the two columns a run fills: given in the header, they
  // are filled where they stand.
  const std::vector<std::string> known{
      "value", "from", "to", "pressure", "category", "text", std::string(kValidColumn)};
  constexpr std::size_t kInputColumns = 5;
  std::vector<std::size_t> columnOf(known.size(), kAppended);
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string name = Trim(header[i]);
    const auto it = std::find(known.begin(), known.end(), name);
    if (it == known.end()) throw UsageError(Msg::UnknownColumn, {name}, Closest(name, known));
    std::size_t& column = columnOf[static_cast<std::size_t>(it - known.begin())];
    if (column != kAppended) throw UsageError(Msg::ColumnTwice, {name});
    column = i;
  }
  for (std::size_t k = 0; k < 3; ++k)
    if (columnOf[k] == kAppended) throw UsageError(Msg::MissingColumn, {known[k]});
  const std::size_t valueColumn = columnOf[0], fromColumn = columnOf[1], toColumn = columnOf[2];
  const std::size_t pressureColumn = columnOf[3], categoryColumn = columnOf[4];

  Outputs outputs;
  outputs.column.assign(columnOf.begin() + kInputColumns, columnOf.end());
  const std::size_t width = header.size();
  outputs.Head(header, {known.begin() + kInputColumns, known.end()});
  CsvWriter writer(out);
  writer.Write(header);

  SetSystemDecimalSeparator(options.decimalComma ? "," : ".");
  RowConverter converter(options);
  auto cell = [](const auto& row, std::size_t column) {
    return column == kAppended ? std::string_view() : std::string_view(row[column]);
  };
  // An invalid row is told with its line number.
  auto report = [&](std::string_view value, std::string_view text, std::string_view from, std::string_view to) {
    err << Text(Msg::AtLine, options.language,
                {std::to_string(reader.line()), ResultProblem(value, text, from, to, options.language)})
        << '\n';
  };
  auto run = [&](std::vector<std::string>& fields) {
    const bool valid = converter.Convert(fields[valueColumn], fields[fromColumn], fields[toColumn],
                                         cell(fields, pressureColumn), cell(fields, categoryColumn), outputs.values[0]);
    outputs.values[1] = valid ? "true" : "false";
    if (!valid) report(fields[valueColumn], outputs.values[0], fields[fromColumn], fields[toColumn]);
    return valid;
  };
  // Where "text" and "valid" are appended, a plain line is written back as
  // it came, its two results after it.
  if (outputs.column[0] != kAppended || outputs.column[1] != kAppended)
    return EachRow(reader, writer, width, outputs, options.language, err, run);
  std::string text;
  auto lane = [&](const std::vector<std::string_view>& row, std::string_view line) {
    const bool valid = converter.Convert(row[valueColumn], row[fromColumn], row[toColumn], cell(row, pressureColumn),
                                         cell(row, categoryColumn), text);
    if (!valid) report(row[valueColumn], text, row[fromColumn], row[toColumn]);
    writer.WritePlainLineAnd(line, {text, valid ? std::string_view("true") : std::string_view("false")});
    return valid;
  };
  return EachRow(reader, writer, width, outputs, options.language, err, run, lane);
}

}  // namespace fenwold::cli
