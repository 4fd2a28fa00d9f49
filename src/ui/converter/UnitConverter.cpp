// The unit converter: taking the page, its captions, the start-up's emptying,
// and its lines of the settings file.
#include "converter/UnitConverter.h"

#include <QComboBox>
#include <QLineEdit>

#include "Controls.h"
#include "converter/ConverterPage.h"
#include "converter/UnitCatalogue.h"
#include "form1/SettingsSupport.h"
#include "numbers/NumberRules.h"
#include "settings/SettingsReader.h"
#include "settings/SettingsWriter.h"

namespace {

// Selects the entry whose text equals the name, letter case ignored; none
// when the list has no such entry.
void ChooseIgnoringCase(QComboBox* box, const QString& name)
{
  box->setCurrentIndex(box->findText(name, Qt::MatchFixedString));
}

}  // namespace

// Both arguments are kept as references, so the two ints must outlive the converter. A new
// language or number of decimals is seen at the next use, but captions already shown change only
// through retranslate().
UnitConverter::UnitConverter(const int& language, const int& decimals) : m_language(language), m_decimals(decimals) {}

void UnitConverter::Attach(ConverterPage* page)
{
  m_page = page;
  ConverterPage* p = page;
  // Set before retranslate() below, which reads the icon's state to choose the hint.
  SetFavoriteIconState(2);
  // Users' choices in the boxes (not the program's) and every text change of
  // the fields reach the handlers.
  QObject::connect(p->Ed_Startwert, &QLineEdit::textChanged, p, [this] { Ed_StartwertChange(); });
  // The page is the context object, so these connections end with it. The lambdas still hold this
  // converter, which therefore has to live as long as the page does. A second Attach() on the same
  // page would run each handler twice per signal.
  QObject::connect(p->Ed_Zielwert, &QLineEdit::textChanged, p, [this] { Ed_ZielwertChange(); });
  QObject::connect(p->Ed_EinhDruck, &QLineEdit::textChanged, p, [this] { Ed_EinhDruckChange(); });
  QObject::connect(p->CB_Einheiten, &QComboBox::activated, p, [this] { CB_EinheitenChange(); });
  QObject::connect(p->CB_Start, &QComboBox::activated, p, [this] { CB_StartChange(); });
  QObject::connect(p->CB_Ziel, &QComboBox::activated, p, [this] { CB_ZielChange(); });
  QObject::connect(p->Img_Favoriten, &TLabel::clicked, p, [this] { Img_FavoritenClick(); });
  QObject::connect(p->Img_Favoriten, &TLabel::pressed, p, [this] { Img_FavoritenMouseDown(); });
  QObject::connect(p->Img_Favoriten, &TLabel::released, p, [this] { Img_FavoritenMouseUp(); });
  retranslate();
}

void UnitConverter::retranslate()
{
  m_page->retranslate(m_language);
  m_page->Img_Favoriten->setToolTip(FavoriteIconHint(FavoriteIconState()));
}

void UnitConverter::ClearUnitSymbolLabels()
{
  m_page->Lab_StartUnit->clear();
  m_page->Lab_ZielUnit->clear();
}

void UnitConverter::ClearConverterLists()
{
  m_page->CB_Einheiten->clear();
  m_page->CB_Start->clear();
  m_page->CB_Ziel->clear();
}

// Empties the three names and touches no other part of AktCBEintraegeD; the boxes have their own
// ClearConverterLists().
void UnitConverter::ClearConverterSelection()
{
  AktCBEintraegeD.Einheit.clear();
  AktCBEintraegeD.Startgroesse.clear();
  AktCBEintraegeD.Zielgroesse.clear();
}

void UnitConverter::ReadFavoriteLine(const std::string& entry)
{
  FFavoriten.append(QString::fromStdString(entry));
}

// Number 0 means that nothing was restored and leaves the names as they were. The category and the
// units' category are tested separately, so one can be taken without the other. Names are fetched
// in language 1, German, as AktCBEintraegeD holds them.
void UnitConverter::ReadCurrentSelection(const fenwold::RestoredSelection& selection)
{
  if (selection.category != 0) AktCBEintraegeD.Einheit = fenwold::CategoryName(selection.category, 1);
  if (selection.unitCategory != 0) {
    AktCBEintraegeD.Startgroesse = fenwold::UnitName(selection.unitCategory, selection.startUnit, 1);
    AktCBEintraegeD.Zielgroesse = fenwold::UnitName(selection.unitCategory, selection.targetUnit, 1);
  }
  if (!selection.currentFavorite.empty()) FCurrentFavorit = QString::fromStdString(selection.currentFavorite);
}

void UnitConverter::ApplyRestoredSelection()
{
  int category = fenwold::CategoryNumber(AktCBEintraegeD.Einheit);
  // A restored favourite outranks the stored category: if its first field reads 3, category 3 is
  // used whatever Einheit names. A first field that is no number gives 0.
  if (!FCurrentFavorit.isEmpty()) {
    const std::string first = fenwold::GetField(FCurrentFavorit.toStdString(), 1);
    category = fenwold::IsValidIntText(first) ? fenwold::TextToInt(first) : 0;
  }
  if (fenwold::IsRealCategory(category)) {
    // The boxes list units in the shown language, so the stored German name is translated before
    // it is searched for. An empty name stays empty and skips its box below.
    const auto shown = [this, category](const std::string& german) {
      return german.empty() ? QString() : TranslateUnitName(QString::fromStdString(german), category);
    };
    const QString start = shown(AktCBEintraegeD.Startgroesse);
    const QString target = shown(AktCBEintraegeD.Zielgroesse);
    if (!start.isEmpty()) {
      ChooseIgnoringCase(m_page->CB_Start, start);
      // Choosing an entry from code does not emit activated, so the unit has to be taken over by
      // this explicit call.
      SelectStartUnit(start);
    }
    if (!target.isEmpty()) {
      ChooseIgnoringCase(m_page->CB_Ziel, target);
      SelectTargetUnit(target);
    }
  }
  if (!FCurrentFavorit.isEmpty()) SelectFavoritePair();
  ShowUnitSymbols();
  UpdateFavoriteIcon();
}

void UnitConverter::StoreSettings(fenwold::SettingsRecord& record, int calculation) const
{
  // Appends to whatever the record already holds. The favourites go in first because the current
  // line below is built from record.favorites.
  for (const QString& entry : FFavoriten) record.favorites.push_back(entry.toStdString());
  record.current = fenwold::CurrentLineFromSelection(AktCBEintraegeD.Einheit, AktCBEintraegeD.Startgroesse,
                                                     AktCBEintraegeD.Zielgroesse, calculation, record.favorites,
                                                     settings_ui::Catalogue());
}
