// The unit converter's favourites: the icon that adds or removes the current
// pair, and the unit boxes of the category "Favoriten".
#include <QLineEdit>

#include "Controls.h"
#include "Pictures.h"
#include "converter/ConverterBoxes.h"
#include "converter/ConverterPage.h"
#include "converter/Favorites.h"
#include "converter/UnitConverter.h"
#include "texts/LanguageUnit.h"

using converter_ui::BoxText;
using converter_ui::ChooseEntry;
using converter_ui::FillBox;
using converter_ui::ToEntries;

namespace {

// The icon's state lives on the Img_Favoriten widget itself, as a dynamic Qt property of this
// name, and not in a field of UnitConverter.
const char* const kIconStateProperty = "Tag";

// Side 1 is the start box; any other number counts as the target. CB_StartChange passes 1 and
// CB_ZielChange passes 2.
fenwold::FavoriteSide sideOf(int side)
{
  return side == 1 ? fenwold::FavoriteSide::Start : fenwold::FavoriteSide::Target;
}

// Without a refill the box keeps both its entries and its choice. With one, the choice must follow
// the filling, since FillBox ends with no entry chosen; an empty or unlisted choice leaves it so.
void applyBoxUpdate(QComboBox* box, const fenwold::BoxUpdate& update)
{
  if (!update.refill) return;
  FillBox(box, update.entries);
  ChooseEntry(box, update.choice);
}

}  // namespace

// Before the first SetFavoriteIconState the property is unset and reads as 0, the same number as
// the first picture.
int UnitConverter::FavoriteIconState() const
{
  return m_page->Img_Favoriten->property(kIconStateProperty).toInt();
}

QString UnitConverter::FavoriteIconHint(int state) const
{
  // What a click does, and the keys that click it too.
  const char* key = fenwold::FavoriteIconTooltipKey(static_cast<fenwold::FavoriteIconState>(state));
  return QString::fromStdString(fenwold::LangText(key, m_language) + '\n' +
                                fenwold::LangText("Taste: Leertaste oder Eingabetaste", m_language));
}

void UnitConverter::SetFavoriteIconState(int state)
{
  // The state is the index into this array, so its order must match the numbers of
  // FavoriteIconState: 0 and 1 are the clickable pictures, 2 and 3 their disabled forms. The
  // hidden labels serve only as the source of the picture names.
  const TLabel* pictures[] = {m_page->Img_FavAdd, m_page->Img_FavRem, m_page->Img_FavAddDisabled,
                              m_page->Img_FavRemDisabled};
  if (state < 0 || state > 3) return;
  m_page->Img_Favoriten->setProperty(kIconStateProperty, state);
  ui::SetPicture(m_page->Img_Favoriten, ui::PictureName(pictures[state]));
  // The hint is made in the language valid at this moment, so a change of language shows only
  // after the state is set again.
  m_page->Img_Favoriten->setToolTip(FavoriteIconHint(state));
}

QString UnitConverter::BuildFavoriteEntry() const
{
  return QString::fromStdString(fenwold::BuildFavoriteEntry(SelectedCategoryNumber(), BoxText(m_page->CB_Start),
                                                            BoxText(m_page->CB_Ziel), m_language));
}

bool UnitConverter::IsCurrentPairFavorite() const
{
  return fenwold::IsCurrentPairFavorite(ToEntries(FFavoriten), BuildFavoriteEntry().toStdString());
}

// Works on a copy of the list; FFavoriten is replaced only when the pair was really added. The
// closing UpdateFavoriteIcon runs in either case and has the last word on the icon.
void UnitConverter::AddFavorite()
{
  std::vector<std::string> favorites = ToEntries(FFavoriten);
  if (fenwold::AddFavorite(favorites, BuildFavoriteEntry().toStdString())) {
    FFavoriten = converter_ui::FromEntries(favorites);
    SetFavoriteIconState(static_cast<int>(fenwold::FavoriteIconState::AddDisabled));
  }
  UpdateFavoriteIcon();
}

// The pair is taken from the box texts before FillUnitLists, which can empty both boxes and the
// value fields. The icon state is set last because refilling the lists sets a state of its own.
void UnitConverter::RemoveFavorite()
{
  std::vector<std::string> favorites = ToEntries(FFavoriten);
  if (!fenwold::RemoveFavorite(favorites, BoxText(m_page->CB_Start), BoxText(m_page->CB_Ziel), m_language)) return;
  FFavoriten = converter_ui::FromEntries(favorites);
  FillUnitLists();
  SetFavoriteIconState(static_cast<int>(fenwold::FavoriteIconState::RemoveDisabled));
}

void UnitConverter::UpdateFavoriteIcon()
{
  const auto target = fenwold::UpdateFavoriteIcon(AktCBEintraegeD, ToEntries(FFavoriten), SelectedCategoryNumber(),
                                                  BoxText(m_page->CB_Start), BoxText(m_page->CB_Ziel), m_language);
  // An unchanged state is skipped, so picture and hint are not set again at each choice of a unit.
  if (FavoriteIconState() != static_cast<int>(target)) SetFavoriteIconState(static_cast<int>(target));
}

void UnitConverter::FillFavoriteUnitList(int side)
{
  const auto entries = fenwold::FillFavoriteUnitList(ToEntries(FFavoriten), sideOf(side), m_language);
  // No entries returned means the box stays as it is, which differs from an empty list, which
  // would clear it.
  if (entries) FillBox(side == 1 ? m_page->CB_Start : m_page->CB_Ziel, *entries);
}

// Both texts are read and both updates decided before either box changes, so refilling one cannot
// influence the other. For side 1, own is CB_Start and other is CB_Ziel.
void UnitConverter::FilterFavoritePartners(int side)
{
  QComboBox* own = side == 1 ? m_page->CB_Start : m_page->CB_Ziel;
  QComboBox* other = side == 1 ? m_page->CB_Ziel : m_page->CB_Start;
  const auto update =
      fenwold::FilterFavoritePartners(ToEntries(FFavoriten), sideOf(side), BoxText(own), BoxText(other), m_language);
  applyBoxUpdate(other, update.other);
  applyBoxUpdate(own, update.own);
}

// The change handlers call this after FilterFavoritePartners, so the texts read here already
// include a partner that the filter chose.
void UnitConverter::SelectFavoritePair()
{
  const auto result = fenwold::SelectFavoritePair(AktCBEintraegeD, ToEntries(FFavoriten), BoxText(m_page->CB_Start),
                                                  BoxText(m_page->CB_Ziel), m_language);
  if (result.clearStartValue) {
    // Clearing a field removes only its text; the hint left by the last conversion has to be
    // emptied separately.
    m_page->Ed_Startwert->clear();
    m_page->Ed_Startwert->setToolTip(QString());
  }
  if (result.clearTargetValue) {
    m_page->Ed_Zielwert->clear();
    m_page->Ed_Zielwert->setToolTip(QString());
  }
}

void UnitConverter::Img_FavoritenClick()
{
  // The action is decided once, before the list changes, so a click that adds a pair cannot remove
  // it again in the same call. Without a chosen category, 0 is passed as its number.
  const auto action =
      fenwold::FavoriteClickAction(static_cast<fenwold::FavoriteIconState>(FavoriteIconState()),
                                   m_page->CB_Einheiten->currentIndex() < 0 ? 0 : SelectedCategoryNumber(),
                                   m_page->CB_Start->currentIndex() >= 0, m_page->CB_Ziel->currentIndex() >= 0);
  if (action == fenwold::FavoriteClick::Add) AddFavorite();
  if (action == fenwold::FavoriteClick::Remove) RemoveFavorite();
}

// A press shows the icon pushed in by one pixel while it can be clicked.
void UnitConverter::Img_FavoritenMouseDown()
{
  const int state = FavoriteIconState();
  if (state != 0 && state != 1) return;
  FDownClicked = true;
  m_page->Img_Favoriten->move(m_page->Img_Favoriten->pos() + QPoint(1, 1));
}

void UnitConverter::Img_FavoritenMouseUp()
{
  // The flag decides, not the state, because the state may change between press and release, and
  // the icon must still go back. With the page's initial layout it moves from (408, 114) to (409,
  // 115) and back.
  if (!FDownClicked) return;
  FDownClicked = false;
  m_page->Img_Favoriten->move(m_page->Img_Favoriten->pos() - QPoint(1, 1));
}
