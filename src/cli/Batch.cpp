#include "Batch.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "Csv.h"
#include "Names.h"
#include "numbers/NumberRules.h"

namespace fenwold::cli {

namespace {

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

constexpr std::size_t kMaxCached = 1024;

bool IsBlankRecord(const std::vector<std::string>& fields)
{
  return fields.size() == 1 && fields[0].empty();
}

// Reads the header; a missing or broken one is a UsageError.
std::vector<std::string> ReadHeader(CsvReader& reader)
{
  std::vector<std::string> header;
  std::string error;
  if (reader.Next(header, error) != CsvReader::Status::Record) throw UsageError("the CSV has no header line");
  return header;
}

// Runs every data row through `run`, which appends the row's result cells and
// says whether the row is valid, or throws a UsageError for a bad row. A bad
// row is reported with its line number and written back with empty results.
template <typename Run>
int EachRow(CsvReader& reader, std::size_t width, std::size_t extra, std::ostream& out, std::ostream& err, Run run)
{
  bool allValid = true;
  std::vector<std::string> fields;
  std::string error;
  for (CsvReader::Status status; (status = reader.Next(fields, error)) != CsvReader::Status::End;) {
    if (status == CsvReader::Status::Record && IsBlankRecord(fields)) continue;
    const std::size_t read = fields.size();
    std::string problem = error;
    if (problem.empty() && read != width)
      problem = "expected " + std::to_string(width) + " fields, found " + std::to_string(read);
    if (problem.empty()) {
      try {
        allValid = run(fields) && allValid;
        WriteCsvRecord(out, fields);
        continue;
      } catch (const UsageError& e) {
        problem = e.what();
      }
    }
    allValid = false;
    err << "line " << reader.line() << ": " << problem << '\n';
    fields.resize(read);
    fields.insert(fields.end(), extra - 1, "");
    fields.emplace_back("false");
    WriteCsvRecord(out, fields);
  }
  return allValid ? kExitValid : kExitInvalid;
}

}  // namespace

int BatchCalculation(const calc::PageDescription& page, const std::vector<std::string>& resultUnits,
                     const CalcOptions& options, std::istream& in, std::ostream& out, std::ostream& err)
{
  SetSystemDecimalSeparator(options.decimalComma ? "," : ".");
  CalcRequest base(page);
  for (const std::string& choice : resultUnits) base.Assign(choice);
  base.Finish();
  base.texts().direction = options.direction;

  CsvReader reader(in);
  std::vector<std::string> header = ReadHeader(reader);
  std::vector<std::size_t> inputOf;  // input row of each column
  std::vector<std::string> unitOf;
  std::vector<bool> seen(page.inputs.size());
  std::vector<std::string> names;
  for (const calc::InputRow& row : page.inputs) names.emplace_back(row.name);
  for (const std::string& cell : header) {
    const Column column = SplitHeader(cell);
    std::size_t row = 0;
    while (row < page.inputs.size() && page.inputs[row].name != column.name) ++row;
    if (row == page.inputs.size())
      throw UsageError("unknown column '" + column.name + "' for " + std::string(page.name) +
                       DidYouMean(column.name, names));
    if (seen[row]) throw UsageError("column '" + column.name + "' given twice");
    seen[row] = true;
    if (!column.unit.empty()) {
      CalcRequest probe(page);
      probe.SetInput(row, "0", column.unit);  // throws for a unit the input does not offer
      unitOf.push_back(probe.texts().inputUnit[row].empty() ? column.unit : probe.texts().inputUnit[row]);
    } else {
      unitOf.emplace_back();
    }
    inputOf.push_back(row);
  }
  for (std::size_t row = 0; row < page.inputs.size(); ++row)
    if (!seen[row]) throw UsageError("the CSV has no column '" + std::string(page.inputs[row].name) + "'");

  for (std::size_t i = 0; i < page.results.size(); ++i) {
    const std::string unit = ResultUnit(page, base.texts(), i);
    header.push_back(std::string(page.results[i].name) + (unit.empty() ? "" : "[" + unit + "]"));
  }
  header.emplace_back("valid");
  WriteCsvRecord(out, header);

  const std::size_t width = inputOf.size();
  return EachRow(reader, width, page.results.size() + 1, out, err, [&](std::vector<std::string>& fields) {
    CalcRequest request = base;
    for (std::size_t col = 0; col < width; ++col) request.SetInput(inputOf[col], fields[col], unitOf[col]);
    const calc::PageOutcome outcome = calc::RunPage(page.id, request.texts(), options.decimals);
    for (std::size_t i = 0; i < page.results.size(); ++i)
      fields.push_back(outcome.stopped ? std::string() : outcome.results[i].text);
    const bool valid = AllValid(page, outcome);
    fields.emplace_back(valid ? "true" : "false");
    return valid;
  });
}

int BatchConversion(const ConvertOptions& options, std::istream& in, std::ostream& out, std::ostream& err)
{
  CsvReader reader(in);
  std::vector<std::string> header = ReadHeader(reader);
  const std::vector<std::string> known{"value", "from", "to", "pressure", "category"};
  std::map<std::string, std::size_t> columnOf;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string name = Trim(header[i]);
    if (std::find(known.begin(), known.end(), name) == known.end())
      throw UsageError("unknown column '" + name + "'" + DidYouMean(name, known));
    if (!columnOf.emplace(name, i).second) throw UsageError("column '" + name + "' given twice");
  }
  for (const char* required : {"value", "from", "to"})
    if (!columnOf.contains(required)) throw UsageError(std::string("the CSV has no column '") + required + "'");
  header.emplace_back("text");
  header.emplace_back("valid");
  WriteCsvRecord(out, header);

  auto column = [&columnOf](const char* name) {
    const auto it = columnOf.find(name);
    return it == columnOf.end() ? std::string::npos : it->second;
  };
  const std::size_t valueColumn = column("value"), fromColumn = column("from"), toColumn = column("to");
  const std::size_t pressureColumn = column("pressure"), categoryColumn = column("category");

  SetSystemDecimalSeparator(options.decimalComma ? "," : ".");
  const std::string defaultPressure = PressureFieldText(options.pressure);
  // Rows mostly repeat a few unit pairs and pressures: each is resolved once.
  std::map<std::tuple<std::string, std::string, int>, AktCBEintraegeDType> selections;
  auto last = selections.end();
  std::map<std::string, std::string> pressures;
  return EachRow(reader, header.size() - 2, 2, out, err, [&](std::vector<std::string>& fields) {
    const std::string* pressure = &defaultPressure;
    if (pressureColumn != std::string::npos && !Trim(fields[pressureColumn]).empty()) {
      auto it = pressures.find(fields[pressureColumn]);
      if (it == pressures.end()) {
        if (pressures.size() >= kMaxCached) pressures.clear();
        it = pressures.emplace(fields[pressureColumn], PressureFieldText(fields[pressureColumn])).first;
      }
      pressure = &it->second;
    }
    int category = options.category;
    if (categoryColumn != std::string::npos && !Trim(fields[categoryColumn]).empty()) {
      category = CategoryByName(fields[categoryColumn]);
      if (category == 0) throw UsageError("unknown category '" + fields[categoryColumn] + "'");
    }
    const bool sameAsLast = last != selections.end() && std::get<0>(last->first) == fields[fromColumn] &&
                            std::get<1>(last->first) == fields[toColumn] && std::get<2>(last->first) == category;
    if (!sameAsLast) {
      auto key = std::tuple{fields[fromColumn], fields[toColumn], category};
      last = selections.find(key);
      if (last == selections.end()) {
        if (selections.size() >= kMaxCached) selections.clear();
        const AktCBEintraegeDType selection = Selection(ResolveUnits(fields[fromColumn], fields[toColumn], category));
        last = selections.emplace(std::move(key), selection).first;
      }
    }
    ConvertResult result = ConvertWith(fields[valueColumn], last->second, *pressure, options.decimals);
    fields.push_back(std::move(result.text));
    fields.emplace_back(result.valid ? "true" : "false");
    return result.valid;
  });
}

}  // namespace fenwold::cli
