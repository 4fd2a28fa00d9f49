// The window's part of the header band (form1/HeaderBand.h): what a click on
// it does, and the switching between the four views.
#include <QComboBox>
#include <QStackedWidget>

#include "CalcUnit.h"
#include "Controls.h"
#include "Platform.h"
#include "form1/HeaderBand.h"
#include "form1/InfoPage.h"

// The band is a QObject child of the window, which therefore deletes it. The macro expands to one
// assignment per header control, so the window's members point to the same widgets as the band's.
// Run this before connectHeader and any other code that uses these members.
void TForm1::buildHeader()
{
  m_header = new HeaderBand(*this);
#define FENWOLD_NAME_CONTROL(Type, Name) Name = m_header->Name;
  FENWOLD_HEADER_CONTROLS(FENWOLD_NAME_CONTROL)
#undef FENWOLD_NAME_CONTROL
}

void TForm1::connectHeader()
{
  // A click comes with the mouse over the label, so the bar is there already;
  // a key that clicks (Space, Enter, Ctrl+Tab) brings it there.
  connect(Lab_EinheitenRechner, &TLabel::clicked, this, [this] {
    // CloseInfoPage returns to the page of the present FMode, so a click on the tool already in
    // use needs no switch afterwards.
    if (FDisclaimerActive) CloseInfoPage();
    if (FMode != 1) ShowUnitCalculator();
    MoveHeadlineTo(Lab_EinheitenRechner);
  });
  connect(Lab_Vakuumrechner, &TLabel::clicked, this, [this] {
    if (FDisclaimerActive) CloseInfoPage();
    if (FMode != 2) ShowVacuumCalculator();
    MoveHeadlineTo(Lab_Vakuumrechner);
  });
  connect(Lab_EinheitenRechner, &TLabel::entered, this, [this] { MoveHeadlineTo(Lab_EinheitenRechner); });
  // Only the other tool needs the bar moved back: with FMode 1 it already stands under this label,
  // with FMode 2 it returns to Lab_Vakuumrechner.
  connect(Lab_EinheitenRechner, &TLabel::left, this, [this] {
    if (FMode == 2) MoveHeadlineTo(Lab_Vakuumrechner);
  });
  connect(Lab_Vakuumrechner, &TLabel::entered, this, [this] { MoveHeadlineTo(Lab_Vakuumrechner); });
  connect(Lab_Vakuumrechner, &TLabel::left, this, [this] {
    if (FMode == 1) MoveHeadlineTo(Lab_EinheitenRechner);
  });
  connect(Lab_Optionen, &TLabel::pressed, this, [this] { OpenOptionsPage(); });
  connect(Lab_Info, &TLabel::clicked, this, [this] { OpenInfoPage(); });
  connect(Img_Background, &TLabel::pressed, this, [this] {
    if (FDisclaimerActive) CloseInfoPage();
  });
  connect(Img_Logo, &TLabel::clicked, this, [this] { OpenWebSite(); });
  connect(Lab_wwwfenwold, &TLabel::clicked, this, [this] { OpenWebSite(); });
}

void TForm1::retranslateHeader()
{
  m_header->retranslate(FSprache);
  // The info page's text label is null until BuildControls has run, so its translation goes
  // through OnLatePages instead of being called directly.
  OnLatePages([this] { static_cast<InfoPage*>(TS_Disclaimer)->retranslate(FSprache); });
}

void TForm1::MoveHeadlineTo(const QLabel* toolLabel)
{
  m_header->moveHeadlineTo(toolLabel);
}

void TForm1::ShowUnitCalculator()
{
  FMode = 1;
  SetWindowHeight(ModeHeights[0]);
  // The index follows the order in which HeaderBand adds the pages: 0 is TS_Einheit, 1 is
  // TS_Calculator.
  PageControl1->setCurrentIndex(0);
  RefreshCategoryBox();
  m_header->markTool(true);
}

void TForm1::ShowVacuumCalculator()
{
  FMode = 2;
  SetWindowHeight(ModeHeights[1]);
  PageControl1->setCurrentIndex(1);
  ShowVacuumHeading();
  m_header->markTool(false);
}

// Brings page, label colours and bar into line with FMode, leaving FMode and the window height as
// they are. Any value but 1 counts as the vacuum calculator: FMode 2 gives page 1 and puts the bar
// under Lab_Vakuumrechner.
void TForm1::SelectModePage()
{
  const bool converter = FMode == 1;
  PageControl1->setCurrentIndex(converter ? 0 : 1);
  m_header->markTool(converter);
  MoveHeadlineTo(converter ? Lab_EinheitenRechner : Lab_Vakuumrechner);
}

void TForm1::ShowToolHeader()
{
  m_header->showTools(true);
}

void TForm1::HideToolHeader()
{
  m_header->showTools(false);
}

void TForm1::SetLinkColors(bool optionsOpen, bool infoOpen)
{
  m_header->setLinkColors(optionsOpen, infoOpen);
}

void TForm1::OpenWebSite()
{
  platform::OpenUrl(platform::MakerUrl());
}
