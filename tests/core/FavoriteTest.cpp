/*
 * Checks favourites, unit pairs kept as texts of the form "category;start unit;target unit", all
 * the way from parsing to conversion. BuildFavoriteEntry turns a category and two unit names into
 * such a text, AddFavorite and RemoveFavorite change the list, FillFavoriteUnitList and
 * FilterFavoritePartners turn the list into box entries, and SelectFavoritePair loads the chosen
 * pair's factors into a selection state. The conversion functions then read that state, so a
 * category and a pair are chosen before converting. Steps within one test build on each other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "converter/Favorites.h"
#include "converter/UnitCatalogue.h"
#include "converter/UnitConversion.h"
#include "converter/UnitSelection.h"

using namespace fenwold;

namespace {

// Language numbers as the unit functions take them; unit names passed beside them have to be
// spelled in that language, since a pair is looked up by name.
constexpr int kGerman = 1, kFrench = 5;
using Texts = std::vector<std::string>;

TEST(Favorite, ParseFavoriteEntry)
{
  // An expected {} is the default entry, the outcome for rejected text. Blanks around the whole
  // text are dropped, but a blank inside, as in "2; 7;5", rejects it. Numbers must fit 32 bits:
  // 2147483647 is read, one more rejects the whole entry. Parsing checks the form only, so
  // "16;1;1" passes here although NamesUnitPair refuses it.
  const struct {
    const char* text;
    FavoriteEntry entry;
  } cases[] = {
      {"2;7;5", {2, 7, 5}},
      {" 2;7;5 ", {2, 7, 5}},
      {"\t9;7;6\r\n", {9, 7, 6}},
      {"02;007;5", {2, 7, 5}},
      {"0;0;0", {0, 0, 0}},
      {"16;1;1", {16, 1, 1}},
      {"2147483647;1;1", {2147483647, 1, 1}},
      {"2147483648;1;1", {}},
      {"2;7", {}},
      {"2;7;5;1", {}},
      {";7;5", {}},
      {"2;7;", {}},
      {"2;;5", {}},
      {"2; 7;5", {}},
      {"-2;7;5", {}},
      {"a;b;c", {}},
      {"", {}},
      {";;", {}},
      {"2,7,5", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseFavoriteEntry(c.text), c.entry) << c.text;
}

TEST(Favorite, NamesUnitPair)
{
  // Units count from 1: category 2 ends at unit 15, so 15 passes while 16 and 0 fail.
  EXPECT_TRUE(NamesUnitPair({2, 15, 1}));
  // Start and target may be the same unit; what counts is that both numbers exist in the category.
  EXPECT_TRUE(NamesUnitPair({17, 10, 10}));
  EXPECT_FALSE(NamesUnitPair({2, 16, 1}));
  EXPECT_FALSE(NamesUnitPair({2, 0, 1}));
  // Category 16 is the favourites themselves, as the icon test uses it, so it holds no pair that
  // could be stored; 1 and 18 name no unit category either.
  EXPECT_FALSE(NamesUnitPair({16, 1, 1}));
  EXPECT_FALSE(NamesUnitPair({1, 1, 1}));
  EXPECT_FALSE(NamesUnitPair({18, 1, 1}));
}

TEST(Favorite, BuildFavoriteEntry)
{
  // The overload with numbers only writes them down, but a unit number 0 yields an empty text
  // instead of an entry.
  EXPECT_EQ(BuildFavoriteEntry(2, 7, 5), "2;7;5");
  EXPECT_EQ(BuildFavoriteEntry(2, 0, 5), "");
  // The overload with names finds each name's position in the category: "Meilen [mile]" is unit 7
  // and "Kilometer [km]" unit 5 of category 2.
  EXPECT_EQ(BuildFavoriteEntry(2, "Meilen [mile]", "Kilometer [km]", kGerman), "2;7;5");
  // The entry does not depend on the language.
  EXPECT_EQ(BuildFavoriteEntry(2, "Miles [mile]", "Kilomètres [km]", kFrench), "2;7;5");
  // Blanks around the names are ignored in the lookup.
  EXPECT_EQ(BuildFavoriteEntry(9, " Liter/Stunde [l/h] ", "Liter/Minute [l/min]", kGerman), "9;7;6");
  // Every failed lookup ends in the empty text, which AddFavorite refuses, so a half-chosen pair
  // cannot enter the list.
  EXPECT_EQ(BuildFavoriteEntry(2, "Meilen [mile]", "", kGerman), "");
  EXPECT_EQ(BuildFavoriteEntry(2, "Meilen [mile]", "Liter [l]", kGerman), "");
  EXPECT_EQ(BuildFavoriteEntry(16, "Meilen [mile]", "Kilometer [km]", kGerman), "");
  EXPECT_EQ(BuildFavoriteEntry(1, "Meilen [mile]", "Kilometer [km]", kGerman), "");
}

TEST(Favorite, AddingAPairOnce)
{
  Texts favorites;
  EXPECT_FALSE(IsCurrentPairFavorite(favorites, "2;7;5"));
  // The result tells whether the list changed: a duplicate and the empty entry are refused, and a
  // new pair goes to the end, so the list keeps the order of adding.
  EXPECT_TRUE(AddFavorite(favorites, "2;7;5"));
  EXPECT_FALSE(AddFavorite(favorites, "2;7;5"));
  EXPECT_FALSE(AddFavorite(favorites, ""));
  EXPECT_TRUE(AddFavorite(favorites, "9;7;6"));
  EXPECT_EQ(favorites, (Texts{"2;7;5", "9;7;6"}));
  EXPECT_TRUE(IsCurrentPairFavorite(favorites, "9;7;6"));
  EXPECT_FALSE(IsCurrentPairFavorite(favorites, ""));
}

TEST(Favorite, IconState)
{
  AktCBEintraegeDType s;
  ChooseCategory(s, "Distanz", kGerman);
  // Without chosen units there is nothing to add, so the icon is disabled even though the list is
  // empty.
  EXPECT_EQ(UpdateFavoriteIcon(s, {}, 2, "", "", kGerman), FavoriteIconState::AddDisabled);
  SelectStartUnit(s, "Meilen [mile]", kGerman);
  SelectTargetUnit(s, "Kilometer [km]", kGerman);
  EXPECT_EQ(UpdateFavoriteIcon(s, {}, 2, "Meilen [mile]", "Kilometer [km]", kGerman), FavoriteIconState::Add);
  // A pair that is already stored cannot be added again, so the icon goes back to disabled.
  EXPECT_EQ(UpdateFavoriteIcon(s, {"2;7;5"}, 2, "Meilen [mile]", "Kilometer [km]", kGerman),
            FavoriteIconState::AddDisabled);

  // In the favourites category the icon removes instead of adds, and it stays disabled until
  // SelectFavoritePair has put a pair into the state.
  ChooseCategory(s, "Favoriten", kGerman);
  EXPECT_EQ(UpdateFavoriteIcon(s, {"2;7;5"}, 16, "", "", kGerman), FavoriteIconState::RemoveDisabled);
  SelectFavoritePair(s, {"2;7;5"}, "Meilen [mile]", "Kilometer [km]", kGerman);
  EXPECT_EQ(UpdateFavoriteIcon(s, {"2;7;5"}, 16, "Meilen [mile]", "Kilometer [km]", kGerman),
            FavoriteIconState::Remove);

  // EXPECT_STREQ compares the characters, not the pointers. The keys are the German texts.
  EXPECT_STREQ(FavoriteIconTooltipKey(FavoriteIconState::AddDisabled), "zu Favoriten hinzufügen");
  EXPECT_STREQ(FavoriteIconTooltipKey(FavoriteIconState::RemoveDisabled), "von Favoriten entfernen");
}

TEST(Favorite, ClickOnTheIcon)
{
  using S = FavoriteIconState;
  // A click acts only if the state is an enabled one, the category is above 1 and both flags are
  // true; each None row breaks one of these conditions.
  const struct {
    S state;
    int category;
    bool start, target;
    FavoriteClick action;
  } cases[] = {
      {S::Add, 2, true, true, FavoriteClick::Add},          {S::Remove, 16, true, true, FavoriteClick::Remove},
      {S::AddDisabled, 2, true, true, FavoriteClick::None}, {S::RemoveDisabled, 16, true, true, FavoriteClick::None},
      {S::Add, 1, true, true, FavoriteClick::None},         {S::Add, 0, true, true, FavoriteClick::None},
      {S::Add, 2, false, true, FavoriteClick::None},        {S::Remove, 16, true, false, FavoriteClick::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FavoriteClickAction(c.state, c.category, c.start, c.target), c.action)
        << static_cast<int>(c.state) << " " << c.category << c.start << c.target;
}

TEST(Favorite, UnitListsOfTheFavourites)
{
  // "1;1;1" and "2;99;1" name no valid pair and are skipped whole, so unit 1 of category 2 is
  // missing from the targets although it exists. Units 7 and 5 of category 2 occur twice but are
  // listed once. The names come out sorted after a blank first entry.
  const Texts favorites = {"2;7;5", "2;8;5", "1;1;1", "2;99;1", "9;7;6", "2;7;15"};
  EXPECT_EQ(FillFavoriteUnitList(favorites, FavoriteSide::Start, kGerman),
            (Texts{" ", "Liter/Stunde [l/h]", "Meilen [mile]", "Meter [m]"}));
  EXPECT_EQ(FillFavoriteUnitList(favorites, FavoriteSide::Target, kGerman),
            (Texts{" ", "Kilometer [km]", "Liter/Minute [l/min]", "Zentimeter [cm]"}));
  EXPECT_EQ(FillFavoriteUnitList({}, FavoriteSide::Start, kGerman), std::nullopt);  // box left alone
  // Favourites without a valid pair give an empty list, without even the blank entry. That differs
  // from no favourites at all, where no list is returned.
  EXPECT_EQ(FillFavoriteUnitList({"1;1;1"}, FavoriteSide::Start, kGerman), Texts{});
}

// The three pairs give "Meter [m]" one partner, and "Meilen [mile]" and "Kilometer [km]" two each,
// so that both the automatic and the open choice can be tested.
class FavoritePartners : public ::testing::Test {
 protected:
  const Texts favorites_ = {"2;7;5", "2;8;5", "2;7;15"};  // mile-km, m-km, mile-cm
};

TEST_F(FavoritePartners, AStartUnitWithOnePartnerChoosesIt)
{
  // The side says which box the user changed; the first text is its new choice, the second the
  // current text of the other box. Here "other" is the target box.
  const FavoritePartnerUpdate u = FilterFavoritePartners(favorites_, FavoriteSide::Start, "Meter [m]", "", kGerman);
  EXPECT_TRUE(u.other.refill);
  EXPECT_EQ(u.other.entries, (Texts{" ", "Kilometer [km]"}));
  EXPECT_EQ(u.other.choice, "Kilometer [km]");
  EXPECT_TRUE(u.own.refill);
  // The changed box keeps its full list; only the other one is narrowed.
  EXPECT_EQ(u.own.entries, (Texts{" ", "Meilen [mile]", "Meter [m]"}));
  EXPECT_EQ(u.own.choice, "Meter [m]");
}

TEST_F(FavoritePartners, AnEarlierTargetThatIsNoPartnerLeavesNoChoice)
{
  // The single partner is chosen by itself only when the other box was empty, as in the test
  // before. A text that is no partner leads to no choice instead.
  const FavoritePartnerUpdate u =
      FilterFavoritePartners(favorites_, FavoriteSide::Start, "Meter [m]", "Zentimeter [cm]", kGerman);
  EXPECT_EQ(u.other.entries, (Texts{" ", "Kilometer [km]"}));
  EXPECT_EQ(u.other.choice, "");
}

TEST_F(FavoritePartners, SeveralPartnersAreAllOffered)
{
  // The earlier target is still among the partners, so it stays chosen.
  const FavoritePartnerUpdate u =
      FilterFavoritePartners(favorites_, FavoriteSide::Start, "Meilen [mile]", "Zentimeter [cm]", kGerman);
  EXPECT_EQ(u.other.entries, (Texts{" ", "Kilometer [km]", "Zentimeter [cm]"}));
  EXPECT_EQ(u.other.choice, "Zentimeter [cm]");
  // From the target side the roles swap. Two start units fit "Kilometer [km]", so none is chosen
  // for the user.
  const FavoritePartnerUpdate fromTarget =
      FilterFavoritePartners(favorites_, FavoriteSide::Target, "Kilometer [km]", "", kGerman);
  EXPECT_EQ(fromTarget.other.entries, (Texts{" ", "Meilen [mile]", "Meter [m]"}));
  EXPECT_EQ(fromTarget.other.choice, "");
  EXPECT_EQ(fromTarget.own.choice, "Kilometer [km]");
}

TEST_F(FavoritePartners, TheBlankEntryBringsBackEverything)
{
  const FavoritePartnerUpdate u =
      FilterFavoritePartners(favorites_, FavoriteSide::Start, " ", "Kilometer [km]", kGerman);
  EXPECT_EQ(u.other.entries, (Texts{" ", "Kilometer [km]", "Zentimeter [cm]"}));
  EXPECT_EQ(u.other.choice, "Kilometer [km]");
  EXPECT_EQ(u.own.entries, (Texts{" ", "Meilen [mile]", "Meter [m]"}));
  EXPECT_EQ(u.own.choice, "");
}

TEST(Favorite, SharedNamesAreListedOncePerFavourite)
{
  const Texts favorites = {"3;1;2", "5;1;4"};  // torque and energy, alike in German
  // The full list joins equal names into one entry, although they belong to categories 3 and 5.
  EXPECT_EQ(FillFavoriteUnitList(favorites, FavoriteSide::Target, kGerman), (Texts{" ", "Kilopond Meter [kp m]"}));
  const FavoritePartnerUpdate u =
      FilterFavoritePartners(favorites, FavoriteSide::Start, "Foot Pound [ft lbf]", "", kGerman);
  // The partner list holds one entry per matching favourite, equal names included. That counts as
  // two partners, so nothing is chosen automatically.
  EXPECT_EQ(u.other.entries, (Texts{" ", "Kilopond Meter [kp m]", "Kilopond Meter [kp m]"}));
  EXPECT_EQ(u.other.choice, "");
}

TEST(Favorite, SelectFavoritePairTakesTheFirstMatchingEntry)
{
  AktCBEintraegeDType s;
  ChooseCategory(s, "Favoriten", kGerman);
  // Both entries fit the names, and the order in the list decides: "5;1;4" stands first, so the
  // factors of category 5 are loaded.
  SelectFavoritePair(s, {"5;1;4", "3;1;2"}, "Foot Pound [ft lbf]", "Kilopond Meter [kp m]", kGerman);
  EXPECT_EQ(s.Einheit, "Favoriten");
  EXPECT_EQ(s.Startgroesse, "Foot Pound [ft lbf]");
  EXPECT_EQ(s.FromFaktor, 1.356);  // "Energie"
  // The factors of the two directions are reciprocals to 15 digits: 1 / 9.8 = 0.102040816326531
  // and 1 / 1.356 = 0.737463126843658.
  EXPECT_EQ(s.ToFaktor, 0.102040816326531);
  EXPECT_EQ(s.FromFaktorReverse, 9.8);
  EXPECT_EQ(s.ToFaktorReverse, 0.737463126843658);

  SelectFavoritePair(s, {"5;1;4"}, "Foot Pound [ft lbf]", "Newtonmeter [Nm]", kGerman);  // no such favourite
  EXPECT_EQ(s.FromFaktor, 1.356);

  // A blank start unit asks only for the start value to be cleared, yet both unit names and all
  // four factors in the state are reset.
  const FavoritePairResult cleared = SelectFavoritePair(s, {"5;1;4"}, " ", "Kilopond Meter [kp m]", kGerman);
  EXPECT_TRUE(cleared.clearStartValue);
  EXPECT_FALSE(cleared.clearTargetValue);
  EXPECT_TRUE(s.Startgroesse.empty() && s.Zielgroesse.empty());
  EXPECT_EQ(s.FromFaktor + s.ToFaktor + s.FromFaktorReverse + s.ToFaktorReverse, 0.0);
}

TEST(Favorite, AFavouriteConvertsLikeItsCategory)
{
  AktCBEintraegeDType inCategory;
  ChooseCategory(inCategory, "Volumenstrom", kGerman);
  SelectStartUnit(inCategory, "Liter/Stunde [l/h]", kGerman);
  SelectTargetUnit(inCategory, "Liter/Minute [l/min]", kGerman);
  Texts favorites;
  ASSERT_TRUE(AddFavorite(favorites, BuildFavoriteEntry(9, "Liter/Stunde [l/h]", "Liter/Minute [l/min]", kGerman)));
  EXPECT_EQ(favorites, Texts{"9;7;6"});

  AktCBEintraegeDType inFavorites;
  ChooseCategory(inFavorites, "Favoriten", kGerman);
  SelectFavoritePair(inFavorites, favorites, "Liter/Stunde [l/h]", "Liter/Minute [l/min]", kGerman);
  // 90 litres per hour are 1,5 litres per minute, so the line after this one has to lead back to
  // 90. It needs the reverse factors, which SelectFavoritePair must therefore load too.
  EXPECT_EQ(ConvertStartToTarget("90", inFavorites, "1", 2).outputText,
            ConvertStartToTarget("90", inCategory, "1", 2).outputText);
  EXPECT_EQ(ConvertTargetToStart("1,5", inFavorites, "1", 2).outputText, std::optional<std::string>("90"));
}

TEST(Favorite, RemovingAPair)
{
  Texts favorites = {"2;7;5", "9;7;6"};
  // No category is passed, so it has to be found from the two names. True means that the names
  // form a pair of some category and the list was not empty, not that an entry was removed.
  EXPECT_TRUE(RemoveFavorite(favorites, "Meilen [mile]", "Kilometer [km]", kGerman));
  EXPECT_EQ(favorites, Texts{"9;7;6"});
  // No favourite of these names: nothing removed, the boxes are rebuilt all the same.
  EXPECT_TRUE(RemoveFavorite(favorites, "Meter [m]", "Yard [yd]", kGerman));
  EXPECT_EQ(favorites, Texts{"9;7;6"});
  // Names of no one category, an empty box text or no favourites: nothing at all.
  EXPECT_FALSE(RemoveFavorite(favorites, "Meter [m]", "Liter [l]", kGerman));
  EXPECT_FALSE(RemoveFavorite(favorites, "", "Liter/Minute [l/min]", kGerman));
  Texts none;
  EXPECT_FALSE(RemoveFavorite(none, "Meilen [mile]", "Kilometer [km]", kGerman));
  // The last one.
  EXPECT_TRUE(RemoveFavorite(favorites, "Liter/Stunde [l/h]", "Liter/Minute [l/min]", kGerman));
  EXPECT_TRUE(favorites.empty());
}

TEST(Favorite, RemovingAPairWhoseNamesTorqueAndEnergyShare)
{
  // Both present: the names are found as a "Drehmoment" pair first.
  Texts both = {"5;1;4", "3;1;2"};
  // The category order decides here, not the list order as in SelectFavoritePair: category 3 is
  // tried before 5, so "3;1;2" goes although it stands second.
  EXPECT_TRUE(RemoveFavorite(both, "Foot Pound [ft lbf]", "Kilopond Meter [kp m]", kGerman));
  EXPECT_EQ(both, Texts{"5;1;4"});
  // The "Energie" favourite alone can be removed too.
  EXPECT_TRUE(RemoveFavorite(both, "Foot Pound [ft lbf]", "Kilopond Meter [kp m]", kGerman));
  EXPECT_TRUE(both.empty());
}

}  // namespace
