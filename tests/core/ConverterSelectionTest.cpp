/*
 * Checks the selection half of the converter: how box entries are sorted, how a displayed name is
 * turned into a stored German name with its factors, and how the boxes are filled again in another
 * language. The record holds German names whatever language is on screen, so display texts are
 * translated on the way in and again on the way out. A category has to be chosen before the units,
 * because choosing one clears both units and all four factors. Every test builds its own record,
 * so the tests don't depend on each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "converter/BoxOrder.h"
#include "converter/UnitCatalogue.h"
#include "converter/UnitSelection.h"

using namespace fenwold;

namespace {

// Passed straight through as the catalogue's language numbers, so they must match its numbering;
// they are not consecutive.
constexpr int kGerman = 1, kEnglish = 2, kFrench = 5;
using Texts = std::vector<std::string>;

TEST(ConverterSelection, BoxOrderPutsBlankAndPleaseSelectFirst)
{
  // Case is ignored: by plain byte order "C" would come before "a", here it follows "b".
  EXPECT_EQ(SortedForBox({"b", "C", " ", "a"}), (Texts{" ", "a", "b", "C"}));
  EXPECT_EQ(SortedForBox({"Zeit", "- Bitte wählen -", "Bits n Bytes", "beschleunigung"}),
            (Texts{"- Bitte wählen -", "beschleunigung", "Bits n Bytes", "Zeit"}));
  // Accented letters sort with their plain letters, not after "z".
  EXPECT_EQ(SortedForBox({"Vitesse", "Énergie", "Force", "Débit"}), (Texts{"Débit", "Énergie", "Force", "Vitesse"}));
  // "ß" sorts like "ss", so the third letters compared are e, s and t.
  EXPECT_EQ(SortedForBox({"Eßlöffel", "Esel", "Estrich"}), (Texts{"Esel", "Eßlöffel", "Estrich"}));
}

TEST(ConverterSelection, CategoryBox)
{
  const Texts german = CategoryBoxEntries(kGerman);
  // Fatal on a mismatch, because front(), back() and [1] below are undefined on an empty list.
  ASSERT_EQ(german.size(), 17u);
  EXPECT_EQ(german.front(), "- Bitte wählen -");
  EXPECT_EQ(german[1], "Beschleunigung");
  EXPECT_EQ(german.back(), "Zeit");
  EXPECT_EQ(CategoryBoxEntries(kFrench).front(), "- S'il vous plaît sélectionnez -");
  // The text is looked up in the given language and the German name comes back; the same "Torque"
  // looked up among the German names finds nothing and gives an empty name.
  EXPECT_EQ(SelectedCategoryName("Torque", kEnglish), "Drehmoment");
  EXPECT_EQ(SelectedCategoryNumber("Torque", kEnglish), 3);
  EXPECT_EQ(SelectedCategoryName("Torque", kGerman), "");
  EXPECT_EQ(SelectedCategoryNumber("", kGerman), 0);
}

TEST(ConverterSelection, UnitBoxesAreSortedNames)
{
  const Texts distance = UnitBoxEntries(2, kGerman);
  ASSERT_EQ(distance.size(), 15u);
  EXPECT_EQ(distance.front(), "Dezimeter [dm]");
  EXPECT_EQ(distance.back(), "Zentimeter [cm]");
  // 16 is the favourites category, which has no units of its own; its boxes are filled from the
  // saved favourites by FillUnitLists.
  EXPECT_TRUE(UnitBoxEntries(16, kGerman).empty());
  EXPECT_TRUE(UnitBoxEntries(1, kGerman).empty());
}

TEST(ConverterSelection, ChoosingUnitsFillsTheRecord)
{
  AktCBEintraegeDType s;
  ChooseCategory(s, "Distance", kEnglish);
  EXPECT_EQ(s.Einheit, "Distanz");
  SelectStartUnit(s, "Meters [m]", kEnglish);
  EXPECT_EQ(s.Startgroesse, "Meter [m]");
  // The start unit sets one factor per direction: a metre is 1000 base units on the way to the
  // target, and a base unit is 0.001 metre on the way back.
  EXPECT_EQ(s.FromFaktor, 1000.0);
  EXPECT_EQ(s.ToFaktorReverse, 0.001);
  SelectTargetUnit(s, "Miles [mile]", kEnglish);
  EXPECT_EQ(s.Zielgroesse, "Meilen [mile]");
  // The target unit supplies the other two factors. One metre gives 1 * 1000 *
  // 6.21371192237334e-07, about 0.000621 miles; one mile gives 1609344 * 0.001 = 1609.344 metres.
  EXPECT_EQ(s.ToFaktor, 6.21371192237334e-07);
  EXPECT_EQ(s.FromFaktorReverse, 1609344.0);

  // A name not in the list: factors 0, the name stays.
  SelectTargetUnit(s, "Meilen [mile]", kEnglish);
  // The lookup runs over the English names, so the German text misses although it names the same
  // unit.
  EXPECT_EQ(s.Zielgroesse, "Meilen [mile]");
  EXPECT_EQ(s.ToFaktor, 0.0);
  EXPECT_EQ(s.FromFaktorReverse, 0.0);
  // An empty text changes nothing.
  SelectStartUnit(s, "", kEnglish);
  EXPECT_EQ(s.FromFaktor, 1000.0);

  // A new category clears units and factors.
  ChooseCategory(s, "Area", kEnglish);
  EXPECT_EQ(s.Einheit, "Fläche");
  EXPECT_TRUE(s.Startgroesse.empty() && s.Zielgroesse.empty());
  // The factors set above are zero or positive, so none can cancel another in this sum.
  EXPECT_EQ(s.FromFaktor + s.ToFaktor + s.FromFaktorReverse + s.ToFaktorReverse, 0.0);
}

TEST(ConverterSelection, UnitsInTheFavouritesOrPleaseSelectCategoryGetNoFactors)
{
  for (const char* category : {"Favoriten", "- Bitte wählen -"}) {
    AktCBEintraegeDType s;
    ChooseCategory(s, category, kGerman);
    s.Startgroesse = "Meter [m]";
    // Starting from 5.0 shows that the factors are really overwritten with 0, not merely left at
    // their initial value.
    s.FromFaktor = s.ToFaktorReverse = 5.0;
    SelectStartUnit(s, "Meter [m]", kGerman);
    EXPECT_EQ(s.Startgroesse, "Meter [m]");
    EXPECT_EQ(s.FromFaktor, 0.0);
    EXPECT_EQ(s.ToFaktorReverse, 0.0);
  }
}

TEST(ConverterSelection, TranslateUnitName)
{
  EXPECT_EQ(TranslateUnitName("kilobyte [KB]", 15, kFrench), "kilo-octet [ko]");
  // This German name exists under torque and under energy with different English names, so the
  // category number decides which translation is returned.
  EXPECT_EQ(TranslateUnitName("Kilopond Meter [kp m]", 3, kEnglish), "Kilopond Meters [kp m]");
  EXPECT_EQ(TranslateUnitName("Kilopond Meters [kp m]", 3, kGerman), "");  // German names only
  EXPECT_EQ(TranslateUnitName("Meter [m]", 1, kEnglish), "");
  EXPECT_EQ(TranslateUnitName("Meter [m]", 99, kEnglish), "");
  // In the favourites every category is searched; the last match counts, so
  // the shared names are taken as "Energie" units.
  EXPECT_EQ(TranslateUnitName("Kilopond Meter [kp m]", 16, kEnglish), "Kilopond Meter [kp m]");
  EXPECT_EQ(TranslateUnitName("Meter [m]", 16, kFrench), "Mètres [m]");
  // A name found only in a later language is still found.
  EXPECT_EQ(TranslateUnitName("Liters/Hour [l/h]", 16, kGerman), "Liter/Stunde [l/h]");
  EXPECT_EQ(TranslateUnitName("nothing", 16, kGerman), "");
}

TEST(ConverterSelection, UnitSymbolsOfTheChosenNames)
{
  // The symbol is the part in square brackets; a name without brackets, such as "Acker", has an
  // empty one.
  const UnitSymbolTexts symbols = ShowUnitSymbols("Meter [m]", "Acker");
  EXPECT_EQ(symbols.start, "m");
  EXPECT_EQ(symbols.target, "");
}

TEST(ConverterSelection, FillUnitLists)
{
  AktCBEintraegeDType s;
  EXPECT_FALSE(FillUnitLists(s, kGerman, {}).refill);  // no category yet

  ChooseCategory(s, "- Bitte wählen -", kGerman);
  // A favourite is written "category;start unit;target unit": "2;7;5" is category 2 from "Meilen
  // [mile]" to "Kilometer [km]".
  UnitLists lists = FillUnitLists(s, kGerman, {"2;7;5"});
  EXPECT_TRUE(lists.refill);
  EXPECT_TRUE(lists.start.empty() && lists.target.empty());
  EXPECT_EQ(lists.icon, FavoriteIconState::AddDisabled);

  ChooseCategory(s, "Distanz", kGerman);
  lists = FillUnitLists(s, kGerman, {});
  EXPECT_EQ(lists.start.size(), 15u);
  EXPECT_EQ(lists.start, lists.target);
  EXPECT_EQ(lists.icon, FavoriteIconState::AddDisabled);

  ChooseCategory(s, "Favoriten", kGerman);
  lists = FillUnitLists(s, kGerman, {"2;7;5", "9;7;6"});
  // Each box is sorted on its own, so equal positions don't belong to the same favourite: "Meilen
  // [mile]" is at index 2 here, its partner "Kilometer [km]" at index 1 of the target list.
  EXPECT_EQ(lists.start, (Texts{" ", "Liter/Stunde [l/h]", "Meilen [mile]"}));
  EXPECT_EQ(lists.target, (Texts{" ", "Kilometer [km]", "Liter/Minute [l/min]"}));
  EXPECT_EQ(lists.icon, FavoriteIconState::RemoveDisabled);
  // Without favourites the list is completely empty; the leading blank entry is missing too.
  EXPECT_TRUE(FillUnitLists(s, kGerman, {}).start.empty());
}

TEST(ConverterSelection, RefillInANewLanguageKeepsTheChoice)
{
  AktCBEintraegeDType s;
  ChooseCategory(s, "Bits n Bytes", kGerman);
  SelectStartUnit(s, "kilobyte [KB]", kGerman);
  SelectTargetUnit(s, "bit [b]", kGerman);
  const AktCBEintraegeDType before = s;
  const RefillPlan plan = RefillUnitConverter(s, kFrench, {});
  EXPECT_EQ(plan.categoryChoice, "Bits n Bytes");
  EXPECT_EQ(plan.categoryEntries.front(), "- S'il vous plaît sélectionnez -");
  // The stored name "kilobyte [KB]" is translated for the box only; the record keeps the German
  // name, as the check on Startgroesse below confirms.
  EXPECT_EQ(plan.startChoice, "kilo-octet [ko]");
  EXPECT_EQ(plan.targetChoice, "bit [b]");
  EXPECT_EQ(plan.units.start.size(), 14u);
  EXPECT_EQ(ShowUnitSymbols(plan.startChoice, plan.targetChoice).start, "ko");
  EXPECT_EQ(s.Startgroesse, before.Startgroesse);

  // Nothing chosen yet: the please-select entry, boxes untouched.
  const RefillPlan empty = RefillUnitConverter(AktCBEintraegeDType{}, kEnglish, {});
  EXPECT_EQ(empty.categoryChoice, "- Please select -");
  EXPECT_FALSE(empty.units.refill);
}

TEST(ConverterSelection, RefillOfAFavouriteWithASharedNameFindsNoStartEntry)
{
  // "Drehmoment" from "Kilopond Meter [kp m]" to "Newtonmeter [Nm]", chosen
  // among the favourites, then English: the start box lists the torque
  // unit's English name, but the name is translated as the energy unit.
  AktCBEintraegeDType s;
  ChooseCategory(s, "Favoriten", kGerman);
  s.Startgroesse = "Kilopond Meter [kp m]";
  s.Zielgroesse = "Newtonmeter [Nm]";
  const RefillPlan plan = RefillUnitConverter(s, kEnglish, {"3;2;3"});
  EXPECT_EQ(plan.categoryChoice, "Favorites");
  EXPECT_EQ(plan.units.start, (Texts{" ", "Kilopond Meters [kp m]"}));
  EXPECT_EQ(plan.startChoice, "");
  EXPECT_EQ(plan.targetChoice, "Newtonmeters [Nm]");
}

}  // namespace
