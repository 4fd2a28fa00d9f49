// The engine as the browser page sees it: thin wrappers that take and give
// JavaScript strings, arrays and plain objects. Everything the page shows is
// asked of the engine here; the page keeps only what its controls show.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "Version.h"
#include "converter/Favorites.h"
#include "converter/UnitConversion.h"
#include "converter/UnitSelection.h"
#include "numbers/NumberRules.h"
#include "sheet/Sheet.h"
#include "texts/LanguageTags.h"
#include "texts/LanguageUnit.h"
#include "vacuum/AreaCalc.h"
#include "vacuum/CalcSchlVert.h"
#include "vacuum/PageExtras.h"
#include "vacuum/SizeUnitSwitch.h"
#include "vacuum/UnitSystemSwitch.h"

namespace {

using emscripten::val;
using namespace fenwold;

// Copies a JavaScript array into C++ strings. Changes to the copy don't reach the page's array,
// which is why Add and Remove hand the whole list back. The elements have to be strings: embind
// refuses to turn other types into std::string.
std::vector<std::string> Strings(const val& array)
{
  return emscripten::vecFromJSArray<std::string>(array);
}

// Takes ranges of std::string as well as of string views or character pointers, because each item
// is first built into a std::string; a view would not convert to one by itself. An empty range
// gives an empty array, not null.
template <class Range>
val Array(const Range& items)
{
  val array = val::array();
  for (const auto& item : items) array.call<void>("push", val(std::string(item)));
  return array;
}

val Str(std::string_view text)
{
  return val(std::string(text));
}

// An absent text becomes null and an empty one stays "", so the page can tell the two apart.
val OptionalText(const std::optional<std::string>& text)
{
  return text ? val(*text) : val::null();
}

// ---- Texts and numbers -----------------------------------------------------

void SetDecimalSeparator(const std::string& separator)
{
  // The separator stays set in the engine between calls. The wrappers that read or write numbers
  // take no separator of their own, so the page has to set it before it uses them and again after
  // a change.
  SetSystemDecimalSeparator(separator);
}

std::string Text(const std::string& key, int language)
{
  return LangText(key, language);
}

val LanguageList()
{
  val list = val::array();
  // Language numbers run from 1 to LanguageCount inclusive, hence the <=. The number goes into the
  // entry because it is one more than the entry's position in the array.
  for (int language = 1; language <= LanguageCount; ++language) {
    val entry = val::object();
    entry.set("number", language);
    entry.set("caption", LanguageCaption(language));
    entry.set("iso", Str(LanguageIso(language)));
    list.call<void>("push", entry);
  }
  return list;
}

int LanguageOfTag(const std::string& tag)
{
  return LanguageFromTag(tag);
}

// Looks the separator up and leaves the current one alone; to use it, the page has to pass it on
// to setDecimalSeparator.
std::string DecimalSeparatorOf(int language)
{
  return std::string(LanguageDecimalSeparator(language));
}

val CalcTypes(int language)
{
  val list = val::array();
  // The order comes from CalcTypeOrder and is asked for per language, so an entry's position does
  // not give its id; the page has to keep the two together.
  for (int k : CalcTypeOrder(language)) {
    val entry = val::object();
    entry.set("id", k);
    entry.set("name", CalcTypeName(k, language));
    list.call<void>("push", entry);
  }
  return list;
}

// ---- The calculator's pages --------------------------------------------------

val InputDescription(calc::PageId id, const calc::InputRow& row)
{
  // The description takes no language: labels and hints go out as keys, which the page turns into
  // words with text(key, language).
  val input = val::object();
  input.set("name", Str(row.name));
  input.set("labelKey", Str(row.labelKey));
  input.set("field", Str(row.field));
  input.set("defaultText", Str(row.defaultText));
  input.set("hintKey", Str(row.hintKey));
  // A flag and not the hint itself, because the hint's key depends on the unit system; the page
  // gets the key from VacuumHint.
  input.set("vacuumRange", calc::HasVacuumRangeHint(row));
  input.set("unitBox", Str(row.unitBox));
  input.set("units", Array(calc::UnitsOf(row.quantity)));
  // The page hands this number back to ConvertQuantity, which casts it to calc::Quantity
  // unchecked.
  input.set("quantity", static_cast<int>(row.quantity));
  input.set("fixedUnit", Str(row.fixedUnit));
  input.set("unitLabelKey", Str(row.unitLabelKey));
  input.set("sizeChoiceBox", Str(row.sizeChoiceBox));
  // The row's label follows the direction of the hose distribution.
  input.set("followsDirection", id == calc::PageId::SchlVert && row.labelKey.empty());
  return input;
}

// Takes the row's index besides the row, because ResultPicture finds the drawing by page and
// index.
val ResultDescription(calc::PageId id, std::size_t index, const calc::ResultRow& row)
{
  val result = val::object();
  result.set("name", Str(row.name));
  result.set("labelKey", Str(row.labelKey));
  result.set("field", Str(row.field));
  result.set("unitBox", Str(row.unitBox));
  result.set("units", Array(calc::UnitsOf(row.quantity)));
  result.set("quantity", static_cast<int>(row.quantity));
  result.set("fixedUnit", Str(row.fixedUnit));
  result.set("unitLabelKey", Str(row.unitLabelKey));
  // The enum goes out as a word, so the page does not depend on its numbers. A value other than
  // Recalculate and Linked comes out as "convert"; a new value needs its own branch here.
  const char* change = row.unitChange == calc::ResultUnitChange::Recalculate ? "recalculate"
                       : row.unitChange == calc::ResultUnitChange::Linked    ? "linked"
                                                                             : "convert";
  result.set("unitChange", std::string(change));
  result.set("picture", Str(calc::ResultPicture(id, index)));
  // True for a result row without a label key on the hose distribution page; its label is the
  // "result" text of DirectionCaptions.
  result.set("followsDirection", id == calc::PageId::SchlVert && row.labelKey.empty());
  return result;
}

val Pages()
{
  val pages = val::array();
  for (const calc::PageDescription& page : calc::kPages) {
    val description = val::object();
    // RunPage takes this number back as its id, so it is the enum's value and not the position in
    // the array.
    description.set("id", static_cast<int>(page.id));
    description.set("name", Str(page.name));
    val inputs = val::array();
    for (const calc::InputRow& row : page.inputs) inputs.call<void>("push", InputDescription(page.id, row));
    description.set("inputs", inputs);
    val results = val::array();
    // Goes by index because ResultDescription needs the row's number as well as the row.
    for (std::size_t i = 0; i < page.results.size(); ++i)
      results.call<void>("push", ResultDescription(page.id, i, page.results[i]));
    description.set("results", results);
    val headings = val::array();
    for (const calc::ResultHeading& heading : calc::ResultHeadings(page.id)) {
      val entry = val::object();
      entry.set("before", static_cast<int>(heading.beforeResult));
      entry.set("key", Str(heading.key));
      headings.call<void>("push", entry);
    }
    description.set("headings", headings);
    pages.call<void>("push", description);
  }
  return pages;
}

// The array has room for kMaxResults entries whatever the page, so count says how many belong to
// it. The loop does not check count, which must not exceed kMaxResults.
val ResultFields(const std::array<ResultField, calc::kMaxResults>& fields, std::size_t count)
{
  val results = val::array();
  for (std::size_t i = 0; i < count; ++i) {
    val field = val::object();
    field.set("text", fields[i].text);
    field.set("tooltip", fields[i].tooltip);
    results.call<void>("push", field);
  }
  return results;
}

// texts, units: one per input row; resultUnits: one per result row;
// branchesToMain: the hose distribution's direction.
val RunPage(int id, const val& texts, const val& units, const val& resultUnits, bool branchesToMain, int decimals)
{
  // The id is cast unchecked, so it has to be one that Pages gave out.
  const calc::PageDescription& page = calc::Page(calc::PageId(id));
  calc::PageTexts in;
  const std::vector<std::string> text = Strings(texts), unit = Strings(units), resultUnit = Strings(resultUnits);
  // Copies as many texts as both sides have. With three input rows and two texts, inputText[0] and
  // [1] are set and [2] keeps the value PageTexts starts with; texts beyond the page's rows are
  // ignored. The units below follow the same rule.
  for (std::size_t i = 0; i < page.inputs.size() && i < text.size(); ++i) in.inputText[i] = text[i];
  for (std::size_t i = 0; i < page.inputs.size() && i < unit.size(); ++i) in.inputUnit[i] = unit[i];
  for (std::size_t i = 0; i < page.results.size() && i < resultUnit.size(); ++i) in.resultUnit[i] = resultUnit[i];
  in.direction = branchesToMain ? SchlVertDirection::BranchToMain : SchlVertDirection::MainToBranch;
  const calc::PageOutcome outcome = calc::RunPage(page.id, in, decimals);
  val out = val::object();
  out.set("stopped", outcome.stopped);
  val valid = val::array();
  // One entry per input row of the page, however many texts came in, so marks and rows match by
  // position.
  for (std::size_t i = 0; i < page.inputs.size(); ++i) valid.call<void>("push", bool(outcome.valid[i]));
  out.set("valid", valid);
  out.set("results", ResultFields(outcome.results, page.results.size()));
  return out;
}

// quantity is the number from the row's description. The size choice is passed for this conversion
// alone; ConvertResult does without it.
std::string ConvertQuantity(int quantity, const std::string& sizeChoice, const std::string& oldUnit,
                            const std::string& newUnit, const std::string& text, int decimals)
{
  return calc::ConvertQuantityText(calc::Quantity(quantity), sizeChoice, oldUnit, newUnit, text, decimals);
}

std::string ConvertResult(int quantity, const std::string& oldUnit, const std::string& newUnit, const std::string& text,
                          int decimals)
{
  return calc::ConvertResultText(calc::Quantity(quantity), oldUnit, newUnit, text, decimals);
}

val DiameterOrArea(const std::string& choice, const std::string& fieldText, int decimals)
{
  // One call gives both the units the size box offers after the switch and the field's new text.
  // The page has to apply the two together, or the text would stand beside units of the other
  // kind.
  const SizeSwitchResult result = SwitchDiameterOrArea(choice, fieldText, decimals);
  val out = val::object();
  out.set("units", Array(result.sizeUnits));
  out.set("text", result.fieldText);
  return out;
}

// The cup-diameter page's four result boxes, given and returned in the order
// of its result rows.
val LinkedResultUnits(int changedRow, const std::string& newUnit, const val& remembered, const val& texts, int decimals)
{
  using enum calc::DurchOut;
  // Leads from row number to box. The order has to match kMemberOfRow below: row 2 is VertD in
  // both. If one table were reordered alone, the changed box and the texts that belong to it would
  // no longer be the same row.
  constexpr DurchResultBox kBoxOfRow[] = {DurchResultBox::HorzD, DurchResultBox::HorzFl, DurchResultBox::VertD,
                                          DurchResultBox::VertFl};
  // Pointers to members let the loops below reach the four named fields by row number.
  constexpr std::string DurchResultBoxes::*kMemberOfRow[] = {&DurchResultBoxes::HorzD, &DurchResultBoxes::HorzFl,
                                                             &DurchResultBoxes::VertD, &DurchResultBoxes::VertFl};
  const std::vector<std::string> units = Strings(remembered), shown = Strings(texts);
  DurchResultBoxes rememberedUnits, shownTexts;
  // A row is taken over when it has both a unit and a text: four units and three texts fill rows 0
  // to 2. The 4 keeps longer arrays from running past the table.
  for (std::size_t i = 0; i < 4 && i < units.size() && i < shown.size(); ++i) {
    rememberedUnits.*kMemberOfRow[i] = units[i];
    shownTexts.*kMemberOfRow[i] = shown[i];
  }
  // The remainder keeps the table index within 0 to 3 whatever number comes in: 2 gives 2, 5 gives
  // 1, and -1, turned into the largest std::size_t, gives 3.
  const DurchResultUnitChange change =
      ChangeDurchResultUnit(kBoxOfRow[std::size_t(changedRow) % 4], newUnit, rememberedUnits, shownTexts, decimals);
  val out = val::object();
  val outUnits = val::array(), outTexts = val::array();
  // Walks the table, not the arrays that came in, so four units and four texts go back even if
  // fewer were given.
  for (auto member : kMemberOfRow) {
    outUnits.call<void>("push", change.units.*member);
    outTexts.call<void>("push", change.texts.*member);
  }
  out.set("units", outUnits);
  out.set("texts", outTexts);
  return out;
}

// A reader of a row's text from an object keyed by object name.
RowTextReader ByName(const val& texts, bool field)
{
  // Captures by value: the copy of texts holds its own handle to the JavaScript object, so the
  // reader still works after ByName has returned. The captured flag picks which of the row's two
  // names is the key.
  return [texts, field](const calc::BoxRow& row) {
    const std::string_view name = field ? calc::FieldName(row) : calc::UnitBoxName(row);
    // A name the object lacks reads as undefined. That counts as an empty text, so the page may
    // leave boxes out.
    const val text = texts[std::string(name)];
    return text.isString() ? text.as<std::string>() : std::string();
  };
}

int UnitSystemOf(const val& unitBoxTexts)
{
  return static_cast<int>(UnitSystemOfBoxes(ByName(unitBoxTexts, false)));
}

int DefaultIndex(const std::string& unitBox, int system)
{
  // -1 stands for a box without a default, since 0 is a proper index, that of the first entry.
  return DefaultUnitIndex(unitBox, CalcUnitSystem(system)).value_or(-1);
}

val PlanSwitch(int target, int currentCode, const val& unitBoxTexts, const val& fieldTexts)
{
  val edits = val::array();
  // The plan is a list of edits for the page to carry out: a unit box with its new unit, a field
  // with its new text. The two readers look under different names, the first under unit box names
  // and the second under field names.
  for (const UnitSwitchEdit& edit : PlanUnitSystemSwitch(CalcUnitSystem(target), CalcUnitSystem(currentCode),
                                                         ByName(unitBoxTexts, false), ByName(fieldTexts, true))) {
    val entry = val::object();
    entry.set("unitBox", edit.unitBox);
    entry.set("unit", edit.newUnit);
    entry.set("field", edit.field);
    entry.set("text", edit.newFieldText);
    edits.call<void>("push", entry);
  }
  return edits;
}

std::string VacuumHint(int defaultSystem)
{
  // A missing key comes out as an empty string here, not as null as with OptionalText.
  return std::string(calc::VacuumRangeHintKey(CalcUnitSystem(defaultSystem)).value_or(""));
}

val DirectionCaptions(bool branchesToMain)
{
  // Gives the labels for the rows marked followsDirection. The boolean has to mean the same
  // direction here as in RunPage, or the labels would contradict the numbers.
  const SchlVertLayout layout =
      SchlVertLayoutFor(branchesToMain ? SchlVertDirection::BranchToMain : SchlVertDirection::MainToBranch);
  val out = val::object();
  out.set("input", Str(layout.inputCaption));
  out.set("result", Str(layout.resultCaption));
  return out;
}

val Friction()
{
  val lines = val::array();
  for (const calc::FrictionScaleLine& line : calc::FrictionScale()) {
    val entry = val::object();
    entry.set("number", Str(line.number));
    entry.set("key", Str(line.key));
    lines.call<void>("push", entry);
  }
  return lines;
}

// ---- The area calculation ----------------------------------------------------

val Area(const std::string& length, const std::string& width, int decimals)
{
  AreaTexts texts;
  texts.text[calc::AreaIn::Length] = length;
  texts.text[calc::AreaIn::Width] = width;
  const AreaOutcome outcome = CalcArea(texts, decimals);
  val out = val::object();
  out.set("stopped", outcome.stopped);
  val valid = val::array();
  for (bool v : outcome.valid) valid.call<void>("push", v);
  out.set("valid", valid);
  val results = val::array();
  // Goes out whole, without the count that ResultFields needs for its partly used array.
  for (const ResultField& field : outcome.results) {
    val entry = val::object();
    entry.set("text", field.text);
    entry.set("tooltip", field.tooltip);
    results.call<void>("push", entry);
  }
  out.set("results", results);
  return out;
}

val AreaUnits(const std::string& kraftSizeUnit)
{
  const AreaWindowCaptions captions = AreaWindowUnits(kraftSizeUnit);
  val out = val::object();
  out.set("length", Str(captions.length));
  out.set("area", Str(captions.area));
  return out;
}

val AreaTransfer(const std::string& kraftSizeUnit, const std::string& kraftFieldText, bool rechteckChecked,
                 const std::string& rechteckText, bool ovalChecked, const std::string& ovalText)
{
  // The braces fill the argument by position. The rechteck and oval pairs have the same types, so
  // swapping them would compile and go unnoticed.
  return Array(
      AreaTransferTexts({kraftSizeUnit, kraftFieldText, rechteckChecked, rechteckText, ovalChecked, ovalText}));
}

// ---- The unit converter -------------------------------------------------------

val Update(const ConversionUpdate& update)
{
  // Both directions of conversion share this shape. The input is the field the text came from, so
  // after TargetToStart it is the target field. The three optional texts arrive as null when the
  // engine gives none, which is not the same as an empty text.
  val out = val::object();
  out.set("inputText", update.inputText);
  out.set("inputTooltip", OptionalText(update.inputTooltip));
  out.set("outputText", OptionalText(update.outputText));
  out.set("outputTooltip", OptionalText(update.outputTooltip));
  return out;
}

val StartToTarget(const std::string& startText, const AktCBEintraegeDType& selection, const std::string& pressure,
                  int decimals)
{
  return Update(ConvertStartToTarget(startText, selection, pressure, decimals));
}

val TargetToStart(const std::string& targetText, const AktCBEintraegeDType& selection, const std::string& pressure,
                  int decimals)
{
  return Update(ConvertTargetToStart(targetText, selection, pressure, decimals));
}

val PressureChanged(bool panelVisible, const std::string& text)
{
  // The new text and the wish to convert are separate answers, so the page has to look at both.
  const PressureFieldUpdate update = ReferencePressureChanged(panelVisible, text);
  val out = val::object();
  out.set("newText", OptionalText(update.newText));
  out.set("convert", update.convert);
  return out;
}

val Tristate(std::optional<bool> value)
{
  // Tests whether there is an answer, not what it is: an optional holding false gives false, and
  // one without a value gives null.
  return value ? val(*value) : val::null();
}

val PanelAfterStart(const AktCBEintraegeDType& selection)
{
  return Tristate(PressurePanelAfterStartChoice(selection));
}

val PanelAfterTarget(const AktCBEintraegeDType& selection)
{
  return Tristate(PressurePanelAfterTargetChoice(selection));
}

int CategoryOfBox(const std::string& text, int language)
{
  return SelectedCategoryNumber(text, language);
}

// The selection arrives as a copy, is changed here and returned, so the page has to put the
// returned object in place of its own. StartUnit and TargetUnit work the same way, which lets the
// page pass the result of one call on to the next.
AktCBEintraegeDType Category(AktCBEintraegeDType selection, const std::string& text, int language)
{
  ChooseCategory(selection, text, language);
  return selection;
}

AktCBEintraegeDType StartUnit(AktCBEintraegeDType selection, const std::string& text, int language)
{
  SelectStartUnit(selection, text, language);
  return selection;
}

AktCBEintraegeDType TargetUnit(AktCBEintraegeDType selection, const std::string& text, int language)
{
  SelectTargetUnit(selection, text, language);
  return selection;
}

val Symbols(const std::string& start, const std::string& target)
{
  const UnitSymbolTexts symbols = ShowUnitSymbols(start, target);
  val out = val::object();
  out.set("start", symbols.start);
  out.set("target", symbols.target);
  return out;
}

// Shared by FillLists and Refill, so the page can read the unit boxes' contents the same way from
// both.
val Lists(const UnitLists& lists)
{
  val out = val::object();
  out.set("refill", lists.refill);
  out.set("start", Array(lists.start));
  out.set("target", Array(lists.target));
  out.set("icon", static_cast<int>(lists.icon));
  return out;
}

val FillLists(const AktCBEintraegeDType& selection, int language, const val& favorites)
{
  return Lists(FillUnitLists(selection, language, Strings(favorites)));
}

val Refill(const AktCBEintraegeDType& selection, int language, const val& favorites)
{
  // The choices come along with the entries, so the page can choose again after it has replaced
  // what the boxes hold.
  const RefillPlan plan = RefillUnitConverter(selection, language, Strings(favorites));
  val out = val::object();
  out.set("categories", Array(plan.categoryEntries));
  out.set("category", plan.categoryChoice);
  out.set("units", Lists(plan.units));
  out.set("start", plan.startChoice);
  out.set("target", plan.targetChoice);
  return out;
}

int IconState(const AktCBEintraegeDType& selection, const val& favorites, int category, const std::string& start,
              const std::string& target, int language)
{
  return static_cast<int>(UpdateFavoriteIcon(selection, Strings(favorites), category, start, target, language));
}

std::string IconTooltipKey(int state)
{
  // The cast is unchecked, so state has to be a number the engine gave out; the same holds for
  // ClickAction.
  return FavoriteIconTooltipKey(FavoriteIconState(state));
}

int ClickAction(int state, int category, bool startChosen, bool targetChosen)
{
  return static_cast<int>(FavoriteClickAction(FavoriteIconState(state), category, startChosen, targetChosen));
}

std::string EntryOf(int category, const std::string& start, const std::string& target, int language)
{
  // Makes the text that Add takes as its entry. Remove needs no such text: it goes by the two unit
  // texts and the language.
  return BuildFavoriteEntry(category, start, target, language);
}

// The favourites after adding (and whether the entry was appended) or after
// removing (and whether the unit boxes are to be rebuilt).
val Favorites(const std::vector<std::string>& list, bool changed)
{
  val out = val::object();
  out.set("favorites", Array(list));
  out.set("changed", changed);
  return out;
}

val Add(const val& favorites, const std::string& entry)
{
  // AddFavorite works on this local copy. The list goes back whether or not the entry was added,
  // and the page has to take it over for the change to last.
  std::vector<std::string> list = Strings(favorites);
  const bool added = AddFavorite(list, entry);
  return Favorites(list, added);
}

val Remove(const val& favorites, const std::string& start, const std::string& target, int language)
{
  std::vector<std::string> list = Strings(favorites);
  const bool rebuild = RemoveFavorite(list, start, target, language);
  return Favorites(list, rebuild);
}

bool IsFavoriteEntry(const std::string& text)
{
  return NamesUnitPair(ParseFavoriteEntry(text));
}

val Box(const BoxUpdate& update)
{
  val out = val::object();
  out.set("refill", update.refill);
  out.set("entries", Array(update.entries));
  out.set("choice", update.choice);
  return out;
}

val Partners(const val& favorites, int side, const std::string& own, const std::string& other, int language)
{
  // Own and other are relative to side, in the arguments as in the answer, so the page has to map
  // them back to its start and target boxes.
  const FavoritePartnerUpdate update =
      FilterFavoritePartners(Strings(favorites), FavoriteSide(side), own, other, language);
  val out = val::object();
  out.set("own", Box(update.own));
  out.set("other", Box(update.other));
  return out;
}

val FavoritePair(AktCBEintraegeDType selection, const val& favorites, const std::string& start,
                 const std::string& target, int language)
{
  // Has to run before the selection goes into the answer: set copies the struct as it is at that
  // moment, so an earlier set would give the page the old selection.
  const FavoritePairResult result = SelectFavoritePair(selection, Strings(favorites), start, target, language);
  val out = val::object();
  out.set("selection", selection);
  out.set("clearStart", result.clearStartValue);
  out.set("clearTarget", result.clearTargetValue);
  return out;
}

// ---- The calculation sheet ----------------------------------------------------

sheet::Sheet SheetOf(const val& object)
{
  sheet::Sheet out;
  // These five texts have to be present as strings; a missing property is undefined, which embind
  // refuses to turn into a std::string.
  out.program = object["program"].as<std::string>();
  out.stamp = object["stamp"].as<std::string>();
  out.title = object["title"].as<std::string>();
  out.invalidMark = object["invalidMark"].as<std::string>();
  out.disclaimer = object["disclaimer"].as<std::string>();
  const std::vector<val> sections = emscripten::vecFromJSArray<val>(object["sections"]);
  for (const val& section : sections) {
    sheet::Section s{section["title"].as<std::string>(), {}};
    for (const val& row : emscripten::vecFromJSArray<val>(section["rows"])) {
      const std::string kind = row["kind"].as<std::string>();
      // A word other than "heading", "text" and "result" gives Input, so a misspelt kind shows as
      // an input row and raises no error.
      const sheet::RowKind rowKind = kind == "heading"  ? sheet::RowKind::Heading
                                     : kind == "text"   ? sheet::RowKind::Text
                                     : kind == "result" ? sheet::RowKind::Result
                                                        : sheet::RowKind::Input;
      // The one optional property of a row: whatever is not a string, undefined included, means no
      // picture. The label, text, unit and invalid mark have to be there.
      const val picture = row["picture"];
      s.rows.push_back(sheet::FieldRow(rowKind, row["label"].as<std::string>(), row["text"].as<std::string>(),
                                       row["unit"].as<std::string>(), row["invalid"].as<bool>(),
                                       picture.isString() ? picture.as<std::string>() : std::string()));
    }
    // s is not used again in this round, so its rows are moved instead of copied.
    out.sections.push_back(std::move(s));
  }
  return out;
}

// The sheet as tab-separated text and as HTML whose drawings are the files
// pictureFolder + name + ".svg".
val SheetTexts(const val& object, const std::string& pictureFolder)
{
  // Read from the page's object once, so that the text and the HTML come from the same sheet.
  const sheet::Sheet built = SheetOf(object);
  val out = val::object();
  out.set("text", sheet::PlainText(built));
  // Turns a drawing's name into its path: folder "img/" and name "cup" give "img/cup.svg". Nothing
  // is put between the two, so the folder has to bring its own slash.
  out.set("html", sheet::Html(built, [&pictureFolder](std::string_view name) {
            return pictureFolder + std::string(name) + ".svg";
          }));
  return out;
}

std::string Stamp(int year, int month, int day, int hour, int minute, int language)
{
  return sheet::StampText({year, month, day, hour, minute}, language);
}

std::string SheetFileName(const std::string& title, int year, int month, int day)
{
  // The page passes the day alone, so hour and minute are filled with 0.
  return sheet::FileName(title, {year, month, day, 0, 0});
}

std::string Version()
{
  return kVersion;
}

}  // namespace

// Runs when the module loads and registers what the page can call. The quoted names are the
// contract: renaming a C++ function leaves the page alone, changing a quoted name breaks its
// calls. embind also checks the number of arguments, so a new parameter has to be added to the
// page's calls at the same time.
EMSCRIPTEN_BINDINGS(fenwold_engine)
{
  using emscripten::function;
  // Crosses as a plain JavaScript object, copied in both directions. An object the page passes in
  // needs all seven fields, or embind throws. A field added to the struct but not here would be
  // lost on its way through the page.
  emscripten::value_object<AktCBEintraegeDType>("Selection")
      .field("Einheit", &AktCBEintraegeDType::Einheit)
      .field("Startgroesse", &AktCBEintraegeDType::Startgroesse)
      .field("Zielgroesse", &AktCBEintraegeDType::Zielgroesse)
      .field("FromFaktor", &AktCBEintraegeDType::FromFaktor)
      .field("ToFaktor", &AktCBEintraegeDType::ToFaktor)
      .field("FromFaktorReverse", &AktCBEintraegeDType::FromFaktorReverse)
      .field("ToFaktorReverse", &AktCBEintraegeDType::ToFaktorReverse);

  function("version", &Version);
  function("setDecimalSeparator", &SetDecimalSeparator);
  function("text", &Text);
  function("languages", &LanguageList);
  function("languageFromTag", &LanguageOfTag);
  function("decimalSeparatorOf", &DecimalSeparatorOf);
  function("calcTypes", &CalcTypes);

  function("pages", &Pages);
  function("runPage", &RunPage);
  function("convertQuantity", &ConvertQuantity);
  function("convertResult", &ConvertResult);
  function("diameterOrArea", &DiameterOrArea);
  function("linkedResultUnits", &LinkedResultUnits);
  function("unitSystemOf", &UnitSystemOf);
  function("defaultUnitIndex", &DefaultIndex);
  function("planUnitSystemSwitch", &PlanSwitch);
  function("vacuumHintKey", &VacuumHint);
  function("directionCaptions", &DirectionCaptions);
  function("frictionScale", &Friction);
  function("area", &Area);
  function("areaUnits", &AreaUnits);
  function("areaTransfer", &AreaTransfer);

  function("categoryNumber", &CategoryOfBox);
  function("chooseCategory", &Category);
  function("selectStartUnit", &StartUnit);
  function("selectTargetUnit", &TargetUnit);
  function("convertStartToTarget", &StartToTarget);
  function("convertTargetToStart", &TargetToStart);
  function("pressureChanged", &PressureChanged);
  // Bound straight to the engine's function without a wrapper, so its parameter and return types
  // have to stay ones that embind can convert by itself.
  function("pressurePanelVisible", &PressurePanelVisible);
  function("pressurePanelAfterStart", &PanelAfterStart);
  function("pressurePanelAfterTarget", &PanelAfterTarget);
  function("unitSymbols", &Symbols);
  function("fillUnitLists", &FillLists);
  function("refillUnitConverter", &Refill);
  function("favoriteIcon", &IconState);
  function("favoriteIconTooltipKey", &IconTooltipKey);
  function("favoriteClickAction", &ClickAction);
  function("favoriteEntry", &EntryOf);
  function("addFavorite", &Add);
  function("removeFavorite", &Remove);
  function("isFavoriteEntry", &IsFavoriteEntry);
  function("favoritePartners", &Partners);
  function("selectFavoritePair", &FavoritePair);

  function("sheetTexts", &SheetTexts);
  function("stampText", &Stamp);
  function("sheetFileName", &SheetFileName);
}
