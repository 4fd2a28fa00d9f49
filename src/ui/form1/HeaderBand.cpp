/*
 * Builds the fixed parts of the main window at set pixel positions and later changes their
 * captions, colours and visibility. The controls are children of the window, or of the page
 * control in the case of the pages; the band itself is no widget and just keeps pointers to them.
 * The constructor fills these pointers and the other methods use them unchecked. The band doesn't
 * remember which tool or link is current: callers pass that in, and every call sets both sides of
 * a pair, so no old colour is left behind.
 */
#include "form1/HeaderBand.h"

#include <QStackedWidget>

#include "Controls.h"
#include "Look.h"
#include "Pictures.h"
#include "Platform.h"
#include "access/Naming.h"
#include "converter/ConverterPage.h"
#include "form1/CalculatorTexts.h"
#include "form1/InfoPage.h"
#include "form1/OptionsPage.h"

namespace {

// CloseInfoPage in Info.cpp writes the same grey as a literal, so both places must change
// together.
const QColor kLinkColor(138, 138, 138);
const QColor kLinkOpenColor(81, 81, 81);
const QColor kToolCurrentColor(0, 0, 0);
const QColor kToolOtherColor(100, 100, 100);
const QColor kHeadlineColor(0, 80, 160);

// The label takes its size from its text, so a caller gives just the top left corner, and whoever
// changes the text must call adjustSize again.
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

// The box is fixed and the text centred in it, so a translated caption changes neither the place
// nor the width that moveHeadlineTo reads.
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

HeaderBand::HeaderBand(QWidget& window) : QObject(&window)
{
  QWidget* const form = &window;
  // Made first because Qt stacks later siblings above earlier ones: the links, logo and tool
  // labels must lie over this picture to be seen and clicked.
  Img_Background = new TLabel(form, QStringLiteral("Img_Background"));
  Img_Background->setGeometry(0, 0, 594, 51);
  ui::SetPicture(Img_Background, QStringLiteral("header"));

  Img_Logo = new TLabel(form, QStringLiteral("Img_Logo"));
  Img_Logo->setGeometry(490, 16, 90, 38);
  Img_Logo->setCursor(Qt::PointingHandCursor);
  ui::SetPicture(Img_Logo, QStringLiteral("logo"));
  accessible::NameByKey(Img_Logo, "Logo, Webseite öffnen");

  Lab_Optionen = makeLink(form, QStringLiteral("Lab_Optionen"), QStringLiteral("Optionen"), 4, 2);
  Lab_Info = makeLink(form, QStringLiteral("Lab_Info"), QStringLiteral("Info"), 62, 2);

  Lab_EinheitenRechner = makeToolLabel(form, QStringLiteral("Lab_EinheitenRechner"), QStringLiteral("Einheitenrechner"),
                                       QRect(13, 44, 201, 22));
  Lab_Vakuumrechner = makeToolLabel(form, QStringLiteral("Lab_Vakuumrechner"), QStringLiteral("Vakuumrechner"),
                                    QRect(222, 44, 175, 22));

  Shp_Headline = new TShape(form, QStringLiteral("Shp_Headline"), kHeadlineColor);
  // The same place moveHeadlineTo works out for Lab_EinheitenRechner (x 13, width 201), matching
  // the markTool(true) at the end.
  Shp_Headline->setGeometry(13, 67, 201, 2);
  Shp_BackgroundLine = new TShape(form, QStringLiteral("Shp_BackgroundLine"), Qt::black);
  Shp_BackgroundLine->setGeometry(0, 68, 594, 1);
  // The bar covers pixel rows 67 and 68 and the black line row 68. The line is made later and
  // would cover the bar's lower row without this.
  Shp_Headline->raise();

  PageControl1 = new QStackedWidget(form);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(0, 82, 596, 280);
  // The four pages; the info and options pages get their controls later.
  TS_Einheit = new ConverterPage(PageControl1);
  TS_Calculator = new QWidget(PageControl1);
  TS_Calculator->setObjectName(QStringLiteral("TS_Calculator"));
  TS_Disclaimer = new InfoPage(PageControl1);
  TS_Options = new OptionsPage(PageControl1);
  // The order fixes the indices passed to setCurrentIndex elsewhere: 0 converter, 1 vacuum
  // calculator, 2 info, 3 options. A new page belongs at the end.
  for (QWidget* page : {TS_Einheit, TS_Calculator, TS_Disclaimer, TS_Options}) PageControl1->addWidget(page);

  Shp_Bottomline = new TShape(form, QStringLiteral("Shp_Bottomline"), QColor(160, 160, 160));
  Shp_Bottomline->setGeometry(-1, 368, 595, 1);

  Lab_wwwfenwold = new TLabel(form, QStringLiteral("Lab_wwwfenwold"),
                              platform::MakerName() + QStringLiteral("  |  ") + platform::MakerUrlText());
  ui::SetFont(Lab_wwwfenwold, ui::CalibriFont(12));
  ui::SetTextColor(Lab_wwwfenwold, ui::kMakerBlue);
  Lab_wwwfenwold->setAlignment(Qt::AlignCenter);
  Lab_wwwfenwold->setGeometry(3, 375, 591, 14);
  Lab_wwwfenwold->setCursor(Qt::PointingHandCursor);

  markTool(true);
}

void HeaderBand::retranslate(int language)
{
  Lab_EinheitenRechner->setText(calctext::Text("Einheitenrechner", language));
  Lab_Vakuumrechner->setText(calctext::Text("Vakuumrechner", language));
  for (TLabel* link : {Lab_Optionen, Lab_Info}) {
    link->setText(calctext::Text(link == Lab_Optionen ? "Optionen" : "Info", language));
    // The width follows the new caption but the left edge stays. Lab_Optionen starts at x 4 and
    // Lab_Info at 62, which leaves 58 pixels for the first caption.
    link->adjustSize();
  }
}

void HeaderBand::markTool(bool converter)
{
  ui::SetTextColor(Lab_EinheitenRechner, converter ? kToolCurrentColor : kToolOtherColor);
  ui::SetTextColor(Lab_Vakuumrechner, converter ? kToolOtherColor : kToolCurrentColor);
}

// Copies the label's left edge and width, so the label must not be null and must be a direct child
// of the window like the bar. For Lab_Vakuumrechner the bar runs from x 222 over 175 pixels. It
// also shows the bar, even after showTools(false) has hidden it.
void HeaderBand::moveHeadlineTo(const QLabel* toolLabel)
{
  Shp_Headline->setGeometry(toolLabel->x(), 67, toolLabel->width(), 2);
  Shp_Headline->show();
}

void HeaderBand::showTools(bool shown)
{
  // The casts give the braced list one element type; without them TLabel and TShape pointers would
  // not deduce.
  for (QWidget* control : {static_cast<QWidget*>(Lab_EinheitenRechner), static_cast<QWidget*>(Lab_Vakuumrechner),
                           static_cast<QWidget*>(Shp_Headline)})
    control->setVisible(shown);
}

void HeaderBand::setLinkColors(bool optionsOpen, bool infoOpen)
{
  ui::SetTextColor(Lab_Optionen, optionsOpen ? kLinkOpenColor : kLinkColor);
  ui::SetTextColor(Lab_Info, infoOpen ? kLinkOpenColor : kLinkColor);
}
