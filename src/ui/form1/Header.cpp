// The header band: tool labels with their bar, the options and info links,
// the logo and the footer; and the switching between the four views.
#include <QComboBox>
#include <QStackedWidget>

#include "CalcUnit.h"
#include "Controls.h"
#include "Look.h"
#include "Pictures.h"
#include "Platform.h"
#include "form1/ConverterPage.h"
#include "form1/InfoPage.h"
#include "form1/OptionsPage.h"

namespace {

const QColor kLinkColor(138, 138, 138);
const QColor kLinkOpenColor(81, 81, 81);
const QColor kToolCurrentColor(0, 0, 0);
const QColor kToolOtherColor(100, 100, 100);
const QColor kHeadlineColor(0, 80, 160);

TLabel* makeLink(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
  auto* label = new TLabel(parent, name, text);
  ui::SetFont(label, ui::CalibriFont(12, true));
  ui::SetTextColor(label, kLinkColor);
  label->setCursor(Qt::PointingHandCursor);
  label->move(x, y);
  label->adjustSize();
  return label;
}

TLabel* makeToolLabel(QWidget* parent, const QString& name, const QString& text, const QRect& box)
{
  auto* label = new TLabel(parent, name, text);
  ui::SetFont(label, ui::CalibriFont(19, true));
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(box);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

}  // namespace

void TForm1::buildHeader()
{
  Img_Background = new TLabel(this, QStringLiteral("Img_Background"));
  Img_Background->setGeometry(0, 0, 594, 51);
  ui::SetPicture(Img_Background, QStringLiteral("header"));

  Img_Logo = new TLabel(this, QStringLiteral("Img_Logo"));
  Img_Logo->setGeometry(490, 16, 90, 38);
  Img_Logo->setCursor(Qt::PointingHandCursor);
  ui::SetPicture(Img_Logo, QStringLiteral("logo"));

  Lab_Optionen = makeLink(this, QStringLiteral("Lab_Optionen"), QStringLiteral("Optionen"), 4, 2);
  Lab_Info = makeLink(this, QStringLiteral("Lab_Info"), QStringLiteral("Info"), 62, 2);

  Lab_EinheitenRechner = makeToolLabel(this, QStringLiteral("Lab_EinheitenRechner"), QStringLiteral("Einheitenrechner"),
                                       QRect(13, 44, 201, 22));
  Lab_Vakuumrechner = makeToolLabel(this, QStringLiteral("Lab_Vakuumrechner"), QStringLiteral("Vakuumrechner"),
                                    QRect(222, 44, 175, 22));

  Shp_Headline = new TShape(this, QStringLiteral("Shp_Headline"), kHeadlineColor);
  Shp_Headline->setGeometry(13, 67, 201, 2);
  Shp_BackgroundLine = new TShape(this, QStringLiteral("Shp_BackgroundLine"), Qt::black);
  Shp_BackgroundLine->setGeometry(0, 68, 594, 1);
  Shp_Headline->raise();

  PageControl1 = new QStackedWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(0, 82, 596, 280);
  // The four pages; the info and options pages get their controls later.
  TS_Einheit = new ConverterPage(PageControl1);
  TS_Calculator = new QWidget(PageControl1);
  TS_Calculator->setObjectName(QStringLiteral("TS_Calculator"));
  TS_Disclaimer = new InfoPage(PageControl1);
  TS_Options = new OptionsPage(PageControl1);
  for (QWidget* page : {TS_Einheit, TS_Calculator, TS_Disclaimer, TS_Options}) PageControl1->addWidget(page);

  Shp_Bottomline = new TShape(this, QStringLiteral("Shp_Bottomline"), QColor(160, 160, 160));
  Shp_Bottomline->setGeometry(-1, 368, 595, 1);

  Lab_wwwfenwold = new TLabel(this, QStringLiteral("Lab_wwwfenwold"),
                              platform::MakerName() + QStringLiteral("  |  ") + platform::MakerUrlText());
  ui::SetFont(Lab_wwwfenwold, ui::CalibriFont(12));
  ui::SetTextColor(Lab_wwwfenwold, ui::kMakerBlue);
  Lab_wwwfenwold->setAlignment(Qt::AlignCenter);
  Lab_wwwfenwold->setGeometry(3, 375, 591, 14);
  Lab_wwwfenwold->setCursor(Qt::PointingHandCursor);

  ui::SetTextColor(Lab_EinheitenRechner, kToolCurrentColor);
  ui::SetTextColor(Lab_Vakuumrechner, kToolOtherColor);
}

void TForm1::connectHeader()
{
  connect(Lab_EinheitenRechner, &TLabel::clicked, this, [this] {
    if (FDisclaimerActive) CloseInfoPage();
    if (FMode != 1) ShowUnitCalculator();
  });
  connect(Lab_Vakuumrechner, &TLabel::clicked, this, [this] {
    if (FDisclaimerActive) CloseInfoPage();
    if (FMode != 2) ShowVacuumCalculator();
  });
  connect(Lab_EinheitenRechner, &TLabel::entered, this, [this] { MoveHeadlineTo(Lab_EinheitenRechner); });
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

void TForm1::MoveHeadlineTo(const QLabel* toolLabel)
{
  Shp_Headline->setGeometry(toolLabel->x(), 67, toolLabel->width(), 2);
  Shp_Headline->show();
}

void TForm1::ShowUnitCalculator()
{
  FMode = 1;
  SetWindowHeight(ModeHeights[0]);
  PageControl1->setCurrentIndex(0);
  RefreshCategoryBox();
  ui::SetTextColor(Lab_EinheitenRechner, kToolCurrentColor);
  ui::SetTextColor(Lab_Vakuumrechner, kToolOtherColor);
}

void TForm1::ShowVacuumCalculator()
{
  FMode = 2;
  SetWindowHeight(ModeHeights[1]);
  PageControl1->setCurrentIndex(1);
  ShowVacuumHeading();
  ui::SetTextColor(Lab_EinheitenRechner, kToolOtherColor);
  ui::SetTextColor(Lab_Vakuumrechner, kToolCurrentColor);
}

void TForm1::SelectModePage()
{
  if (FMode == 1) {
    PageControl1->setCurrentIndex(0);
    ui::SetTextColor(Lab_EinheitenRechner, kToolCurrentColor);
    ui::SetTextColor(Lab_Vakuumrechner, kToolOtherColor);
    MoveHeadlineTo(Lab_EinheitenRechner);
  } else {
    PageControl1->setCurrentIndex(1);
    ui::SetTextColor(Lab_EinheitenRechner, kToolOtherColor);
    ui::SetTextColor(Lab_Vakuumrechner, kToolCurrentColor);
    MoveHeadlineTo(Lab_Vakuumrechner);
  }
}

void TForm1::ShowToolHeader()
{
  Lab_EinheitenRechner->show();
  Lab_Vakuumrechner->show();
  Shp_Headline->show();
}

void TForm1::HideToolHeader()
{
  Lab_EinheitenRechner->hide();
  Lab_Vakuumrechner->hide();
  Shp_Headline->hide();
}

void TForm1::SetLinkColors(bool optionsOpen, bool infoOpen)
{
  ui::SetTextColor(Lab_Optionen, optionsOpen ? kLinkOpenColor : kLinkColor);
  ui::SetTextColor(Lab_Info, infoOpen ? kLinkOpenColor : kLinkColor);
}

void TForm1::OpenWebSite()
{
  platform::OpenUrl(platform::MakerUrl());
}
