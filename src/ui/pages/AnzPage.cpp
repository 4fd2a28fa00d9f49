// The number of suction cups page: how many cups of a given size hold a
// workpiece, for a horizontal and a vertical introduction of force.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "CalcUnit.h"
#include "form1/AnzPagePictures.h"
#include "form1/CalculatorTexts.h"
#include "pages/CalcPages.h"

namespace pages {
namespace {

using enum calc::AnzIn;

// The result captions are long in some languages: the input columns are
// narrower than on the other pages, the result box wider. The counts stand
// below their captions, a grip and "Stck." to their right.
const PageLayout kAnzLayout{
    {4, pagerows::kBoxTop, 356, 198},
    {.labelX = 4, .labelW = 216, .fieldX = 224, .fieldW = 52, .unitX = 282, .unitW = 70},
    {364, pagerows::kBoxTop, 226, 198},
    {.labelX = 10,
     .labelW = 210,
     .fieldX = 10,
     .fieldW = 60,
     .unitX = 87,
     .unitW = 80,
     .top = 48,
     .pitch = 50,
     .stacked = true},
};

}  // namespace

AnzPage::AnzPage(TForm1& form, QWidget* parent)
    : CalcPage(calc::PageId::Anz, form, parent, kAnzLayout, RecalcRule::UnlessReadingSettingsOrSwitchingSize)
{
}

void AnzPage::BuildAfterInputRows()
{
  m_choice = SizeChoice(InputBox(), layout.inputGrid, Input(Size), 2, "CB_AnzInputSizeDFl");
  FrictionInfo(Input(Friction), "Img_ReibInfoAnz", 16);
  connect(m_choice, &QComboBox::activated, this, [this] { form.CB_AnzInputSizeDFlChange(); });
}

void AnzPage::BuildBeforeResultRows()
{
  m_heading = ResultHeading(ResultBox(), "Lab_AnzRes", {10, 22, layout.resultGrid.labelW, 22}, false);
}

void AnzPage::BuildAfterResultRows()
{
  pagepictures::ResizeGrip(ResultBox(), "Img_AnzResize1", Result(calc::AnzOut::Horizontal).field->geometry());
  pagepictures::ResizeGrip(ResultBox(), "Img_AnzResize2", Result(calc::AnzOut::Vertical).field->geometry());
}

void AnzPage::RetranslateExtras()
{
  m_heading->setText(calctext::Text("Anzahl benötigter Sauggreifer:", Language()));
  RetranslateSizeChoice(m_choice, Language());
}

}  // namespace pages
