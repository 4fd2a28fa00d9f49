// The main window: the composition root of the calculator.
//
// TForm1 owns one object per subsystem and keeps every prescribed field and
// operation reachable, as a reference into the subsystem or a one-line
// forwarder to it:
//   converter/       the unit converter and its favourites (UnitConverter)
//   units/           unit systems and unit boxes (UnitSystems)
//   settingsfile/    reading and writing the settings file, Timer_INI (SettingsFile)
//   sidewindows/     the area window with its docking, the friction window (SideWindows)
//   widths/          dragging a field's width (FieldDrag)
//   options/         the options page's language choice (LanguageChoice)
//   languages/       the language and applying it (Language), the vacuum inputs' hints that
//                    follow the unit system (VacuumHints), the options page's OK and Cancel
//                    (OptionsConfirmation)
//   pages/, sheet/   the calculation pages and the calculation sheet
// Each reaches the window through a narrow interface of its own, which
// form1/WindowHosts.h gives for TForm1. What stays here is the window's own:
// its frame, modes and captions (form1/Header.cpp, form1/Languages.cpp), the
// info and options pages' opening and closing, the start-up (form1/Startup.cpp),
// what each settings line means for it, and the names of the pages' controls.
// All runs synchronously on the UI thread; formulas and tables are in fenwold_core.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "converter/ConverterControls.h"
#include "converter/UnitConverter.h"
#include "form1/CalcPageControls.h"
#include "form1/CalculatorControls.h"
#include "form1/HeaderControls.h"
#include "form1/InfoPageControls.h"
#include "form1/OptionsPageControls.h"
#include "form1/StateTypes.h"
#include "form1/WindowHosts.h"
#include "languages/Language.h"
#include "languages/OptionsConfirmation.h"
#include "languages/VacuumHints.h"
#include "layout/Docking.h"
#include "options/LanguageChoice.h"
#include "settings/SettingsRecord.h"
#include "units/UnitSystems.h"
#include "vacuum/PageDescriptions.h"
#include "vacuum/UnitSystemSwitch.h"
#include "widths/FieldDrag.h"

class HeaderBand;
class LatePages;
class SheetActions;
class WindowKeys;
class TForm2;
class TForm3;
namespace pages {
class CalcPage;
}
class QStackedWidget;
class QTimer;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // ---- Controls ----------------------------------------------------------------
  // Every control by its object name. The frame's, the converter's, the info and options pages' are
  // made by the window; those of a calculation page by the page, which the window then names here.
#define FENWOLD_CONTROL_MEMBER(Type, Name) Type* Name = nullptr;
  FENWOLD_HEADER_CONTROLS(FENWOLD_CONTROL_MEMBER)
  FENWOLD_INFO_PAGE_CONTROLS(FENWOLD_CONTROL_MEMBER)
  FENWOLD_OPTIONS_PAGE_CONTROLS(FENWOLD_CONTROL_MEMBER)
  FENWOLD_CALCULATOR_CONTROLS(FENWOLD_CONTROL_MEMBER)
  FENWOLD_CONVERTER_CONTROLS(FENWOLD_CONTROL_MEMBER)
  FENWOLD_CALC_PAGE_CONTROLS(FENWOLD_CONTROL_MEMBER)
  FENWOLD_ADDED_GRIP_CONTROLS(FENWOLD_CONTROL_MEMBER)
#undef FENWOLD_CONTROL_MEMBER
  // Flags, highlighted flags and language buttons of the options page, in
  // language order (form1/OptionsPage.h).
  std::array<TLabel*, 6> FlagImages{};
  std::array<TLabel*, 6> FlagImagesFull{};
  std::array<QRadioButton*, 6> LanguageButtons{};
  // The hose distribution's six branch circles.
  std::array<TShape*, 6> Shp_Sub{};
  // The nine calculation pages, by calculation number - 1.
  std::array<pages::CalcPage*, fenwold::calc::kPageCount> CalcPages{};
  pages::CalcPage& CalcPageOf(fenwold::calc::PageId id) const
  {
    return *CalcPages[std::size_t(id) - 1];
  }
  // The pages not seen at start (info, options, calculation pages) are built just after the window first
  // appears, or when first needed (form1/LatePages.h). A step on them runs now when they exist, else, in order, once
  // they do.
  bool LatePagesBuilt() const;
  void EnsureLatePages();
  void OnLatePages(std::function<void()> step);
  // The header band, the page control and the footer (form1/HeaderBand.h).
  const HeaderBand& Frame() const
  {
    return *m_header;
  }

  // Outer window height per mode (frame and title bar included).
  static constexpr std::array<int, 2> ModeHeights{380, 420};
  // Title bar and frame of the standard window, taken off the outer height.
  static constexpr int FrameHeight = 29;
  static constexpr int ClientWidth = 594;

  // ---- State -------------------------------------------------------------
  // The language and applying it are a subsystem (languages/Language.h); these names are its.
 private:
  WindowLanguageHost m_languageHost{*this};
  Language m_language{m_languageHost};

 public:
  int FMode = 1;
  int& FSprache = m_language.FSprache;
  int FAnzNachkomma = 4;
  int FAktBerArt = 1;
  bool FDisclaimerActive = false;
  int FFormBorderSize = 0;

  // ---- Start-up and close ---------------------------------------------------
  void FormShow();
  void FormClose();
  void SetImperialVacuumDefaults();
  // The outer height of the window as the frame of the standard window gives
  // it, and setting it.
  int WindowHeight() const;
  void SetWindowHeight(int outerHeight);
  // An outer frame moved just far enough to lie wholly on the usable area of
  // the screen that holds it.
  static QRect KeptOnScreen(const QRect& frame);
  int DetectLanguage();

  // ---- Header and navigation --------------------------------------------------
  void ShowUnitCalculator();
  void ShowVacuumCalculator();
  void RefreshCategoryBox()
  {
    m_converter.RefreshCategoryBox();
  }
  void ShowToolHeader();
  void HideToolHeader();
  void MoveHeadlineTo(const QLabel* toolLabel);
  // Brings the page of FMode to the front with its label colours and bar.
  void SelectModePage();
  void SetLinkColors(bool optionsOpen, bool infoOpen);

  // ---- Info page ----------------------------------------------------------------
  void OpenInfoPage();
  void CloseInfoPage();
  void OpenWebSite();

  // ---- Options page ---------------------------------------------------------------
  void OpenOptionsPage();
  // OK and Cancel are a subsystem (languages/OptionsConfirmation.h); these names are its.
  void Btn_OptionsOKClick()
  {
    m_optionsConfirmation.Btn_OptionsOKClick();
  }
  void Btn_AbbruchClick()
  {
    m_optionsConfirmation.Btn_AbbruchClick();
  }
  void CloseOptionsPage();
  // OK, step 4: selects the calculator's button matching the page's choice.
  void CarryUnitSystemChoiceToCalculator()
  {
    m_units.CarryUnitSystemChoiceToCalculator();
  }

  // ---- Languages ------------------------------------------------------------------
  void ApplyLanguage()
  {
    m_language.ApplyLanguage();
  }
  // The header, the keys, the sheet's actions and the calculator's frame.
  void retranslateFrame();
  void retranslateHeader();
  // Window captions and texts of Form2 and Form3.
  void retranslateSideWindows();
  // The hints of the four vacuum inputs are a subsystem (languages/VacuumHints.h); these names are its.
 private:
  WindowHintsHost m_hintsHost{*this};
  VacuumHints m_vacuumHints{m_hintsHost};

 public:
  QString& FVacuumHint = m_vacuumHints.FVacuumHint;
  void ShowVacuumHints()
  {
    m_vacuumHints.ShowVacuumHints();
  }
  // The options page's pending language and its language controls are a subsystem
  // (options/LanguageChoice.h); these names are its.
 private:
  LanguageChoice m_languageChoice;

 public:
  int& FOptSprache = m_languageChoice.FOptSprache;
  // clang-format off
  void SelectOptionLanguage(int language) { m_languageChoice.SelectOptionLanguage(language); }
  void ShowOptionTexts(int language) { m_languageChoice.ShowOptionTexts(language); }
  void RB_DEMouseDown(const QObject* control) { m_languageChoice.RB_DEMouseDown(control); }
  void Img_DEMouseDown(const QObject* control) { m_languageChoice.Img_DEMouseDown(control); }
  void Img_DEMouseEnter(const QObject* control) { m_languageChoice.Img_DEMouseEnter(control); }
  void Img_DEMouseLeave(const QObject* control) { m_languageChoice.Img_DEMouseLeave(control); }
  // clang-format on

 private:
  WindowConfirmationHost m_confirmationHost{*this};
  OptionsConfirmation m_optionsConfirmation{m_confirmationHost, m_languageChoice};

 public:
  // ---- Unit systems and unit boxes ---------------------------------------------------
  // They own their state and operations (units/UnitSystems.h); these names are theirs.
 private:
  WindowUnitsHost m_unitsHost{*this};
  UnitSystems m_units{m_unitsHost};

 public:
  int& FUnitSystemCode = m_units.FUnitSystemCode;
  BackupCalcUnitsType& FBackUnitsNeu = m_units.FBackUnitsNeu;
  BackupCalcUnitsType& FBackUnitsAlt = m_units.FBackUnitsAlt;
  bool& FUnitSystemChangeAuto = m_units.FUnitSystemChangeAuto;
  bool& FUnitChangeAuto = m_units.FUnitChangeAuto;
  // clang-format off
  int& FUnitGrpMasseImp = m_units.FUnitGrpMasseImp; int& FUnitGrpSASizeImp = m_units.FUnitGrpSASizeImp;
  int& FUnitGrpDruckImp = m_units.FUnitGrpDruckImp; int& FUnitGrpBeschImp = m_units.FUnitGrpBeschImp;
  int& FUnitGrpVermImp = m_units.FUnitGrpVermImp; int& FUnitGrpVolImp = m_units.FUnitGrpVolImp;
  int& FUnitGrpLngKlImp = m_units.FUnitGrpLngKlImp; int& FUnitGrpLngGrImp = m_units.FUnitGrpLngGrImp;
  int& FUnitGrpFlaecheImp = m_units.FUnitGrpFlaecheImp; int& FUnitGrpKraftImp = m_units.FUnitGrpKraftImp;
  // clang-format on
  QMap<QString, UnitBoxBinding>& UnitBoxBindings = m_units.UnitBoxBindings;
  // clang-format off
  void ApplyDefaultUnitSystem() { m_units.ApplyDefaultUnitSystem(); }
  void DetectUnitSystem() { m_units.DetectUnitSystem(); }
  void BackupUnitBoxes() { m_units.BackupUnitBoxes(); }
  void RB_CalcMetricClick() { m_units.RB_CalcMetricClick(); }
  void RB_CalcImperialClick() { m_units.RB_CalcImperialClick(); }
  void RB_CalcMixedClick() { m_units.RB_CalcMixedClick(); }
  void SwitchUnitSystem(fenwold::CalcUnitSystem target) { m_units.SwitchUnitSystem(target); }
  void SelectDefaultUnits(fenwold::CalcUnitSystem system) { m_units.SelectDefaultUnits(system); }
  void SwitchPageUnits(fenwold::CalcUnitSystem current, fenwold::CalcUnitSystem target)
  { m_units.SwitchPageUnits(current, target); }
  void RecalculateAll() { m_units.RecalculateAll(); }
  void connectUnitSystemButtons() { m_units.connectUnitSystemButtons(); }
  std::array<QComboBox*, fenwold::unit_box::Count> SettingsListBoxes() const { return m_units.SettingsListBoxes(); }
  void StoreUnitBoxes(BackupCalcUnitsType& record) const { m_units.StoreUnitBoxes(record); }
  void SelectFirstCalculatorUnits() { m_units.SelectFirstCalculatorUnits(); }
  void RegisterUnitBox(QComboBox* box, UnitBoxBinding binding) { m_units.RegisterUnitBox(box, std::move(binding)); }
  void UnitBoxChange(QComboBox* box) { m_units.UnitBoxChange(box); }
  void DiameterOrAreaChange(QComboBox* choice, QComboBox* sizeBox, QLineEdit* field)
  { m_units.DiameterOrAreaChange(choice, sizeBox, field); }
  // clang-format on

  // ---- Unit converter ---------------------------------------------------------------
  // The converter and its favourites own their state and operations (converter/UnitConverter.h); these names
  // are theirs.
 private:
  UnitConverter m_converter{FSprache, FAnzNachkomma};

 public:
  fenwold::AktCBEintraegeDType& AktCBEintraegeD = m_converter.AktCBEintraegeD;
  QStringList& FFavoriten = m_converter.FFavoriten;
  QString& FCurrentFavorit = m_converter.FCurrentFavorit;
  bool& FDownClicked = m_converter.FDownClicked;
  // clang-format off
  void UpdatePressurePanel() { m_converter.UpdatePressurePanel(); }
  void ClearUnitSymbolLabels() { m_converter.ClearUnitSymbolLabels(); }
  void ClearConverterLists() { m_converter.ClearConverterLists(); }
  void ClearConverterSelection() { m_converter.ClearConverterSelection(); }
  void retranslateConverter() { m_converter.retranslate(); }
  void ConvertStartToTarget() { m_converter.ConvertStartToTarget(); }
  void ConvertTargetToStart() { m_converter.ConvertTargetToStart(); }
  void Ed_StartwertChange() { m_converter.Ed_StartwertChange(); }
  void Ed_ZielwertChange() { m_converter.Ed_ZielwertChange(); }
  void Ed_EinhDruckChange() { m_converter.Ed_EinhDruckChange(); }
  QString SelectedCategoryName() const { return m_converter.SelectedCategoryName(); }
  int SelectedCategoryNumber() const { return m_converter.SelectedCategoryNumber(); }
  void CB_EinheitenChange() { m_converter.CB_EinheitenChange(); }
  void FillUnitLists() { m_converter.FillUnitLists(); }
  void SelectStartUnit(const QString& text) { m_converter.SelectStartUnit(text); }
  void SelectTargetUnit(const QString& text) { m_converter.SelectTargetUnit(text); }
  void CB_StartChange() { m_converter.CB_StartChange(); }
  void CB_ZielChange() { m_converter.CB_ZielChange(); }
  void ShowUnitSymbols() { m_converter.ShowUnitSymbols(); }
  QString TranslateUnitName(const QString& germanName, int category) const
  { return m_converter.TranslateUnitName(germanName, category); }
  void RefillUnitConverter() { m_converter.RefillUnitConverter(); }
  QString BuildFavoriteEntry() const { return m_converter.BuildFavoriteEntry(); }
  bool IsCurrentPairFavorite() const { return m_converter.IsCurrentPairFavorite(); }
  void AddFavorite() { m_converter.AddFavorite(); }
  void RemoveFavorite() { m_converter.RemoveFavorite(); }
  void UpdateFavoriteIcon() { m_converter.UpdateFavoriteIcon(); }
  void FillFavoriteUnitList(int side) { m_converter.FillFavoriteUnitList(side); }
  void FilterFavoritePartners(int side) { m_converter.FilterFavoritePartners(side); }
  void SelectFavoritePair() { m_converter.SelectFavoritePair(); }
  void Img_FavoritenClick() { m_converter.Img_FavoritenClick(); }
  void Img_FavoritenMouseDown() { m_converter.Img_FavoritenMouseDown(); }
  void Img_FavoritenMouseUp() { m_converter.Img_FavoritenMouseUp(); }
  int FavoriteIconState() const { return m_converter.FavoriteIconState(); }
  void SetFavoriteIconState(int state) { m_converter.SetFavoriteIconState(state); }
  QString FavoriteIconHint(int state) const { return m_converter.FavoriteIconHint(state); }
  // clang-format on

  // ---- Vacuum calculator: frame, unit boxes, calculation choice, generator -----------
  void ApplyVakErzeuger(const QString& generatorText);
  void ShowVacuumHeading();
  void SelectVakErzeugerIndex(int index);
  void CB_BerArtenChange();
  // Fills CB_BerArten with the nine calculation names, sorted, and selects FAktBerArt.
  void FillCalcTypeBox();
  void retranslateCalculator();
  QString VakErzeugerToGerman(const QString& text) const;
  void CB_VakErzeugerChange();

  // ---- The nine calculation pages (form1/CalcPageOperations.cpp) --------------------
  // Each page's operations ask the page: its captions in FSprache, the change handler of its fields,
  // its calculation, and the colours of a validity code.
  // clang-format off
  void retranslateEvak(); void retranslateDurch(); void retranslateKraft(); void retranslateSV(); void retranslateSchl();
  void retranslateAnz(); void retranslateHalt(); void retranslateSchlVert(); void retranslateDrSchl();
  void Ed_EvakInputVermChange(); void Ed_DurchInputMasseChange(); void Ed_KraftInputFlChange();
  void Ed_SVInputEvakChange(); void Ed_SchlInputLngChange(); void Ed_AnzInputMasseChange(); void Ed_HaltInputMasseChange();
  void Ed_SchlVertInputDurchChange(); void Ed_DrSchlInputVermChange(); void Ed_DrSchlInputDruckErzChange();
  void Ed_DrSchlInputDruckKompChange(); void Ed_DrSchlInputLngChange();
  void CalcEvak(); void CalcDurch(); void CalcKraft(); void CalcSV(); void CalcSchl(); void CalcAnz(); void CalcHalt();
  void CalcSchlVert(); void CalcDrSchl();
  void MarkEvakInputs(const std::string& code); void MarkDurchInputs(const std::string& code);
  void MarkKraftInputs(const std::string& code); void MarkSVInputs(const std::string& code);
  void MarkSchlInputs(const std::string& code); void MarkAnzInputs(const std::string& code);
  void MarkHaltInputs(const std::string& code); void MarkSchlVertInputs(const std::string& code);
  void MarkDrSchlInputs(const std::string& code);
  // The calculation sheet of the page shown (sheet/SheetActions.h): clipboard (text and HTML), printer, PDF by
  // dialog; SaveSheetPdf writes without a dialog and says whether it did (nothing is left behind when not).
  void CopySheet(); void PrintSheet(); void SaveSheetPdfAs(); bool SaveSheetPdf(const QString& path);
  // clang-format on
  // The four result unit boxes of the cup-diameter page follow the one changed.
  void DurchResultUnitChange(QComboBox* changed);
  // The diameter-or-area choices of the suction-force and number-of-cups pages.
  void CB_KraftInputFlChange();
  void CB_AnzInputSizeDFlChange();
  // The unit captions of the area window follow CB_KraftInputSize.
  void ShowAreaWindowUnits()
  {
    m_side.ShowAreaWindowUnits();
  }
  // The hose distribution's direction: circles and captions, and a new calculation.
  void RB_SchlVertHauptNebenClick();
  void RB_SchlVertNebenHauptClick();
  void ShowSchlVertDirection();

  // ---- Settings file ------------------------------------------------------------------
  // Reading, writing and Timer_INI are the settings file's (settingsfile/SettingsFile.h); the window applies
  // each line (form1/SettingsRead.cpp) and says what the close writes (form1/SettingsWrite.cpp).
 private:
  WindowSettingsTarget m_settingsTarget{*this};
  SettingsFile m_settingsFile{m_settingsTarget, this};

 public:
  QString& FINIFilename = m_settingsFile.FINIFilename;
  int& FINIVakErzeuger = m_settingsFile.FINIVakErzeuger;
  bool& FINIReadActive = m_settingsFile.FINIReadActive;
  // One-shot, 10 ms; created with the window.
  QTimer*& Timer_INI = m_settingsFile.Timer_INI;
  // clang-format off
  void ReadSettings() { m_settingsFile.ReadSettings(); }
  void Timer_INITimer() { m_settingsFile.Timer_INITimer(); }
  void WriteSettings() { m_settingsFile.WriteSettings(); }
  QTimer* CreateTimerINI() { return m_settingsFile.CreateTimerINI(this); }
  // clang-format on
  void ReadWindowLine(const fenwold::SettingsWindowLine& line);
  void ReadWidthsLine(const fenwold::SettingsWidthsLine& line);
  void ReadFavoriteLine(const std::string& entry)
  {
    m_converter.ReadFavoriteLine(entry);
  }
  void ReadUnitsLine(const std::optional<fenwold::SettingsUnitsLine>& line);
  void ReadCurrentLine(const fenwold::SettingsCurrentLine& line);
  void ReadUnitSystemLine(const std::optional<fenwold::SettingsUnitSystem>& system)
  {
    m_units.ReadUnitSystemLine(system);
  }
  // All lines applied: the converter's lists refilled and the mode's page shown.
  void SettingsApplied();
  // Timer_INI fired: the restored calculation page and converter units selected.
  void StartUpEnded();
  // The state the close writes, as the file's record.
  fenwold::SettingsRecord SettingsToWrite() const;

  // ---- Resizable value fields ---------------------------------------------------------
  // Each applier places its fields for a width w the settings file holds, brought into the drag's range
  // (fenwold::RestoredWidth), and does nothing when w lies outside the file's range for them.
  // clang-format off
  void ApplyConverterWidth(int w); void ApplyDurchResWidth(int w); void ApplyEvakResWidth(int w);
  void ApplyKraftResWidth(int w); void ApplySVResWidth(int w); void ApplySchlResWidth(int w);
  // clang-format on
  // The grips of the pages that do not bring their own, once all pages are built.
  void addResultGrips();
  // Ties every grip of the nine drag groups to the drag handlers.
  void connectResizableFields();
  // The drag of a field's width owns its state (widths/FieldDrag.h); these names are its.
 private:
  FieldDrag m_drag;

 public:
  EdResizeType& FEdResize = m_drag.FEdResize;
  int& FResizeGroup = m_drag.FResizeGroup;
  std::vector<int>& FResizeStartLefts = m_drag.FResizeStartLefts;
  // Press and move on a grip of drag group `group`; cursorX in screen pixels.
  void ResizeMouseDown(int group, int cursorX)
  {
    m_drag.MouseDown(group, cursorX);
  }
  void ResizeMouseMove(int group, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int cursorX)
  {
    m_drag.MouseMove(group, buttons, modifiers, cursorX);
  }

  // ---- Side windows: the area window and its docking, the friction window -----------------
  // They own their state and operations (sidewindows/SideWindows.h); these names are theirs.
 private:
  WindowSideHost m_sideHost{*this};
  SideWindows m_side{m_sideHost};

 public:
  QTimer*& Timer_WertForm2 = m_side.Timer_WertForm2;
  bool& FForm2Docked = m_side.FForm2Docked;
  int& FLastPos = m_side.FLastPos;
  // clang-format off
  void connectSideWindows() { m_side.connectSideWindows(); }
  void connectPageSideWindows() { m_side.connectPageSideWindows(); }
  void Btn_FlaecheBerClick() { m_side.Btn_FlaecheBerClick(); }
  void Timer_WertForm2Timer() { m_side.Timer_WertForm2Timer(); }
  void PlaceForm2() { m_side.PlaceForm2(); }
  bool IsForm2Docked() { return m_side.IsForm2Docked(); }
  fenwold::DockPlace Form2Place() const { return m_side.Form2Place(); }
  void MainWindowMoved() { m_side.MainWindowMoved(); }
  void Img_ReibInfoAnzClick(QWidget* sender) { m_side.Img_ReibInfoAnzClick(sender); }
  // clang-format on
  // Keeps a docked area window beside the main window, however the platform
  // reports the main window's move (a move event, a change of its position).
  void moveEvent(QMoveEvent* event) override;
  // The four info pictures that show the friction window.
  QList<TLabel*> FrictionInfoPictures() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // clang-format off
  void buildHeader(); void buildInfoPage(); void buildOptionsPage(); void buildConverterPage();
  void buildCalculatorPage(); void buildCalcPages();
  // clang-format on
  void buildLatePages();
  LatePages* m_latePages = nullptr;
  WindowKeys* m_keys = nullptr;        // the window's keys and Tab order (form1/Keyboard.h)
  SheetActions* m_sheet = nullptr;     // the calculation sheet's actions (sheet/SheetActions.h)
  HeaderBand* m_header = nullptr;      // the window's frame (form1/HeaderBand.h)
  WindowPageHost m_pageHost{*this};    // the window as its calculation pages see it
  WindowSheetHost m_sheetHost{*this};  // and as its calculation sheet sees it
  WindowKeysHost m_keysHost{*this};    // and as its keys see it
  void NameCalcPageControls();         // points the calculation pages' members at what the pages made
  void connectHeader();

  bool m_shownOnce = false;
  QPoint m_framePlace;  // where the start-up puts the window's frame
  bool m_closed = false;
};

extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;

// Creates Form1, Form2 and Form3 in this order.
void CreateForms();
// Destroys the three windows (tests start each case with fresh ones).
void DestroyForms();
