// The unit converter's favourites: pairs of a start and a target unit of one
// category, kept as entries "c;s;t" (category number, start unit number,
// target unit number) in the order they were added. Everything here works on
// the list of entries and on the texts of the boxes; the window shows the
// results.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converter/UnitConversion.h"

namespace fenwold {

// The favourites icon; the numbers are the icon's state values.
enum class FavoriteIconState { Add = 0, Remove = 1, AddDisabled = 2, RemoveDisabled = 3 };
// The language-table key of the icon's tooltip in that state.
const char* FavoriteIconTooltipKey(FavoriteIconState state);

enum class FavoriteSide { Start = 1, Target = 2 };

struct FavoriteEntry {
  int category = 0;
  int startUnit = 0;
  int targetUnit = 0;
  bool operator==(const FavoriteEntry&) const = default;
};

// "c;s;t": digits and exactly two ";" with a number on each side, blanks
// around it allowed, leading zeros too. Anything else, and a number beyond
// 2147483647, gives {0, 0, 0}.
FavoriteEntry ParseFavoriteEntry(std::string_view text);
// A real category and two unit numbers within its units.
bool NamesUnitPair(const FavoriteEntry& entry);

// "c;s;t" in plain decimal; "" unless all three are above 0.
std::string BuildFavoriteEntry(int category, int startUnit, int targetUnit);
// The entry of the chosen category (its number) and the texts of the start and
// target boxes in the given language; "" when a text is empty or not a unit of
// that category, and always for the favourites category itself.
std::string BuildFavoriteEntry(int categoryNumber, std::string_view startBoxText, std::string_view targetBoxText,
                               int language);

bool IsCurrentPairFavorite(const std::vector<std::string>& favorites, std::string_view entry);
// Appends the entry unless it is empty or already there; true when appended
// (the icon then goes to AddDisabled before UpdateFavoriteIcon).
bool AddFavorite(std::vector<std::string>& favorites, std::string_view entry);
// Removes the favourite of the two chosen names. The first real category
// (2 ... 15, 17) whose list holds both names decides the entry; when no
// favourite equals it, the first favourite that shows these two names is
// removed instead (an "Energie" pair of names that "Drehmoment" also has
// could not be removed otherwise). Returns true when the window is to rebuild
// the unit boxes (FillUnitLists) and show RemoveDisabled, whether or not an
// entry was removed.
bool RemoveFavorite(std::vector<std::string>& favorites, std::string_view startBoxText, std::string_view targetBoxText,
                    int language);

// The state the icon should show for the selection; the window changes the
// icon only when its state differs. categoryNumber is that of the category
// box's text (0 when none).
FavoriteIconState UpdateFavoriteIcon(const AktCBEintraegeDType& selection, const std::vector<std::string>& favorites,
                                     int categoryNumber, std::string_view startBoxText, std::string_view targetBoxText,
                                     int language);

enum class FavoriteClick { None, Add, Remove };
// What a click on the icon does; the two flags say whether the start and the
// target box have a chosen entry.
FavoriteClick FavoriteClickAction(FavoriteIconState state, int categoryNumber, bool startChosen, bool targetChosen);

// The entries of one favourites box: " " first, then every unit name of that
// side once, in box order. nullopt when there are no favourites: the box is
// then left as it is.
std::optional<std::vector<std::string>> FillFavoriteUnitList(const std::vector<std::string>& favorites,
                                                             FavoriteSide side, int language);

// A box to refill with these entries (in box order) and then to choose
// `choice` in ("" for no choice); refill false leaves the box as it is.
struct BoxUpdate {
  bool refill = false;
  std::vector<std::string> entries;
  std::string choice;
};
struct FavoritePartnerUpdate {
  BoxUpdate own;  // the box the user chose in
  BoxUpdate other;
};
// After a choice in the favourites category on `side`: the other box offers
// the partners of the chosen unit, or everything again after the blank entry.
FavoritePartnerUpdate FilterFavoritePartners(const std::vector<std::string>& favorites, FavoriteSide side,
                                             std::string_view ownBoxText, std::string_view otherBoxText, int language);

// Takes the pair chosen in the favourites category into the selection: the
// first favourite that shows these two names decides the units and factors.
// With a box text empty, the selection is cleared and the value field of
// that side (text and tooltip) is to be emptied.
struct FavoritePairResult {
  bool clearStartValue = false;
  bool clearTargetValue = false;
};
FavoritePairResult SelectFavoritePair(AktCBEintraegeDType& selection, const std::vector<std::string>& favorites,
                                      std::string_view startBoxText, std::string_view targetBoxText, int language);

}  // namespace fenwold
