// Start-up sequence, close, and the imperial vacuum defaults.
#include <QComboBox>
#include <QLineEdit>

#include "CalcUnit.h"
#include "Controls.h"
#include "Platform.h"

void TForm1::FormShow()
{
  // 1. Qt widgets are double-buffered already.
  // 2.-3.
  FFavoriten.clear();
  FCurrentFavorit.clear();
  ClearUnitSymbolLabels();
  // 4.
  FMode = 1;
  FAnzNachkomma = 4;
  FDownClicked = false;
  FDisclaimerActive = false;
  FUnitSystemChangeAuto = false;
  FUnitChangeAuto = false;
  // 5.
  m_framePlace = QPoint(200, 200);
  platform::MoveWindowFrame(this, m_framePlace);
  // 6.-8.
  ClearConverterLists();
  SelectFirstCalculatorUnits();
  ClearConverterSelection();
  // 9.-11.
  FAktBerArt = 1;
  FFormBorderSize = platform::SizingFrameWidth();
  FForm2Docked = false;
  FLastPos = 1;
  // 12.
  FSprache = DetectLanguage();
  // 13.
  m_units.ResetImperialDefaults();
  FINIFilename = platform::SettingsReadPath();
  // 14.-22.
  FINIVakErzeuger = 0;
  FINIReadActive = true;
  ReadSettings();
  ApplyDefaultUnitSystem();
  SetWindowHeight(ModeHeights[FMode == 2 ? 1 : 0]);
  ApplyLanguage();
  UpdatePressurePanel();
  SelectVakErzeugerIndex(FINIVakErzeuger);
  SetImperialVacuumDefaults();
  FINIReadActive = false;
  // The height set above forgot where the frame goes: placed again, last,
  // wholly on the screen (a scaled screen may be smaller than the window's
  // place allows).
  const QRect frame(m_framePlace, size().grownBy(platform::FrameMargins(this)));
  m_framePlace = KeptOnScreen(frame).topLeft();
  platform::MoveWindowFrame(this, m_framePlace);
  // The texts and units written above calculated nothing: each page now shows
  // what its calculation gives for them, as after the user's first keystroke.
  OnLatePages([this] { RecalculateAll(); });
}

void TForm1::FormClose()
{
  // Written before the list is cleared: SettingsToWrite copies FFavoriten, and the reverse order
  // would save no favourites.
  WriteSettings();
  FFavoriten.clear();
}
