// The unit converter's category and unit boxes: filling them in the current
// language, taking the user's choices into AktCBEintraegeD, and rebuilding
// them in another language without losing the selection or the values.
#include <QLineEdit>

#include "Controls.h"
#include "converter/ConverterBoxes.h"
#include "converter/ConverterPage.h"
#include "converter/UnitCatalogue.h"
#include "converter/UnitConverter.h"
#include "converter/UnitSelection.h"

using converter_ui::BoxText;
using converter_ui::ChooseEntry;
using converter_ui::FillBox;

namespace {

// Puts the unit lists on the boxes: both boxes refilled without a choice, the
// value fields and symbols emptied (their tooltips stay), the icon disabled.
void applyUnitLists(UnitConverter* form, const fenwold::UnitLists& lists)
{
  if (!lists.refill) return;
  FillBox(form->Page().CB_Start, lists.start);
  FillBox(form->Page().CB_Ziel, lists.target);
  form->Page().Ed_Startwert->clear();
  form->Page().Ed_Zielwert->clear();
  form->ClearUnitSymbolLabels();
  form->SetFavoriteIconState(static_cast<int>(lists.icon));
}

}  // namespace

QString UnitConverter::SelectedCategoryName() const
{
  return QString::fromStdString(fenwold::SelectedCategoryName(BoxText(m_page->CB_Einheiten), m_language));
}

int UnitConverter::SelectedCategoryNumber() const
{
  return fenwold::SelectedCategoryNumber(BoxText(m_page->CB_Einheiten), m_language);
}

void UnitConverter::RefreshCategoryBox()
{
  FillBox(m_page->CB_Einheiten, fenwold::CategoryBoxEntries(m_language));
  if (AktCBEintraegeD.Einheit.empty()) return;
  const int category = fenwold::CategoryNumber(AktCBEintraegeD.Einheit);
  ChooseEntry(m_page->CB_Einheiten, fenwold::CategoryName(category, m_language));
}

void UnitConverter::CB_EinheitenChange()
{
  fenwold::ChooseCategory(AktCBEintraegeD, BoxText(m_page->CB_Einheiten), m_language);
  FillUnitLists();
}

void UnitConverter::FillUnitLists()
{
  applyUnitLists(this, fenwold::FillUnitLists(AktCBEintraegeD, m_language, converter_ui::ToEntries(FFavoriten)));
}

void UnitConverter::SelectStartUnit(const QString& text)
{
  fenwold::SelectStartUnit(AktCBEintraegeD, text.toStdString(), m_language);
}

void UnitConverter::SelectTargetUnit(const QString& text)
{
  fenwold::SelectTargetUnit(AktCBEintraegeD, text.toStdString(), m_language);
}

void UnitConverter::CB_StartChange()
{
  if (SelectedCategoryNumber() == fenwold::kFavoritesCategory) {
    FilterFavoritePartners(1);
    SelectFavoritePair();
    // The pair may have filled the other side too: both sides decide.
    UpdatePressurePanel();
  } else {
    SelectStartUnit(m_page->CB_Start->currentText());
    if (const auto show = fenwold::PressurePanelAfterStartChoice(AktCBEintraegeD))
      m_page->Pan_EinhDruck->setVisible(*show);
  }
  ShowUnitSymbols();
  UpdateFavoriteIcon();
  // The target value stays; the start value follows the new start unit.
  ConvertTargetToStart();
}

void UnitConverter::CB_ZielChange()
{
  if (SelectedCategoryNumber() == fenwold::kFavoritesCategory) {
    FilterFavoritePartners(2);
    SelectFavoritePair();
    UpdatePressurePanel();
  } else {
    SelectTargetUnit(m_page->CB_Ziel->currentText());
    if (const auto show = fenwold::PressurePanelAfterTargetChoice(AktCBEintraegeD))
      m_page->Pan_EinhDruck->setVisible(*show);
  }
  ShowUnitSymbols();
  UpdateFavoriteIcon();
  // The start value stays; the target value follows the new target unit.
  ConvertStartToTarget();
}

void UnitConverter::ShowUnitSymbols()
{
  const auto symbols = fenwold::ShowUnitSymbols(BoxText(m_page->CB_Start), BoxText(m_page->CB_Ziel));
  m_page->Lab_StartUnit->setText(QString::fromStdString(symbols.start));
  m_page->Lab_ZielUnit->setText(QString::fromStdString(symbols.target));
}

QString UnitConverter::TranslateUnitName(const QString& germanName, int category) const
{
  return QString::fromStdString(fenwold::TranslateUnitName(germanName.toStdString(), category, m_language));
}

void UnitConverter::RefillUnitConverter()
{
  const auto plan = fenwold::RefillUnitConverter(AktCBEintraegeD, m_language, converter_ui::ToEntries(FFavoriten));
  FillBox(m_page->CB_Einheiten, plan.categoryEntries);
  ChooseEntry(m_page->CB_Einheiten, plan.categoryChoice);
  const QString startValue = m_page->Ed_Startwert->text();
  const QString targetValue = m_page->Ed_Zielwert->text();
  applyUnitLists(this, plan.units);
  ChooseEntry(m_page->CB_Start, plan.startChoice);
  ChooseEntry(m_page->CB_Ziel, plan.targetChoice);
  m_page->Ed_Startwert->setText(startValue);
  m_page->Ed_Zielwert->setText(targetValue);
  ShowUnitSymbols();
  UpdateFavoriteIcon();
}
