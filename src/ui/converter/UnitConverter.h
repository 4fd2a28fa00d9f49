// The unit converter and its favourites: the converter page's controls, the
// selection with its factors, the favourites and the icon that adds or removes
// one, what the controls do, and the converter's lines of the settings file.
//
// The window owns one UnitConverter and keeps its prescribed names reachable
// (TForm1::AktCBEintraegeD, TForm1::Ed_StartwertChange(), …). The converter
// reads the window's language and number of decimals at each use and knows
// nothing else of the window.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "converter/UnitConversion.h"

class ConverterPage;
namespace fenwold {
struct RestoredSelection;
struct SettingsRecord;
}  // namespace fenwold

class UnitConverter {
 public:
  // language 1..6 and decimals are the window's, read whenever they are needed.
  UnitConverter(const int& language, const int& decimals);

  // Takes the page's controls, shows the icon disabled, ties the controls to
  // the handlers and puts the captions in the language.
  void Attach(ConverterPage* page);
  ConverterPage& Page() const { return *m_page; }

  // ---- State ---------------------------------------------------------------
  // The current category and units, by their German names, with their factors.
  fenwold::AktCBEintraegeDType AktCBEintraegeD;
  QStringList FFavoriten;
  // The favourite the settings file restored, selected once the start-up has ended.
  QString FCurrentFavorit;
  // The icon is shown pushed in by a press.
  bool FDownClicked = false;

  // ---- Start-up --------------------------------------------------------------
  void ClearUnitSymbolLabels();
  void ClearConverterLists();
  void ClearConverterSelection();
  void retranslate();

  // ---- Value fields and the reference pressure (ConverterConversion.cpp) ------
  void UpdatePressurePanel();
  void ConvertStartToTarget();
  void ConvertTargetToStart();
  void Ed_StartwertChange();
  void Ed_ZielwertChange();
  void Ed_EinhDruckChange();

  // ---- Category and unit boxes (ConverterSelection.cpp) -----------------------
  QString SelectedCategoryName() const;
  int SelectedCategoryNumber() const;
  void RefreshCategoryBox();
  void CB_EinheitenChange();
  void FillUnitLists();
  void SelectStartUnit(const QString& text);
  void SelectTargetUnit(const QString& text);
  void CB_StartChange();
  void CB_ZielChange();
  void ShowUnitSymbols();
  QString TranslateUnitName(const QString& germanName, int category) const;
  void RefillUnitConverter();

  // ---- Favourites (ConverterFavorites.cpp) -------------------------------------
  // The icon state 0..3 is the "Tag" property of Img_Favoriten.
  QString BuildFavoriteEntry() const;
  bool IsCurrentPairFavorite() const;
  void AddFavorite();
  void RemoveFavorite();
  void UpdateFavoriteIcon();
  void FillFavoriteUnitList(int side);
  void FilterFavoritePartners(int side);
  void SelectFavoritePair();
  void Img_FavoritenClick();
  void Img_FavoritenMouseDown();
  void Img_FavoritenMouseUp();
  int FavoriteIconState() const;
  // Sets state, picture and hint of the icon.
  void SetFavoriteIconState(int state);
  QString FavoriteIconHint(int state) const;

  // ---- Settings file (UnitConverter.cpp) ------------------------------------------
  // One favourite line, appended.
  void ReadFavoriteLine(const std::string& entry);
  // The converter's part of the current line: category, units, the favourite.
  void ReadCurrentSelection(const fenwold::RestoredSelection& selection);
  // Once the start-up has ended and the lists are in their final language: the
  // restored units or favourite chosen in the boxes.
  void ApplyRestoredSelection();
  // The favourite lines and the current line, with the calculation shown.
  void StoreSettings(fenwold::SettingsRecord& record, int calculation) const;

 private:
  const int& m_language;
  const int& m_decimals;
  ConverterPage* m_page = nullptr;
};
