/*
 * Shows the disclaimer and the program and maker lines, and reports a mouse press on the page as
 * one signal. Construction only names the widget; BuildControls makes the labels later, and
 * retranslate then fills in the disclaimer. The page doesn't close itself: the window connects to
 * pressed and decides.
 */
#include "form1/InfoPage.h"

#include <QStackedWidget>

#include "Controls.h"
#include "Pictures.h"
#include "Platform.h"
#include "form1/CalculatorTexts.h"

namespace {

constexpr int kLinePitch = 16;

}  // namespace

// The German sentence is also the key into the language table, so a change of wording here needs
// the same change there.
QString InfoPage::DisclaimerText(int language)
{
  return calctext::Text(
      "Die Ergebnisse, die Sie mit dem Fenwold Calculator berechnen, können Lücken, Unstimmigkeiten oder gar Fehler "
      "enthalten. Die Verwendung erfolgt auf eigene Gefahr!",
      language);
}

InfoPage::InfoPage(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("TS_Disclaimer"));
}

void InfoPage::BuildControls()
{
  // Img_Disclaimer is the first control made, so a second call stops here and creates no duplicate
  // labels or connections.
  if (Img_Disclaimer) return;
  QWidget* page = this;
  Img_Disclaimer = new TLabel(page, QStringLiteral("Img_Disclaimer"));
  Img_Disclaimer->setGeometry(12, 10, 150, 113);
  ui::SetPicture(Img_Disclaimer, QStringLiteral("disclaimer"));

  Lab_DisclaimHead = new TLabel(page, QStringLiteral("Lab_DisclaimHead"), QStringLiteral("Disclaimer"));
  ui::SetFont(Lab_DisclaimHead, ui::CalibriFont(19));
  Lab_DisclaimHead->move(176, 8);
  Lab_DisclaimHead->adjustSize();
  // OpenInfoPage shows the heading and CloseInfoPage hides it again.
  Lab_DisclaimHead->hide();

  Lab_DisclaimTxt = new TLabel(page, QStringLiteral("Lab_DisclaimTxt"));
  ui::SetFont(Lab_DisclaimTxt, ui::CalibriFont(15));
  ui::SetTextColor(Lab_DisclaimTxt, QColor(87, 87, 87));
  Lab_DisclaimTxt->setWordWrap(true);
  Lab_DisclaimTxt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Room for five wrapped lines: the longest translations need them.
  Lab_DisclaimTxt->setGeometry(177, 48, 320, 126);

  // Each row holds the address of a member, so the loop can store the new label in it. The y
  // values 184, 200 and 216 must keep the step of kLinePitch.
  const struct {
    TLabel** label;
    const char* name;
    QString text;
    int y;
    QColor color;
  } lines[] = {
      {&Label1, "Label1", QStringLiteral("Fenwold Calculator Version " FENWOLD_VERSION), 184, QColor(32, 32, 32)},
      {&Label2, "Label2", platform::MakerName(), 200, QColor(87, 87, 87)},
      {&Label3, "Label3", platform::MakerUrlText(), 216, QColor(0, 84, 156)},
  };
  for (const auto& line : lines) {
    *line.label = new TLabel(page, QString::fromLatin1(line.name), line.text);
    ui::SetFont((*line.label), ui::CalibriFont(15));
    ui::SetTextColor(*line.label, line.color);
    // The lines stand 16 pixels apart: each label as high as that, the
    // text at its top, so the letters keep clear of the next line.
    (*line.label)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    (*line.label)->setGeometry(177, line.y, (*line.label)->sizeHint().width(), kLinePitch);
  }

  // A press anywhere on the page, its labels included.
  for (TLabel* label : {Img_Disclaimer, Lab_DisclaimHead, Lab_DisclaimTxt, Label1, Label2, Label3})
    connect(label, &TLabel::pressed, this, &InfoPage::pressed);
}

// Handles presses that reach the page itself; those on labels arrive through the connections made
// in BuildControls.
void InfoPage::mousePressEvent(QMouseEvent* event)
{
  QWidget::mousePressEvent(event);
  emit pressed();
}

// Needs BuildControls to have run, since Lab_DisclaimTxt is null before. The other labels keep
// their text in every language.
void InfoPage::retranslate(int language)
{
  Lab_DisclaimTxt->setText(DisclaimerText(language));
}
