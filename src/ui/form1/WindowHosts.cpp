/*
 * Forwards each call that a part of the program makes on its host interface to the one TForm1 its
 * adapter was built with. Answers come straight from the window's fields and widgets, so the
 * adapters keep no copies and cannot disagree: a language stored through WindowConfirmationHost is
 * what the next Language call of any other adapter on that form returns. The area and friction
 * windows are the exception, taken from Form2 and Form3 instead of the form. A few methods do more
 * than forward: they choose a page, test for null or convert a list.
 */
#include "form1/WindowHosts.h"

#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "CalcUnit.h"
#include "Controls.h"
#include "FlaechenBerUnit.h"
#include "ReibwertUnit.h"
#include "access/Naming.h"
#include "converter/ConverterPage.h"
#include "pages/CalcPage.h"
#include "sheet/SheetContent.h"

int WindowPageHost::Language() const
{
  return m_form.FSprache;
}
int WindowPageHost::Decimals() const
{
  return m_form.FAnzNachkomma;
}
bool WindowPageHost::ReadingSettings() const
{
  // FormShow holds this flag true from just before ReadSettings until SetImperialVacuumDefaults
  // has returned, so it also covers the default unit system and the language, not only the
  // reading.
  return m_form.FINIReadActive;
}
bool WindowPageHost::SwitchingCupSize() const
{
  return m_form.FUnitChangeAuto;
}
BackupCalcUnitsType& WindowPageHost::RememberedUnits()
{
  // Handed out by reference: what a page stores here lands in the window's own map, whereas a copy
  // would lose it.
  return m_form.FBackUnitsNeu;
}
void WindowPageHost::RegisterUnitBox(QComboBox* box, UnitBoxBinding binding)
{
  // The binding arrives by value and is moved on, so nothing after this line may rely on its
  // content.
  m_form.RegisterUnitBox(box, std::move(binding));
}
void WindowPageHost::GeneratorChanged()
{
  m_form.CB_VakErzeugerChange();
}
void WindowPageHost::DiameterOrAreaChanged(QComboBox* choice, QComboBox* sizeBox, QLineEdit* field)
{
  m_form.DiameterOrAreaChange(choice, sizeBox, field);
}
void WindowPageHost::CupSizeUnitChanged()
{
  m_form.ShowAreaWindowUnits();
}

int WindowUnitsHost::Decimals() const
{
  return m_form.FAnzNachkomma;
}
pages::CalcPage& WindowUnitsHost::Page(fenwold::calc::PageId id) const
{
  return m_form.CalcPageOf(id);
}
const std::array<pages::CalcPage*, fenwold::calc::kPageCount>& WindowUnitsHost::Pages() const
{
  return m_form.CalcPages;
}
UnitSystemButtons WindowUnitsHost::CalculatorButtons() const
{
  // The three buttons are given by position, metric, imperial, mixed. Swapping two would still
  // compile and would exchange the unit systems silently.
  return {m_form.RB_CalcMetric, m_form.RB_CalcImperial, m_form.RB_CalcMixed};
}
UnitSystemButtons WindowUnitsHost::OptionButtons() const
{
  return {m_form.RB_metrisch, m_form.RB_imperial, m_form.RB_mixed};
}
bool WindowUnitsHost::LatePagesBuilt() const
{
  return m_form.LatePagesBuilt();
}
void WindowUnitsHost::OnLatePages(std::function<void()> step)
{
  m_form.OnLatePages(std::move(step));
}

void WindowLanguageHost::RetranslateFrame()
{
  m_form.retranslateFrame();
}
void WindowLanguageHost::RetranslateCalcPages()
{
  // Each entry is dereferenced untested, so this must not run while an entry of CalcPages is still
  // null.
  for (pages::CalcPage* page : m_form.CalcPages) page->Retranslate();
}
void WindowLanguageHost::RetranslateConverter()
{
  m_form.retranslateConverter();
}
void WindowLanguageHost::RetranslateSideWindows()
{
  m_form.retranslateSideWindows();
}
void WindowLanguageHost::ShowVacuumHints()
{
  m_form.ShowVacuumHints();
}
void WindowLanguageHost::ShowOptionTexts(int language)
{
  m_form.ShowOptionTexts(language);
}
void WindowLanguageHost::RefillUnitConverter()
{
  m_form.RefillUnitConverter();
}
void WindowLanguageHost::SelectModePage()
{
  m_form.SelectModePage();
}
void WindowLanguageHost::NameFieldsByTheirLabels()
{
  accessible::TieToLabels(&m_form);
  // Form2 is tied separately because it is a window of its own, and only if it exists; the main
  // window is tied in either case.
  if (Form2) accessible::TieToLabels(Form2);
}
void WindowLanguageHost::OnLatePages(std::function<void()> step)
{
  m_form.OnLatePages(std::move(step));
}

int WindowHintsHost::Language() const
{
  return m_form.FSprache;
}
UnitSystemButtons WindowHintsHost::OptionButtons() const
{
  return {m_form.RB_metrisch, m_form.RB_imperial, m_form.RB_mixed};
}
std::array<QLineEdit*, 4> WindowHintsHost::VacuumInputs() const
{
  return {m_form.Ed_EvakInputVak, m_form.Ed_DurchInputDruck, m_form.Ed_KraftInputDruck, m_form.Ed_SVInputVak};
}
bool WindowHintsHost::LatePagesBuilt() const
{
  return m_form.LatePagesBuilt();
}
void WindowHintsHost::OnLatePages(std::function<void()> step)
{
  m_form.OnLatePages(std::move(step));
}

int WindowConfirmationHost::Language() const
{
  return m_form.FSprache;
}
void WindowConfirmationHost::ApplyLanguage(int language)
{
  // Stored first, because the form's ApplyLanguage takes no argument and has to find the new
  // language in the field.
  m_form.FSprache = language;
  m_form.ApplyLanguage();
}
void WindowConfirmationHost::SetDecimals(int decimals)
{
  // Only the field changes here; no result is recalculated by this call. The area window holds its
  // own copy, refreshed when Btn_FlaecheBerClick opens it.
  m_form.FAnzNachkomma = decimals;
}
void WindowConfirmationHost::ApplyDefaultUnitSystem()
{
  m_form.ApplyDefaultUnitSystem();
}
void WindowConfirmationHost::CarryUnitSystemChoiceToCalculator()
{
  m_form.CarryUnitSystemChoiceToCalculator();
}
void WindowConfirmationHost::CloseOptionsPage()
{
  m_form.CloseOptionsPage();
}

QWidget& WindowSheetHost::Window() const
{
  return m_form;
}
int WindowSheetHost::Language() const
{
  return m_form.FSprache;
}
QStackedWidget& WindowSheetHost::Tools() const
{
  return *m_form.PageControl1;
}
QWidget& WindowSheetHost::ConverterTool() const
{
  return *m_form.TS_Einheit;
}
QWidget& WindowSheetHost::CalculatorTool() const
{
  return *m_form.TS_Calculator;
}
const ConverterPage& WindowSheetHost::Converter() const
{
  // The static_cast checks nothing at run time: TS_Einheit must really be a ConverterPage. If the
  // page's class ever changes, this line has to change with it.
  return *static_cast<const ConverterPage*>(m_form.TS_Einheit);
}
void WindowSheetHost::EnsureLatePages()
{
  m_form.EnsureLatePages();
}
const std::array<pages::CalcPage*, fenwold::calc::kPageCount>& WindowSheetHost::Pages() const
{
  return m_form.CalcPages;
}
const pages::CalcPage& WindowSheetHost::ShownCalcPage() const
{
  // The cast gives null when the stack has no current widget or the current one is not a CalcPage.
  const auto* shown = qobject_cast<const pages::CalcPage*>(m_form.PageControl2->currentWidget());
  // The fallback is the page remembered by number. FAktBerArt counts from 1 and is cast to PageId
  // as it is, while the stack index is one less: FAktBerArt 1 means PageId(1) but index 0.
  return shown ? *shown : m_form.CalcPageOf(fenwold::calc::PageId(m_form.FAktBerArt));
}
const QRadioButton* WindowSheetHost::CheckedUnitSystem() const
{
  // The first checked button in this order wins; with only mixed checked, the loop passes two
  // buttons and returns the third.
  for (const QRadioButton* button : {m_form.RB_CalcMetric, m_form.RB_CalcImperial, m_form.RB_CalcMixed})
    if (button->isChecked()) return button;
  // Reached when none of the three is checked, so callers have to expect null.
  return nullptr;
}

std::optional<fenwold::sheet::Sheet> sheetui::ShownSheet(TForm1& form, const QDateTime& now)
{
  // A local adapter is enough, since the sheet is returned by value and the adapter is needed only
  // during the call.
  WindowSheetHost host(form);
  // Passing the host as SheetHost selects the overload that builds the sheet, not this function
  // again.
  return ShownSheet(static_cast<SheetHost&>(host), now);
}

QWidget& WindowKeysHost::Window() const
{
  return m_form;
}
int WindowKeysHost::Language() const
{
  return m_form.FSprache;
}
const HeaderBand& WindowKeysHost::Frame() const
{
  return m_form.Frame();
}
bool WindowKeysHost::ConverterShown() const
{
  // Mode 1 is the unit converter, as in SettingsApplied; every other value counts as the
  // calculator.
  return m_form.FMode == 1;
}
bool WindowKeysHost::InfoPageOpen() const
{
  return m_form.FDisclaimerActive;
}
void WindowKeysHost::CloseInfoPage()
{
  m_form.CloseInfoPage();
}
void WindowKeysHost::CancelOptions()
{
  // Clicking the button runs whatever is connected to it, so the key and the mouse take the same
  // path. Qt ignores click() on a disabled button.
  m_form.Btn_Abbruch->click();
}
QWidget* WindowKeysHost::FrictionWindow() const
{
  return Form3;
}
std::vector<std::pair<QWidget*, TLabel*>> WindowKeysHost::PagePictures() const
{
  // Each field is paired with the picture that belongs to it. The first pair is the converter's
  // favourites; the other four match the pictures FrictionInfoPictures lists and must be kept in
  // step with it.
  return {
      {m_form.Ed_Startwert, m_form.Img_Favoriten},          {m_form.Ed_DurchInputReib, m_form.Img_ReibInfoDurch},
      {m_form.Ed_KraftInputReib, m_form.Img_ReibInfoKraft}, {m_form.Ed_AnzInputReib, m_form.Img_ReibInfoAnz},
      {m_form.Ed_HaltInputReib, m_form.Img_ReibInfoHalt},
  };
}
std::vector<TLabel*> WindowKeysHost::FrictionPictures() const
{
  // Kept in a local because begin and end must come from the same list; two calls would give
  // iterators of two different temporaries.
  const QList<TLabel*> pictures = m_form.FrictionInfoPictures();
  return {pictures.begin(), pictures.end()};
}
void WindowKeysHost::OnLatePages(std::function<void()> step)
{
  m_form.OnLatePages(std::move(step));
}

QWidget& WindowSideHost::Window() const
{
  return m_form;
}
TForm2* WindowSideHost::AreaWindow() const
{
  return Form2;
}
QWidget* WindowSideHost::FrictionWindow() const
{
  return Form3;
}
int WindowSideHost::FrameBorder() const
{
  // FormShow fills this field from the platform's sizing frame width, so the value counts only
  // from then on.
  return m_form.FFormBorderSize;
}
int WindowSideHost::Decimals() const
{
  return m_form.FAnzNachkomma;
}
bool WindowSideHost::LatePagesBuilt() const
{
  return m_form.LatePagesBuilt();
}
const pages::CalcPage* WindowSideHost::ShownCalcPage() const
{
  // LatePagesBuilt is asked first, so the page controls are not touched before the late pages
  // exist. With the converter in front the answer is null, even though PageControl2 still has a
  // current page behind it.
  if (!m_form.LatePagesBuilt() || m_form.PageControl1->currentWidget() != m_form.TS_Calculator) return nullptr;
  return qobject_cast<const pages::CalcPage*>(m_form.PageControl2->currentWidget());
}
QPushButton* WindowSideHost::AreaButton() const
{
  return m_form.Btn_FlaecheBer;
}
QComboBox* WindowSideHost::CupSizeUnitBox() const
{
  return m_form.CB_KraftInputSize;
}
QLineEdit* WindowSideHost::CupSizeField() const
{
  return m_form.Ed_KraftInputFl;
}
std::vector<TLabel*> WindowSideHost::FrictionPictures() const
{
  // The same list that connectPageSideWindows connects; const keeps begin and end from detaching
  // it.
  const QList<TLabel*> pictures = m_form.FrictionInfoPictures();
  return {pictures.begin(), pictures.end()};
}

void WindowSettingsTarget::ReadWindowLine(const fenwold::SettingsWindowLine& line)
{
  m_form.ReadWindowLine(line);
}
void WindowSettingsTarget::ReadWidthsLine(const fenwold::SettingsWidthsLine& line)
{
  m_form.ReadWidthsLine(line);
}
void WindowSettingsTarget::ReadUnitsLine(const std::optional<fenwold::SettingsUnitsLine>& line)
{
  // An empty optional is passed on as well: the form then still resets FINIVakErzeuger to 0 before
  // it returns.
  m_form.ReadUnitsLine(line);
}
void WindowSettingsTarget::ReadFavoriteLine(const std::string& entry)
{
  m_form.ReadFavoriteLine(entry);
}
void WindowSettingsTarget::ReadCurrentLine(const fenwold::SettingsCurrentLine& line)
{
  m_form.ReadCurrentLine(line);
}
void WindowSettingsTarget::ReadUnitSystemLine(const std::optional<fenwold::SettingsUnitSystem>& system)
{
  m_form.ReadUnitSystemLine(system);
}
void WindowSettingsTarget::SettingsApplied()
{
  m_form.SettingsApplied();
}
void WindowSettingsTarget::StartUpEnded()
{
  // Uses the page number that ReadCurrentLine may have set: calculation 3 selects index 2 of
  // PageControl2.
  m_form.StartUpEnded();
}
fenwold::SettingsRecord WindowSettingsTarget::SettingsToWrite() const
{
  return m_form.SettingsToWrite();
}
