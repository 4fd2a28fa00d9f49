// Choosing the category and the units of the unit converter: the entries of
// the three boxes in the current language, the selection record that follows
// a choice, and the rebuild after a language change. The window reads its
// boxes, calls these and writes its boxes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "converter/Favorites.h"
#include "converter/UnitConversion.h"

namespace fenwold {

// The 17 category names of the language, in box order.
std::vector<std::string> CategoryBoxEntries(int language);
// The unit names of a real category in the language, in box order; empty for
// any other category.
std::vector<std::string> UnitBoxEntries(int category, int language);

// The German name / the number of the category shown as categoryBoxText;
// "" / 0 when the text is none of the language's category names.
std::string SelectedCategoryName(std::string_view categoryBoxText, int language);
int SelectedCategoryNumber(std::string_view categoryBoxText, int language);

// The user chose a category: the record takes it, with no units and factors.
// The window then calls FillUnitLists.
void ChooseCategory(AktCBEintraegeDType& selection, std::string_view categoryBoxText, int language);

// A start (target) unit chosen by its shown name: the record takes its German
// name and factors. A name not in the category's list, or a category without
// units, sets that side's factors to 0 and keeps the name.
void SelectStartUnit(AktCBEintraegeDType& selection, std::string_view unitText, int language);
void SelectTargetUnit(AktCBEintraegeDType& selection, std::string_view unitText, int language);

// The name in the language of the unit with this German name. For a real
// category its own list is searched; for the favourites category every
// category's, language by language from German on, the last match of the
// first language that has one counting ("Foot Pound [ft lbf]" is taken as
// the "Energie" unit). "" when nothing matches.
std::string TranslateUnitName(std::string_view germanName, int category, int language);

// The captions beside the value fields: the symbols of the boxes' texts.
struct UnitSymbolTexts {
  std::string start;
  std::string target;
};
UnitSymbolTexts ShowUnitSymbols(std::string_view startBoxText, std::string_view targetBoxText);

// What FillUnitLists does to the unit boxes. With refill false (no category
// in the record) nothing changes. Otherwise both boxes get these entries with
// no choice, the value fields and the symbol captions are emptied (tooltips
// stay), and the icon goes to `icon`.
struct UnitLists {
  bool refill = false;
  std::vector<std::string> start;
  std::vector<std::string> target;
  FavoriteIconState icon = FavoriteIconState::AddDisabled;
};
UnitLists FillUnitLists(const AktCBEintraegeDType& selection, int language, const std::vector<std::string>& favorites);

// Rebuilding the three boxes in a (new) language, keeping record and values:
// fill the category box and choose categoryChoice, apply `units` as
// FillUnitLists says, choose startChoice and targetChoice ("" = no choice),
// write back the saved value texts (no conversion), then ShowUnitSymbols and
// UpdateFavoriteIcon on the boxes' texts.
struct RefillPlan {
  std::vector<std::string> categoryEntries;
  std::string categoryChoice;
  UnitLists units;
  std::string startChoice;
  std::string targetChoice;
};
RefillPlan RefillUnitConverter(const AktCBEintraegeDType& selection, int language,
                               const std::vector<std::string>& favorites);

}  // namespace fenwold
