// The window's part of the info page (form1/InfoPage.h): opening and closing it.
#include <QStackedWidget>

#include "CalcUnit.h"
#include "Controls.h"
#include "form1/InfoPage.h"

void TForm1::buildInfoPage()
{
  auto* page = static_cast<InfoPage*>(TS_Disclaimer);
  // The controls must exist before the macro copies their pointers, or the window's members would
  // stay null.
  page->BuildControls();
#define FENWOLD_NAME_CONTROL(Type, Name) Name = page->Name;
  FENWOLD_INFO_PAGE_CONTROLS(FENWOLD_NAME_CONTROL)
#undef FENWOLD_NAME_CONTROL
  connect(page, &InfoPage::pressed, this, [this] {
    if (FDisclaimerActive) CloseInfoPage();
  });
}

void TForm1::OpenInfoPage()
{
  if (FDisclaimerActive) return;
  // Has to come before Lab_DisclaimHead is used, which is null until buildInfoPage has run.
  EnsureLatePages();
  FDisclaimerActive = true;
  SetLinkColors(false, true);
  Lab_DisclaimHead->show();
  SetWindowHeight(ModeHeights[1]);
  HideToolHeader();
  PageControl1->setCurrentIndex(2);
}

void TForm1::CloseInfoPage()
{
  FDisclaimerActive = false;
  Lab_DisclaimHead->hide();
  ui::SetTextColor(Lab_Info, QColor(138, 138, 138));
  // OpenInfoPage leaves FMode alone, so it still names the tool to return to: FMode 2 gives
  // ModeHeights[1] and page 1.
  SetWindowHeight(ModeHeights[FMode == 2 ? 1 : 0]);
  PageControl1->setCurrentIndex(FMode == 1 ? 0 : 1);
  ShowToolHeader();
}
