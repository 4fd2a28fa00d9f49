// The main window as its parts see it: each part reaches the window through
// a narrow interface of its own, which these adapters give for TForm1.
#pragma once

#include <QDateTime>
#include <optional>

#include "form1/Keyboard.h"
#include "languages/Language.h"
#include "languages/OptionsConfirmation.h"
#include "languages/VacuumHints.h"
#include "pages/PageHost.h"
#include "settingsfile/SettingsFile.h"
#include "sheet/Sheet.h"
#include "sheet/SheetHost.h"
#include "sidewindows/SideWindows.h"
#include "units/UnitSystems.h"

// Gives every part of the program its own small view of the main window, so that a part depends on
// its interface and not on TForm1. A forward declaration is enough, because the adapters store
// only a reference and their bodies stand in WindowHosts.cpp. They own nothing, and the form must
// outlive each of them.
class TForm1;

// For the calculation pages (pages/PageHost.h).
class WindowPageHost final : public pages::PageHost {
 public:
  // Only binds the reference; nothing of the form is read until a method is called.
  explicit WindowPageHost(TForm1& form) : m_form(form) {}

  int Language() const override;
  int Decimals() const override;
  bool ReadingSettings() const override;
  // Reads FUnitChangeAuto, which FormShow sets to false before the settings are applied.
  bool SwitchingCupSize() const override;
  // One unit text per unit box, keyed by box name. The reference is to the window's map and lives
  // as long as the window.
  BackupCalcUnitsType& RememberedUnits() override;
  void RegisterUnitBox(QComboBox* box, UnitBoxBinding binding) override;
  void GeneratorChanged() override;
  void DiameterOrAreaChanged(QComboBox* choice, QComboBox* sizeBox, QLineEdit* field) override;
  void CupSizeUnitChanged() override;

 private:
  // A reference member cannot be rebound, so an adapter serves one form for life and cannot be
  // assigned.
  TForm1& m_form;
};

// For the unit systems and unit boxes (units/UnitSystems.h).
class WindowUnitsHost final : public UnitSystemsHost {
 public:
  explicit WindowUnitsHost(TForm1& form) : m_form(form) {}

  int Decimals() const override;
  // Const applies to the adapter, not to the form behind its reference, so a const method can
  // still hand out a page that may be changed.
  pages::CalcPage& Page(fenwold::calc::PageId id) const override;
  const std::array<pages::CalcPage*, fenwold::calc::kPageCount>& Pages() const override;
  // The calculator's own set of buttons, separate from the options page's set below;
  // CarryUnitSystemChoiceToCalculator exists because the two can differ.
  UnitSystemButtons CalculatorButtons() const override;
  UnitSystemButtons OptionButtons() const override;
  bool LatePagesBuilt() const override;
  // For work that needs widgets of the late pages. Steps should capture values, as ReadUnitsLine
  // does with its box indexes, so that they stay valid if they run after their caller has
  // returned.
  void OnLatePages(std::function<void()> step) override;

 private:
  TForm1& m_form;
};

// For applying a language (languages/Language.h).
class WindowLanguageHost final : public LanguageHost {
 public:
  explicit WindowLanguageHost(TForm1& form) : m_form(form) {}

  void RetranslateFrame() override;
  void RetranslateCalcPages() override;
  void RetranslateConverter() override;
  void RetranslateSideWindows() override;
  void ShowVacuumHints() override;
  // Takes the language as an argument, where the other methods here leave it to the form; the
  // adapter does not store it in FSprache.
  void ShowOptionTexts(int language) override;
  void RefillUnitConverter() override;
  void SelectModePage() override;
  // Covers the main window and, if it exists, the area window; the friction window is not
  // included.
  void NameFieldsByTheirLabels() override;
  void OnLatePages(std::function<void()> step) override;

 private:
  TForm1& m_form;
};

// For the vacuum inputs' hints (languages/VacuumHints.h).
class WindowHintsHost final : public VacuumHintsHost {
 public:
  explicit WindowHintsHost(TForm1& form) : m_form(form) {}

  int Language() const override;
  UnitSystemButtons OptionButtons() const override;
  // The array has a fixed size of four, so another vacuum input needs a change to the interface as
  // well. Its pointers belong to calculation pages, hence LatePagesBuilt and OnLatePages beside
  // it.
  std::array<QLineEdit*, 4> VacuumInputs() const override;
  bool LatePagesBuilt() const override;
  void OnLatePages(std::function<void()> step) override;

 private:
  TForm1& m_form;
};

// For OK and Cancel of the options page (languages/OptionsConfirmation.h).
class WindowConfirmationHost final : public OptionsConfirmationHost {
 public:
  explicit WindowConfirmationHost(TForm1& form) : m_form(form) {}

  int Language() const override;
  // Stores the language and applies it in one call, so no caller sees the new number with the old
  // texts still to be requested.
  void ApplyLanguage(int language) override;
  void SetDecimals(int decimals) override;
  void ApplyDefaultUnitSystem() override;
  void CarryUnitSystemChoiceToCalculator() override;
  void CloseOptionsPage() override;

 private:
  TForm1& m_form;
};

// For the calculation sheet (sheet/SheetHost.h).
class WindowSheetHost final : public sheetui::SheetHost {
 public:
  explicit WindowSheetHost(TForm1& form) : m_form(form) {}

  QWidget& Window() const override;
  int Language() const override;
  QStackedWidget& Tools() const override;
  QWidget& ConverterTool() const override;
  QWidget& CalculatorTool() const override;
  const ConverterPage& Converter() const override;
  // Belongs before Pages and ShownCalcPage: unlike the side windows' adapter, this one does not
  // test whether the late pages are built.
  void EnsureLatePages() override;
  const std::array<pages::CalcPage*, fenwold::calc::kPageCount>& Pages() const override;
  // Returns a reference and so has no way to say "none"; when the stack shows no calculation page,
  // the remembered one is given.
  const pages::CalcPage& ShownCalcPage() const override;
  // Null when no unit system is checked.
  const QRadioButton* CheckedUnitSystem() const override;

 private:
  TForm1& m_form;
};

namespace sheetui {
// The sheet of the page the window shows (sheet/SheetContent.h).
std::optional<fenwold::sheet::Sheet> ShownSheet(TForm1& form, const QDateTime& now = QDateTime::currentDateTime());
}  // namespace sheetui

// For the window's keys (form1/Keyboard.h).
class WindowKeysHost final : public KeysHost {
 public:
  explicit WindowKeysHost(TForm1& form) : m_form(form) {}

  QWidget& Window() const override;
  int Language() const override;
  const HeaderBand& Frame() const override;
  bool ConverterShown() const override;
  bool InfoPageOpen() const override;
  void CloseInfoPage() override;
  void CancelOptions() override;
  // Form3 as a plain QWidget; it can be null, as the test in Img_ReibInfoAnzClick shows.
  QWidget* FrictionWindow() const override;
  // The pointers are read when called, so ask again, or wait through OnLatePages, if the pages may
  // not have been built.
  std::vector<std::pair<QWidget*, TLabel*>> PagePictures() const override;
  std::vector<TLabel*> FrictionPictures() const override;
  void OnLatePages(std::function<void()> step) override;

 private:
  TForm1& m_form;
};

// For the side windows (sidewindows/SideWindows.h).
class WindowSideHost final : public SideWindowsHost {
 public:
  explicit WindowSideHost(TForm1& form) : m_form(form) {}

  QWidget& Window() const override;
  // Typed as TForm2 and not QWidget because the transfer of an area reads that window's own check
  // boxes and result fields. Null while there is no such window.
  TForm2* AreaWindow() const override;
  QWidget* FrictionWindow() const override;
  int FrameBorder() const override;
  int Decimals() const override;
  bool LatePagesBuilt() const override;
  // Null before the late pages are built, and also while the converter is the tool in front.
  const pages::CalcPage* ShownCalcPage() const override;
  QPushButton* AreaButton() const override;
  QComboBox* CupSizeUnitBox() const override;
  // Writing to this field counts as a change by the user and recomputes the suction force.
  QLineEdit* CupSizeField() const override;
  std::vector<TLabel*> FrictionPictures() const override;

 private:
  TForm1& m_form;
};

// For the settings file (settingsfile/SettingsFile.h): the window's part of
// each line, what follows once all are applied, and once the start-up has ended.
class WindowSettingsTarget final : public SettingsTarget {
 public:
  explicit WindowSettingsTarget(TForm1& form) : m_form(form) {}

  // Also sets language, mode and decimals, replacing the defaults FormShow assigned just before.
  void ReadWindowLine(const fenwold::SettingsWindowLine& line) override;
  void ReadWidthsLine(const fenwold::SettingsWidthsLine& line) override;
  void ReadUnitsLine(const std::optional<fenwold::SettingsUnitsLine>& line) override;
  void ReadFavoriteLine(const std::string& entry) override;
  // A line without a calculation (number 0) leaves the remembered page as it was.
  void ReadCurrentLine(const fenwold::SettingsCurrentLine& line) override;
  void ReadUnitSystemLine(const std::optional<fenwold::SettingsUnitSystem>& system) override;
  // Comes after the lines, because it picks converter or calculator by the mode that
  // ReadWindowLine stored.
  void SettingsApplied() override;
  void StartUpEnded() override;
  // Builds a new record from the live widgets, such as field widths and box indexes, so it has to
  // be called while they still exist.
  fenwold::SettingsRecord SettingsToWrite() const override;

 private:
  TForm1& m_form;
};
