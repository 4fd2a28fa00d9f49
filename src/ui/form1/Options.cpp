// The window's part of the options page (form1/OptionsPage.h): building it,
// opening and closing it.
#include <QRadioButton>
#include <QStackedWidget>

#include "CalcUnit.h"
#include "Controls.h"
#include "form1/Keyboard.h"
#include "form1/OptionsPage.h"

void TForm1::buildOptionsPage()
{
  auto* page = static_cast<OptionsPage*>(TS_Options);
  page->BuildControls();
#define FENWOLD_NAME_CONTROL(Type, Name) Name = page->Name;
  FENWOLD_OPTIONS_PAGE_CONTROLS(FENWOLD_NAME_CONTROL)
#undef FENWOLD_NAME_CONTROL
  FlagImages = page->FlagImages;
  FlagImagesFull = page->FlagImagesFull;
  LanguageButtons = page->LanguageButtons;
  m_optionsConfirmation.Attach(*page);
  m_languageChoice.Attach(*page, {RB_CalcMetric, RB_CalcImperial, RB_CalcMixed});
}

void TForm1::OpenOptionsPage()
{
  EnsureLatePages();
  if (FDisclaimerActive) CloseInfoPage();
  HideToolHeader();
  SetLinkColors(true, false);
  SetWindowHeight(ModeHeights[1]);
  FOptSprache = 0;
  SelectOptionLanguage(FSprache);
  const int index = CB_Nachkomma->findText(QString::number(FAnzNachkomma));
  CB_Nachkomma->setCurrentIndex(index);
  PageControl1->setCurrentIndex(3);
  // The page takes the focus from the link that opened it.
  m_keys->focusPage();
}

void TForm1::CloseOptionsPage()
{
  ui::SetTextColor(Lab_Optionen, QColor(138, 138, 138));
  ShowToolHeader();
  PageControl1->setCurrentIndex(FMode == 1 ? 0 : 1);
}
