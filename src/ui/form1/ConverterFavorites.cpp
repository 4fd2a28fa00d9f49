// The unit converter's favourites: the icon that adds or removes the current
// pair, and the unit boxes of the category "Favoriten".
#include <QLineEdit>

#include "CalcUnit.h"
#include "Controls.h"
#include "ConverterBoxes.h"
#include "Pictures.h"
#include "converter/Favorites.h"
#include "texts/LanguageUnit.h"

using converter_ui::BoxText;
using converter_ui::ChooseEntry;
using converter_ui::FillBox;
using converter_ui::ToEntries;

namespace {

// The icon's state lives as a dynamic property on Img_Favoriten itself, not in a window member.
// Before the first SetFavoriteIconState the property is unset and reads as 0.
const char* const kIconStateProperty = "Tag";

// Side 1 is the start box; any other number counts as the target side, for which the callers pass
// 2.
fenwold::FavoriteSide sideOf(int side)
{
  return side == 1 ? fenwold::FavoriteSide::Start : fenwold::FavoriteSide::Target;
}

// Without a refill the box keeps both its entries and its choice. The refill must come first
// because FillBox drops the choice; a choice that is empty or not among the new entries leaves the
// box unselected.
void applyBoxUpdate(QComboBox* box, const fenwold::BoxUpdate& update)
{
  if (!update.refill) return;
  FillBox(box, update.entries);
  ChooseEntry(box, update.choice);
}

}  // namespace

int TForm1::FavoriteIconState() const
{
  return Img_Favoriten->property(kIconStateProperty).toInt();
}

// The text depends on the current language, so retranslateConverter has to build it again after a
// language change.
QString TForm1::FavoriteIconHint(int state) const
{
  // What a click does, and the keys that click it too.
  const char* key = fenwold::FavoriteIconTooltipKey(static_cast<fenwold::FavoriteIconState>(state));
  return QString::fromStdString(fenwold::LangText(key, FSprache) + '\n' +
                                fenwold::LangText("Taste: Leertaste oder Eingabetaste", FSprache));
}

void TForm1::SetFavoriteIconState(int state)
{
  // The order is the state number: 0 add, 1 remove, 2 add disabled, 3 remove disabled. The hidden
  // labels only lend their picture names to the visible icon.
  const TLabel* pictures[] = {Img_FavAdd, Img_FavRem, Img_FavAddDisabled, Img_FavRemDisabled};
  if (state < 0 || state > 3) return;
  Img_Favoriten->setProperty(kIconStateProperty, state);
  ui::SetPicture(Img_Favoriten, ui::PictureName(pictures[state]));
  Img_Favoriten->setToolTip(FavoriteIconHint(state));
}

QString TForm1::BuildFavoriteEntry() const
{
  return QString::fromStdString(
      fenwold::BuildFavoriteEntry(SelectedCategoryNumber(), BoxText(CB_Start), BoxText(CB_Ziel), FSprache));
}

bool TForm1::IsCurrentPairFavorite() const
{
  return fenwold::IsCurrentPairFavorite(ToEntries(FFavoriten), BuildFavoriteEntry().toStdString());
}

// Works on a copy of the list and stores it back only if the entry was added. That must happen
// before UpdateFavoriteIcon, which reads FFavoriten and has the last word on the icon.
void TForm1::AddFavorite()
{
  std::vector<std::string> favorites = ToEntries(FFavoriten);
  if (fenwold::AddFavorite(favorites, BuildFavoriteEntry().toStdString())) {
    FFavoriten = converter_ui::FromEntries(favorites);
    SetFavoriteIconState(static_cast<int>(fenwold::FavoriteIconState::AddDisabled));
  }
  UpdateFavoriteIcon();
}

void TForm1::RemoveFavorite()
{
  // The pair is read from the boxes before FillUnitLists, which can empty them. The shortened list
  // must be stored first, since FillUnitLists reads it, and the icon is set last because a refill
  // sets an icon state of its own.
  std::vector<std::string> favorites = ToEntries(FFavoriten);
  if (!fenwold::RemoveFavorite(favorites, BoxText(CB_Start), BoxText(CB_Ziel), FSprache)) return;
  FFavoriten = converter_ui::FromEntries(favorites);
  FillUnitLists();
  SetFavoriteIconState(static_cast<int>(fenwold::FavoriteIconState::RemoveDisabled));
}

void TForm1::UpdateFavoriteIcon()
{
  const auto target = fenwold::UpdateFavoriteIcon(AktCBEintraegeD, ToEntries(FFavoriten), SelectedCategoryNumber(),
                                                  BoxText(CB_Start), BoxText(CB_Ziel), FSprache);
  // An unchanged state is skipped, so picture and tooltip are not set again on every choice.
  if (FavoriteIconState() != static_cast<int>(target)) SetFavoriteIconState(static_cast<int>(target));
}

// No result means the box stays as it is; otherwise it is refilled and left without a choice.
void TForm1::FillFavoriteUnitList(int side)
{
  const auto entries = fenwold::FillFavoriteUnitList(ToEntries(FFavoriten), sideOf(side), FSprache);
  if (entries) FillBox(side == 1 ? CB_Start : CB_Ziel, *entries);
}

void TForm1::FilterFavoritePartners(int side)
{
  // For side 1 the user has just chosen in CB_Start, so CB_Ziel is the partner to narrow. Both
  // texts are read before either box is rewritten, and rewriting them from code does not raise
  // activated, so the two change handlers do not call each other.
  QComboBox* own = side == 1 ? CB_Start : CB_Ziel;
  QComboBox* other = side == 1 ? CB_Ziel : CB_Start;
  const auto update =
      fenwold::FilterFavoritePartners(ToEntries(FFavoriten), sideOf(side), BoxText(own), BoxText(other), FSprache);
  applyBoxUpdate(other, update.other);
  applyBoxUpdate(own, update.own);
}

// Runs after FilterFavoritePartners, because it judges the pair by the texts the filter left in
// the boxes. A cleared value loses its tooltip too, which would otherwise still describe the old
// number.
void TForm1::SelectFavoritePair()
{
  const auto result = fenwold::SelectFavoritePair(AktCBEintraegeD, ToEntries(FFavoriten), BoxText(CB_Start),
                                                  BoxText(CB_Ziel), FSprache);
  if (result.clearStartValue) {
    Ed_Startwert->clear();
    Ed_Startwert->setToolTip(QString());
  }
  if (result.clearTargetValue) {
    Ed_Zielwert->clear();
    Ed_Zielwert->setToolTip(QString());
  }
}

void TForm1::Img_FavoritenClick()
{
  // Category 0 stands for no category chosen; the two flags tell whether each unit box has a
  // choice.
  const auto action = fenwold::FavoriteClickAction(static_cast<fenwold::FavoriteIconState>(FavoriteIconState()),
                                                   CB_Einheiten->currentIndex() < 0 ? 0 : SelectedCategoryNumber(),
                                                   CB_Start->currentIndex() >= 0, CB_Ziel->currentIndex() >= 0);
  if (action == fenwold::FavoriteClick::Add) AddFavorite();
  if (action == fenwold::FavoriteClick::Remove) RemoveFavorite();
}

// A press shows the icon pushed in by one pixel while it can be clicked.
void TForm1::Img_FavoritenMouseDown()
{
  const int state = FavoriteIconState();
  // Only states 0 (add) and 1 (remove) react to a press; the two disabled pictures stay put.
  if (state != 0 && state != 1) return;
  FDownClicked = true;
  Img_Favoriten->move(Img_Favoriten->pos() + QPoint(1, 1));
}

void TForm1::Img_FavoritenMouseUp()
{
  // The flag decides, not the icon state, because a click may already have changed the state to a
  // disabled one. Only a press that moved the icon is undone, so it cannot drift: (408, 114) goes
  // to (409, 115) and back.
  if (!FDownClicked) return;
  FDownClicked = false;
  Img_Favoriten->move(Img_Favoriten->pos() - QPoint(1, 1));
}
