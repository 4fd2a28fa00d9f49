/*
 * Finds the units that two typed names mean, converts a value between them and judges whether the
 * result is a usable number. ResolveUnits gathers candidates for both names and settles on one
 * unit each in a shared category, or throws a UsageError. Convert sets the decimal separator,
 * turns the pair into the selection the converter works on and has ConvertWith run it.
 * ResultProblem explains an invalid result from the same value and text that IsValidResult judged.
 */
#include "Conversion.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "Calculation.h"
#include "Names.h"
#include "converter/UnitCatalogue.h"
#include "converter/UnitConversion.h"
#include "numbers/NumberRules.h"

namespace fenwold::cli {

namespace {

constexpr int kGerman = 1;
constexpr int kEnglish = 2;

constexpr std::size_t kRuleCount = 3;

// Every unit of the searched categories that the text names, per rule, from
// the strictest: the exact symbol, the whole name in any case, the folded
// symbol or name.
std::array<std::vector<UnitRef>, kRuleCount> Candidates(std::string_view text, int category)
{
  // Each rule fills its own list independently, so a unit can stand in several of them. The tests
  // for empty text and empty symbol keep units without a symbol from matching a blank name.
  std::array<std::vector<UnitRef>, kRuleCount> found;
  const std::string folded = Fold(text);
  // Whether the rule r takes the name for the typed text.
  const auto matches = [&](std::size_t r, const std::string& name) {
    switch (r) {
      case 0:
        return !text.empty() && UnitSymbol(name) == text;
      case 1:
        return !text.empty() && Fold(name) == folded;
      default: {
        const std::string symbol = UnitSymbol(name);
        return !symbol.empty() && Fold(symbol) == folded;
      }
    }
  };
  for (std::size_t r = 0; r < kRuleCount; ++r)
    for (int c : kRealCategories) {
      if (category != 0 && c != category) continue;
      // Units are numbered from 1. One test covers the German and the English name, so a unit that
      // matches in both is added once.
      for (int u = 1; u <= UnitCount(c); ++u)
        if (matches(r, UnitName(c, u, kGerman)) || matches(r, UnitName(c, u, kEnglish))) found[r].push_back({c, u});
    }
  return found;
}

std::vector<int> SharedCategories(const std::vector<UnitRef>& a, const std::vector<UnitRef>& b)
{
  std::vector<int> shared;
  for (const UnitRef& x : a)
    for (const UnitRef& y : b)
      if (x.category == y.category && std::find(shared.begin(), shared.end(), x.category) == shared.end())
        shared.push_back(x.category);
  return shared;
}

// Spellings people use for units that are none of the catalogue's names, with
// the symbol of the unit they mean.
constexpr std::pair<std::string_view, std::string_view> kCommonSpellings[] = {
    {"cfm", "ft³/min"}, {"degC", "°C"},  {"degF", "°F"},  {"degK", "°K"},  {"knot", "kn"},    {"kts", "kn"},
    {"mph", "mile/h"},  {"kph", "km/h"}, {"kmh", "km/h"}, {"fps", "ft/s"}, {"fpm", "ft/min"}, {"lbs", "lb"},
    {"lpm", "l/min"},   {"lps", "l/s"},  {"cc", "cm³"},   {"sec", "s"},    {"hr", "h"},       {"hrs", "h"},
};

std::string WithoutSymbol(const std::string& name)
{
  const std::size_t open = name.find('[');
  return open == std::string::npos ? name : Trim(name.substr(0, open));
}

// The closest unit to an unknown name, by its symbol, its English or German
// name or a common spelling of it: its symbol, or its name where it has none.
std::string ClosestUnit(std::string_view typed, int category)
{
  // The two lists run in parallel: shown[i] is what to suggest when spellings[i] is the closest,
  // so every push must go to both.
  std::vector<std::string> spellings;
  std::vector<std::string> shown;
  for (int c : kRealCategories) {
    if (category != 0 && c != category) continue;
    for (int u = 1; u <= UnitCount(c); ++u) {
      const std::string english = UnitName(c, u, kEnglish);
      const std::string symbol = UnitSymbol(english);
      const std::string suggestion = symbol.empty() ? english : symbol;
      std::vector<std::string> ways{WithoutSymbol(english), WithoutSymbol(UnitName(c, u, kGerman))};
      if (!symbol.empty()) ways.push_back(symbol);
      // Common spellings serve suggestions only and do not make a name resolve: "cfm" leads to
      // "ft³/min" if a searched unit has that symbol.
      for (const auto& [spelling, meant] : kCommonSpellings)
        if (!symbol.empty() && symbol == meant) ways.emplace_back(spelling);
      if (suggestion == typed) continue;  // what was typed is no suggestion
      for (std::string& way : ways) {
        spellings.push_back(std::move(way));
        shown.push_back(suggestion);
      }
    }
  }
  const std::size_t index = ClosestIndex(typed, spellings);
  return index < shown.size() ? shown[index] : std::string();
}

std::string NameList(const std::vector<UnitRef>& units)
{
  std::string text;
  for (const UnitRef& u : units)
    text += (text.empty() ? "" : "; ") + UnitName(u.category, u.unit, kEnglish) + " (" +
            CategoryName(u.category, kEnglish) + ")";
  return text;
}

}  // namespace

int CategoryByName(std::string_view name)
{
  const std::string folded = Fold(name);
  for (int c : kRealCategories)
    if (folded == Fold(CategoryName(c, kGerman)) || folded == Fold(CategoryName(c, kEnglish))) return c;
  return 0;
}

UnitPair ResolveUnits(std::string_view from, std::string_view to, int category)
{
  const auto a = Candidates(from, category);
  const auto b = Candidates(to, category);
  // Names that match nothing are refused first, so the NotOneCategory error below concerns two
  // names that are each known.
  for (const auto& [typed, found] : {std::pair{from, &a}, std::pair{to, &b}})
    if (std::all_of(found->begin(), found->end(), [](const auto& level) { return level.empty(); }))
      throw UsageError(Msg::UnknownUnit, {std::string(typed)}, ClosestUnit(typed, category));

  // The strictest readings of the two names that meet in a category.
  std::vector<UnitRef> fromUnits;
  std::vector<UnitRef> toUnits;
  std::vector<int> shared;
  // The sum of the two rule numbers measures looseness. Sum 0 tries exact with exact, sum 1 tries
  // the pairs (0,1) and (1,0), and so on up to (2,2); at equal sums the stricter reading of the
  // from name goes first. The search stops at the first pair with a shared category, and fromUnits
  // and toUnits keep that pair.
  for (std::size_t sum = 0; sum <= 2 * (kRuleCount - 1) && shared.empty(); ++sum)
    for (std::size_t ra = 0; ra < kRuleCount && shared.empty(); ++ra) {
      // The first test also protects the unsigned subtraction: with sum 0 and ra 1 it would wrap
      // around.
      if (sum < ra || sum - ra >= kRuleCount) continue;
      shared = SharedCategories(a[ra], b[sum - ra]);
      fromUnits = a[ra];
      toUnits = b[sum - ra];
    }
  if (shared.empty()) throw UsageError(Msg::NotOneCategory, {std::string(from), std::string(to)});
  if (shared.size() > 1) {
    std::string names;
    for (int c : shared) names += (names.empty() ? "" : ", ") + CategoryName(c, kEnglish);
    throw UsageError(Msg::AmbiguousCategory, {names});
  }
  // Narrows a list to the one shared category. It cannot come out empty, because that category was
  // found in both lists.
  auto only = [&](const std::vector<UnitRef>& found, std::string_view typed) {
    std::vector<UnitRef> inCategory;
    for (const UnitRef& u : found)
      if (u.category == shared.front()) inCategory.push_back(u);
    if (inCategory.size() > 1) throw UsageError(Msg::AmbiguousUnit, {std::string(typed), NameList(inCategory)});
    return inCategory.front();
  };
  return {only(fromUnits, from), only(toUnits, to)};
}

AktCBEintraegeDType Selection(const UnitPair& units)
{
  AktCBEintraegeDType selection;
  selection.Einheit = CategoryName(units.from.category, kGerman);
  SetSideUnit(selection, ConverterSide::Start, units.from.category, units.from.unit);
  SetSideUnit(selection, ConverterSide::Target, units.to.category, units.to.unit);
  return selection;
}

std::string PressureFieldText(std::string_view pressure)
{
  if (!IsValidFloatText(pressure)) throw UsageError(Msg::PressureNoNumber, {std::string(pressure)});
  // A number outside the permitted range is clamped, not refused; only text that is no number
  // throws.
  return NumberToText(ClampReferencePressure(TextToFloat(pressure)));
}

ConvertResult ConvertWith(std::string_view value, const AktCBEintraegeDType& selection, std::string_view pressureText,
                          std::int32_t decimals)
{
  ConversionUpdate update = ConvertStartToTarget(value, selection, pressureText, decimals);
  ConvertResult result;
  // An output the converter leaves unset becomes empty text, which IsValidResult rejects.
  result.text = std::move(update.outputText).value_or("");
  result.hint = std::move(update.outputTooltip).value_or("");
  result.valid = IsValidResult(value, result.text);
  return result;
}

bool IsValidResult(std::string_view value, std::string_view text)
{
  // A number's text ends in a digit; "---", "INF" and "NAN" do not.
  if (text.empty() || text.back() < '0' || text.back() > '9') return false;
  // "0" is ambiguous: it is right for a value of 0 or a result that rounds to 0, but wrong when a
  // large value could not be read.
  return text != "0" || !TooLargeToRead(value);
}

std::string ResultProblem(std::string_view value, std::string_view text, std::string_view from, std::string_view to,
                          int language)
{
  // Expects a result already found invalid, since a correct "0" would be described as too large
  // here. The blank value is tested first because its text may look like that of a non-number.
  const std::string_view typed = TrimmedView(value);
  if (typed.empty()) return Text(Msg::NoValueGiven, language, {"value"});
  if (text.empty() || text == "---") return Text(Msg::NotANumber, language, {"value", typed});
  if (text == "0") return Text(Msg::TooLarge, language, {"value", typed});
  return Text(Msg::NoFiniteConversion, language, {"value", typed, from, to});
}

bool TooLargeToRead(std::string_view number)
{
  // A number with a digit other than 0 before its separator is at least 1:
  // where it reads as 0, it could not be read.
  const std::string_view t = TrimmedView(number);
  // For "12,5" the whole part is "12", for "0.5" it is "0" and the answer is false. Without a
  // separator the entire text is taken.
  const std::string_view whole = t.substr(0, t.find_first_of(".,"));
  return whole.find_first_of("123456789") != std::string_view::npos && IsValidFloatText(t) && TextToFloat(t) == 0.0;
}

ConvertResult Convert(std::string_view value, const UnitPair& units, const ConvertOptions& options)
{
  // The separator is set by a call of its own, not passed along, so it must come before the
  // pressure text and the result are made. ConvertWith does not set it.
  SetSystemDecimalSeparator(options.decimalComma ? "," : ".");
  return ConvertWith(value, Selection(units), PressureFieldText(options.pressure), options.decimals);
}

std::string UnitDisplayName(const UnitRef& unit, int language)
{
  return UnitName(unit.category, unit.unit, language);
}

std::string UnitDisplaySymbol(const UnitRef& unit, int language)
{
  return UnitSymbol(UnitName(unit.category, unit.unit, language));
}

}  // namespace fenwold::cli
