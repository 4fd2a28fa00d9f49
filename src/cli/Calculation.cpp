/*
 * Turns NAME=VALUE texts into the input of one calculation page, runs the page and reports the
 * outcome as plain lines or as JSON. Assign splits each text and passes it to SetInput or
 * SetResultUnit, which accept only units the row offers. Chosen result units are held back until
 * Finish has seen them all, so Finish must come after the last choice and before the texts are
 * used for a run. Unknown names and units throw a UsageError; a value such as "abc" goes through
 * to the calculation, and Problems then words what was wrong with it.
 */
#include "Calculation.h"

#include <nlohmann/json.hpp>

#include "Names.h"
#include "numbers/NumberRules.h"
#include "texts/LanguageUnit.h"

namespace fenwold::cli {

namespace {

// An empty end matches nothing, so a unit with an empty spelling cannot pass for a suffix of every
// text.
bool EndsWith(std::string_view text, std::string_view end, bool anyCase)
{
  if (end.empty() || end.size() > text.size()) return false;
  // The tail is cut by bytes, not characters; the size check above keeps this subtraction from
  // wrapping around.
  const std::string_view tail = text.substr(text.size() - end.size());
  if (!anyCase) return tail == end;
  return Fold(tail) == Fold(end) && tail.size() == end.size();
}

std::string Join(const std::vector<std::string_view>& items)
{
  std::string text;
  for (std::string_view item : items) text += (text.empty() ? "" : ", ") + std::string(item);
  return text;
}

std::vector<std::string> AsStrings(const std::vector<std::string_view>& items)
{
  return {items.begin(), items.end()};
}

// A unit the row does not offer: it has none, or others.
UsageError UnknownUnit(std::string_view name, std::string_view typed, const std::vector<std::string_view>& units)
{
  if (units.empty()) return UsageError(Msg::TakesNoUnit, {std::string(name), std::string(typed)});
  return UsageError(Msg::UnknownUnitFor, {std::string(typed), std::string(name), Join(units)},
                    Closest(typed, AsStrings(units)));
}

// Finish sorts the chosen units with this: anything but these two spellings counts as the other
// unit system, so a further metric unit would have to be added here.
bool IsMetricLengthOrArea(std::string_view unit)
{
  return unit == "mm" || unit == "mm²";
}

}  // namespace

// The name must match exactly; a near miss only feeds the suggestion in the error. The result
// refers to the entry in kPages itself, which lets a CalcRequest keep its address.
const calc::PageDescription& PageByName(std::string_view name)
{
  for (const calc::PageDescription& page : calc::kPages)
    if (page.name == name) return page;
  throw UsageError(Msg::UnknownCalculation, {std::string(name)}, Closest(name, PageNames()));
}

std::vector<std::string> PageNames()
{
  std::vector<std::string> names;
  for (const calc::PageDescription& page : calc::kPages) names.emplace_back(page.name);
  return names;
}

// The quantity's own units come first and the fixed unit last, because SplitValue takes the front
// one when none was typed. The views point into the unit tables, so they stay usable after this
// vector is gone.
std::vector<std::string_view> AcceptedUnits(const calc::InputRow& row)
{
  std::vector<std::string_view> units(calc::UnitsOf(row.quantity).begin(), calc::UnitsOf(row.quantity).end());
  if (row.quantity == calc::Quantity::CupSize) units.insert(units.end(), kAreaUnits.begin(), kAreaUnits.end());
  if (!row.fixedUnit.empty()) units.push_back(row.fixedUnit);
  return units;
}

std::vector<std::string_view> AcceptedUnits(const calc::ResultRow& row)
{
  std::vector<std::string_view> units(calc::UnitsOf(row.quantity).begin(), calc::UnitsOf(row.quantity).end());
  if (!row.fixedUnit.empty()) units.push_back(row.fixedUnit);
  return units;
}

// Returns the table's spelling, not the typed one, so later comparisons can be exact. An empty
// view means no match.
std::string_view MatchUnit(std::string_view typed, const std::vector<std::string_view>& units)
{
  // A full pass for the exact spelling comes first, so a unit that differs from another only by
  // case is not taken for it.
  for (std::string_view unit : units)
    if (typed == unit) return unit;
  for (std::string_view unit : units)
    if (Fold(typed) == Fold(unit)) return unit;
  return {};
}

// Finds the unit at the end of the text and returns the rest as the number, without checking that
// it is one: "100 l/min" gives "100" and "l/min" if the row offers that unit.
ValueAndUnit SplitValue(const calc::InputRow& row, std::string_view text)
{
  const std::vector<std::string_view> units = AcceptedUnits(row);
  std::string_view unit;
  std::size_t suffix = 0;
  for (bool anyCase : {false, true}) {
    for (std::string_view u : units) {
      for (const std::string& spelling : {std::string(u), AsciiSpelling(u)}) {
        // The longest suffix wins: were both "m" and "mm" offered, "5mm" would end with either,
        // and taking "m" would leave "5m" as the number.
        if (spelling.size() > suffix && EndsWith(text, spelling, anyCase)) {
          unit = u;
          suffix = spelling.size();
        }
      }
    }
    // Letter case is ignored only if no unit matched exactly.
    if (suffix > 0) break;
  }
  std::string number(text.substr(0, text.size() - suffix));
  while (!number.empty() && number.back() == ' ') number.pop_back();
  if (suffix == 0) {
    // Whatever follows the last digit or separator is a unit nobody offers.
    const std::size_t end = text.find_last_of("0123456789.,");
    const std::string_view rest = end == std::string_view::npos ? text : text.substr(end + 1);
    // Only a text with a digit is faulted for its ending: "100xyz" leaves "xyz" and throws, while
    // "abc" is passed on whole, to be judged as a number later.
    if (!Trim(rest).empty() && end != std::string_view::npos && text.find_first_of("0123456789") < end + 1) {
      const std::string typed = Trim(rest);
      throw UnknownUnit(row.name, typed, units);
    }
    unit = units.empty() ? std::string_view{} : units.front();
  }
  return {number, std::string(unit)};
}

// Only the page's address is kept, so the page must outlive the request and its copies. Units
// nobody chooses stay as DefaultUnits gives them.
CalcRequest::CalcRequest(const calc::PageDescription& page) : page_(&page), texts_(calc::DefaultUnits(page.id)) {}

// A bad unit throws before anything is stored. A second call for the same row overwrites the
// first; it is Assign that refuses an input given twice.
void CalcRequest::SetInput(std::size_t row, std::string_view value, std::string_view unit)
{
  const calc::InputRow& input = page_->inputs[row];
  ValueAndUnit parsed;
  if (unit.empty()) {
    parsed = SplitValue(input, value);
  } else {
    // With a separate unit the value is not searched for one: "100l/min" stays whole as the number
    // text.
    const std::vector<std::string_view> units = AcceptedUnits(input);
    const std::string_view matched = MatchUnit(unit, units);
    if (matched.empty()) throw UnknownUnit(input.name, unit, units);
    parsed = {std::string(value), std::string(matched)};
  }
  texts_.inputText[row] = parsed.number;
  // A row without a unit box has only its fixed unit, so the typed unit is checked but not stored.
  if (!input.unitBox.empty()) texts_.inputUnit[row] = parsed.unit;
  given_[row] = true;
}

void CalcRequest::SetResultUnit(std::size_t row, std::string_view unit)
{
  const calc::ResultRow& result = page_->results[row];
  const std::vector<std::string_view> units = AcceptedUnits(result);
  const std::string_view matched = MatchUnit(unit, units);
  if (matched.empty()) throw UnknownUnit(result.name, unit, units);
  // Both sides are in the table's spelling, so repeating the same unit is accepted and only a
  // different one throws.
  std::string& chosen = chosenResultUnit_[row];
  if (!chosen.empty() && chosen != matched)
    throw UsageError(Msg::ResultUnitTwice, {std::string(result.name), chosen, std::string(matched)});
  chosen = matched;
}

void CalcRequest::Assign(std::string_view assignment)
{
  // The first "=" divides name and value; any later one belongs to the value. An empty name is
  // refused.
  const std::size_t eq = assignment.find('=');
  if (eq == std::string_view::npos || eq == 0) throw UsageError(Msg::ExpectedAssignment, {std::string(assignment)});
  const std::string_view name = assignment.substr(0, eq);
  const std::string_view value = assignment.substr(eq + 1);
  // Inputs are searched before results, so a name used by both would mean the input.
  for (std::size_t i = 0; i < page_->inputs.size(); ++i) {
    if (page_->inputs[i].name != name) continue;
    if (given_[i]) throw UsageError(Msg::InputGivenTwice, {std::string(name)});
    SetInput(i, value);
    return;
  }
  for (std::size_t i = 0; i < page_->results.size(); ++i)
    if (page_->results[i].name == name) return SetResultUnit(i, value);
  std::vector<std::string> names;
  for (const calc::InputRow& row : page_->inputs) names.emplace_back(row.name);
  for (const calc::ResultRow& row : page_->results) names.emplace_back(row.name);
  throw UsageError(Msg::UnknownInput, {std::string(name), std::string(page_->name)}, Closest(name, names));
}

void CalcRequest::Finish()
{
  if (page_->id != calc::PageId::Durch) {
    for (std::size_t i = 0; i < page_->results.size(); ++i)
      if (!chosenResultUnit_[i].empty() && !page_->results[i].unitBox.empty())
        texts_.resultUnit[i] = chosenResultUnit_[i];
    return;
  }
  // The four results follow one another into the same unit system.
  std::optional<bool> metric;
  // The first chosen unit sets the system and the others must agree: "mm" with "mm²" passes, "mm"
  // with a unit outside those two throws.
  for (const std::string& unit : chosenResultUnit_) {
    if (unit.empty()) continue;
    const bool m = IsMetricLengthOrArea(unit);
    if (metric && *metric != m) throw UsageError(Msg::ResultsShareUnitSystem, {});
    metric = m;
  }
  if (!metric) return;
  // One choice switches all the results, including those without a choice. This relies on UnitsOf
  // listing the metric unit at index 0 and its counterpart at index 1.
  for (std::size_t i = 0; i < page_->results.size(); ++i)
    texts_.resultUnit[i] = calc::UnitsOf(page_->results[i].quantity)[*metric ? 0 : 1];
}

std::string ResultUnit(const calc::PageDescription& page, const calc::PageTexts& texts, std::size_t row)
{
  const calc::ResultRow& result = page.results[row];
  return result.unitBox.empty() ? std::string(result.fixedUnit) : texts.resultUnit[row];
}

std::string InputUnit(const calc::PageDescription& page, const calc::PageTexts& texts, std::size_t row)
{
  const calc::InputRow& input = page.inputs[row];
  return input.unitBox.empty() ? std::string(input.fixedUnit) : texts.inputUnit[row];
}

std::string InputHint(const calc::InputRow& row, int language)
{
  return row.hintKey.empty() ? std::string() : LangText(row.hintKey, language);
}

bool AllValid(const calc::PageDescription& page, const calc::PageOutcome& outcome)
{
  // A stopped run is invalid whatever its flags and results hold, so they are not looked at.
  if (outcome.stopped) return false;
  for (std::size_t i = 0; i < page.inputs.size(); ++i)
    if (!outcome.valid[i]) return false;
  // A missing result is recognised by its text alone, the one NoResult gives.
  for (std::size_t i = 0; i < page.results.size(); ++i)
    if (outcome.results[i].text == NoResult().text) return false;
  return true;
}

std::vector<std::string> Problems(const calc::PageDescription& page, const calc::PageTexts& texts,
                                  const calc::PageOutcome& outcome, int language)
{
  std::vector<std::string> problems;
  bool inputsValid = true;
  for (std::size_t i = 0; i < page.inputs.size(); ++i) {
    const std::string name(page.inputs[i].name);
    const std::string_view text = TrimmedView(texts.inputText[i]);
    // After a stopped run only empty inputs are reported; the validity flags are not consulted.
    if (outcome.stopped) {
      if (text.empty()) problems.push_back(Text(Msg::NoValue, language, {name}));
      continue;
    }
    if (outcome.valid[i]) continue;
    inputsValid = false;
    const std::string hint = InputHint(page.inputs[i], language);
    // Tells a text that is no number from a number the calculation refused.
    if (!IsValidFloatText(text))
      problems.push_back(hint.empty() ? Text(Msg::NotANumber, language, {name, text})
                                      : Text(Msg::NotANumberHint, language, {name, text, hint}));
    else
      problems.push_back(hint.empty() ? Text(Msg::InvalidValue, language, {name})
                                      : Text(Msg::InputHint, language, {name, hint}));
  }
  // Missing results are reported only when every input was valid, so a bad input is not followed
  // by complaints about its consequences.
  if (outcome.stopped || !inputsValid) return problems;
  for (std::size_t i = 0; i < page.results.size(); ++i)
    if (outcome.results[i].text == NoResult().text)
      problems.push_back(Text(Msg::NoFiniteResult, language, {page.results[i].name}));
  return problems;
}

// Expects a request on which Finish has been called; otherwise the chosen result units are not in
// its texts. Problems go to err in both output forms, and the exit code follows AllValid.
int RunAndReport(const CalcRequest& request, const CalcOptions& options, std::ostream& out, std::ostream& err)
{
  // Set before the run and before Problems, as this is shared state and not an argument of either.
  SetSystemDecimalSeparator(options.decimalComma ? "," : ".");
  const calc::PageDescription& page = request.page();
  calc::PageTexts texts = request.texts();
  texts.direction = options.direction;
  const calc::PageOutcome outcome = calc::RunPage(page.id, texts, options.decimals);
  const bool valid = AllValid(page, outcome);
  if (!valid)
    for (const std::string& problem : Problems(page, texts, outcome, options.language)) err << problem << '\n';

  if (options.json) {
    nlohmann::ordered_json doc;
    doc["calculation"] = page.name;
    doc["title"] = CalcTypeName(static_cast<int>(page.id), options.language);
    doc["stopped"] = outcome.stopped;
    doc["valid"] = valid;
    if (page.id == calc::PageId::SchlVert)
      doc["direction"] = options.direction == SchlVertDirection::MainToBranch ? "main-to-branches" : "branches-to-main";
    doc["inputs"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < page.inputs.size(); ++i) {
      nlohmann::ordered_json input;
      input["name"] = page.inputs[i].name;
      input["text"] = texts.inputText[i];
      input["unit"] = InputUnit(page, texts, i);
      // A default-constructed JSON value is null, so after a stopped run "valid" reads null rather
      // than false; the result texts and hints do the same.
      input["valid"] = outcome.stopped ? nlohmann::ordered_json() : nlohmann::ordered_json(outcome.valid[i]);
      input["hint"] = InputHint(page.inputs[i], options.language);
      doc["inputs"].push_back(std::move(input));
    }
    doc["results"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < page.results.size(); ++i) {
      nlohmann::ordered_json result;
      result["name"] = page.results[i].name;
      result["text"] = outcome.stopped ? nlohmann::ordered_json() : nlohmann::ordered_json(outcome.results[i].text);
      result["hint"] = outcome.stopped ? nlohmann::ordered_json() : nlohmann::ordered_json(outcome.results[i].tooltip);
      result["unit"] = ResultUnit(page, texts, i);
      doc["results"].push_back(std::move(result));
    }
    // The input texts are written as typed and may hold invalid UTF-8; with the replace handler
    // dump substitutes such bytes instead of throwing.
    out << doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  } else if (!outcome.stopped) {
    // Results are printed even if some input was invalid; only a stopped run leaves out empty.
    for (std::size_t i = 0; i < page.results.size(); ++i) {
      const std::string unit = ResultUnit(page, texts, i);
      out << page.results[i].name << " = " << outcome.results[i].text << (unit.empty() ? "" : " " + unit) << '\n';
    }
  }
  return valid ? kExitValid : kExitInvalid;
}

}  // namespace fenwold::cli
