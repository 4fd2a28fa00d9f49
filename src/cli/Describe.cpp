/*
 * Lists every calculation page in calc::kPages and every category in kRealCategories, as indented
 * text or as one JSON document. Describe picks the form: text goes out page by page through
 * DescribeCalculation, while JSON is built whole in memory, its rows by RowJson, and written at
 * the end. Both forms take a row's units from AcceptedUnits, so they agree. Titles and labels
 * follow the language; the page and row names stay the same in all of them.
 */
#include "Describe.h"

#include <nlohmann/json.hpp>

#include "Calculation.h"
#include "converter/UnitCatalogue.h"
#include "texts/LanguageUnit.h"

namespace fenwold::cli {

namespace {

using Json = nlohmann::ordered_json;

Json NullOr(std::string_view text)
{
  // An empty text becomes JSON null, so a reader can tell an absent value from a string.
  return text.empty() ? Json() : Json(text);
}

template <typename Row>
Json RowJson(const Row& row, int language)
{
  Json item;
  item["name"] = row.name;
  item["field"] = row.field;
  item["unitBox"] = NullOr(row.unitBox);
  const std::vector<std::string_view> units = AcceptedUnits(row);
  item["units"] = Json::array();
  for (std::string_view unit : units) item["units"].push_back(unit);
  // The first accepted unit counts as the default; a row without units has null here and an empty
  // array above.
  item["defaultUnit"] = units.empty() ? Json() : Json(units.front());
  item["label"] = row.labelKey.empty() ? Json() : Json(LangText(row.labelKey, language));
  return item;
}

std::string UnitsText(const std::vector<std::string_view>& units, int language)
{
  std::string text;
  // The separator goes before each unit but the first; an empty list reads as the NoUnit text
  // instead.
  for (std::string_view unit : units) text += (text.empty() ? "" : ", ") + std::string(unit);
  return text.empty() ? Text(Msg::NoUnit, language) : text;
}

}  // namespace

void DescribeCalculation(std::ostream& out, const calc::PageDescription& page, int language)
{
  out << page.name << ": " << CalcTypeName(static_cast<int>(page.id), language) << '\n';
  out << "  " << Text(Msg::Inputs, language) << '\n';
  for (const calc::InputRow& row : page.inputs) {
    out << "    " << row.name << " [" << UnitsText(AcceptedUnits(row), language) << "]";
    if (!row.hintKey.empty()) out << "  " << LangText(row.hintKey, language);
    out << '\n';
  }
  out << "  " << Text(Msg::Results, language) << '\n';
  for (const calc::ResultRow& row : page.results)
    out << "    " << row.name << " [" << UnitsText(AcceptedUnits(row), language) << "]\n";
}

void Describe(std::ostream& out, int language, bool json)
{
  if (!json) {
    for (const calc::PageDescription& page : calc::kPages) DescribeCalculation(out, page, language);
    out << Text(Msg::Categories, language) << '\n';
    for (int c : kRealCategories) {
      out << "  " << CategoryName(c, language) << ":";
      for (int u = 1; u <= UnitCount(c); ++u) out << (u == 1 ? " " : "; ") << UnitName(c, u, language);
      out << '\n';
    }
    return;
  }
  Json doc;
  doc["calculations"] = Json::array();
  for (const calc::PageDescription& page : calc::kPages) {
    Json item;
    item["name"] = page.name;
    item["title"] = CalcTypeName(static_cast<int>(page.id), language);
    item["inputs"] = Json::array();
    for (const calc::InputRow& row : page.inputs) {
      Json input = RowJson(row, language);
      input["defaultText"] = row.defaultText;
      input["hint"] = NullOr(row.hintKey.empty() ? std::string() : LangText(row.hintKey, language));
      // Left out rather than null for an input without one, so a reader has to test for the key.
      if (!row.sizeChoiceBox.empty()) input["choiceBox"] = row.sizeChoiceBox;
      item["inputs"].push_back(std::move(input));
    }
    item["results"] = Json::array();
    for (const calc::ResultRow& row : page.results) item["results"].push_back(RowJson(row, language));
    doc["calculations"].push_back(std::move(item));
  }
  doc["categories"] = Json::array();
  for (int c : kRealCategories) {
    Json category;
    category["name"] = CategoryName(c, language);
    category["units"] = Json::array();
    for (int u = 1; u <= UnitCount(c); ++u)
      category["units"].push_back(
          {{"name", UnitName(c, u, language)}, {"symbol", UnitSymbol(UnitName(c, u, language))}});
    doc["categories"].push_back(std::move(category));
  }
  // Bytes that are not valid UTF-8 come out as U+FFFD, where the default handler would throw.
  // Other non-ASCII text is written unescaped.
  out << doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace fenwold::cli
