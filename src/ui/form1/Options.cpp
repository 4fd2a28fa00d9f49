// The window's part of the options page (form1/OptionsPage.h): opening it,
// its language controls, OK and Cancel.
#include <QPushButton>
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
  connect(Btn_OptionsOK, &QPushButton::clicked, this, [this] { Btn_OptionsOKClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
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

void TForm1::Btn_OptionsOKClick()
{
  const int n = CB_Nachkomma->currentIndex() >= 0 ? CB_Nachkomma->currentText().toInt() : 0;
  if (n > 0) FAnzNachkomma = n;
  if (FOptSprache != FSprache) {
    FSprache = FOptSprache;
    ApplyLanguage();
  }
  ApplyDefaultUnitSystem();
  CarryUnitSystemChoiceToCalculator();
  CloseOptionsPage();
}

void TForm1::Btn_AbbruchClick()
{
  CloseOptionsPage();
}

void TForm1::CloseOptionsPage()
{
  ui::SetTextColor(Lab_Optionen, QColor(138, 138, 138));
  ShowToolHeader();
  PageControl1->setCurrentIndex(FMode == 1 ? 0 : 1);
}
