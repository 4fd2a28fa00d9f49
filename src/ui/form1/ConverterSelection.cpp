// The unit converter's category and unit boxes: filling them in the current
// language, taking the user's choices into AktCBEintraegeD, and rebuilding
// them in another language without losing the selection or the values.
#include <QLineEdit>

#include "CalcUnit.h"
#include "Controls.h"
#include "ConverterBoxes.h"
#include "converter/UnitCatalogue.h"
#include "converter/UnitSelection.h"

using converter_ui::BoxText;
using converter_ui::ChooseEntry;
using converter_ui::FillBox;

namespace {

// Puts the unit lists on the boxes: both boxes refilled without a choice, the
// value fields and symbols emptied (their tooltips stay), the icon disabled.
void applyUnitLists(TForm1* form, const fenwold::UnitLists& lists)
{
  if (!lists.refill) return;
  FillBox(form->CB_Start, lists.start);
  FillBox(form->CB_Ziel, lists.target);
  form->Ed_Startwert->clear();
  form->Ed_Zielwert->clear();
  form->ClearUnitSymbolLabels();
  form->SetFavoriteIconState(static_cast<int>(lists.icon));
}

}  // namespace

QString TForm1::SelectedCategoryName() const
{
  return QString::fromStdString(fenwold::SelectedCategoryName(BoxText(CB_Einheiten), FSprache));
}

int TForm1::SelectedCategoryNumber() const
{
  return fenwold::SelectedCategoryNumber(BoxText(CB_Einheiten), FSprache);
}

void TForm1::RefreshCategoryBox()
{
  FillBox(CB_Einheiten, fenwold::CategoryBoxEntries(FSprache));
  if (AktCBEintraegeD.Einheit.empty()) return;
  const int category = fenwold::CategoryNumber(AktCBEintraegeD.Einheit);
  ChooseEntry(CB_Einheiten, fenwold::CategoryName(category, FSprache));
}

void TForm1::CB_EinheitenChange()
{
  fenwold::ChooseCategory(AktCBEintraegeD, BoxText(CB_Einheiten), FSprache);
  FillUnitLists();
}

void TForm1::FillUnitLists()
{
  applyUnitLists(this, fenwold::FillUnitLists(AktCBEintraegeD, FSprache, converter_ui::ToEntries(FFavoriten)));
}

void TForm1::SelectStartUnit(const QString& text)
{
  fenwold::SelectStartUnit(AktCBEintraegeD, text.toStdString(), FSprache);
}

void TForm1::SelectTargetUnit(const QString& text)
{
  fenwold::SelectTargetUnit(AktCBEintraegeD, text.toStdString(), FSprache);
}

void TForm1::CB_StartChange()
{
  if (SelectedCategoryNumber() == fenwold::kFavoritesCategory) {
    FilterFavoritePartners(1);
    SelectFavoritePair();
    // The pair may have filled the other side too: both sides decide.
    UpdatePressurePanel();
  } else {
    SelectStartUnit(CB_Start->currentText());
    if (const auto show = fenwold::PressurePanelAfterStartChoice(AktCBEintraegeD)) Pan_EinhDruck->setVisible(*show);
  }
  ShowUnitSymbols();
  UpdateFavoriteIcon();
  // The target value stays; the start value follows the new start unit.
  ConvertTargetToStart();
}

void TForm1::CB_ZielChange()
{
  if (SelectedCategoryNumber() == fenwold::kFavoritesCategory) {
    FilterFavoritePartners(2);
    SelectFavoritePair();
    UpdatePressurePanel();
  } else {
    SelectTargetUnit(CB_Ziel->currentText());
    if (const auto show = fenwold::PressurePanelAfterTargetChoice(AktCBEintraegeD)) Pan_EinhDruck->setVisible(*show);
  }
  ShowUnitSymbols();
  UpdateFavoriteIcon();
  // The start value stays; the target value follows the new target unit.
  ConvertStartToTarget();
}

void TForm1::ShowUnitSymbols()
{
  const auto symbols = fenwold::ShowUnitSymbols(BoxText(CB_Start), BoxText(CB_Ziel));
  Lab_StartUnit->setText(QString::fromStdString(symbols.start));
  Lab_ZielUnit->setText(QString::fromStdString(symbols.target));
}

QString TForm1::TranslateUnitName(const QString& germanName, int category) const
{
  return QString::fromStdString(fenwold::TranslateUnitName(germanName.toStdString(), category, FSprache));
}

void TForm1::RefillUnitConverter()
{
  const auto plan = fenwold::RefillUnitConverter(AktCBEintraegeD, FSprache, converter_ui::ToEntries(FFavoriten));
  FillBox(CB_Einheiten, plan.categoryEntries);
  ChooseEntry(CB_Einheiten, plan.categoryChoice);
  const QString startValue = Ed_Startwert->text();
  const QString targetValue = Ed_Zielwert->text();
  applyUnitLists(this, plan.units);
  ChooseEntry(CB_Start, plan.startChoice);
  ChooseEntry(CB_Ziel, plan.targetChoice);
  Ed_Startwert->setText(startValue);
  Ed_Zielwert->setText(targetValue);
  ShowUnitSymbols();
  UpdateFavoriteIcon();
}
