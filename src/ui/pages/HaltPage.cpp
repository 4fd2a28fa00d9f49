// The theoretical holding force page: the force a gripper must provide in
// three load cases.
#include <QGroupBox>
#include <QLineEdit>

#include "form1/CalculatorTexts.h"
#include "form1/PagePictures.h"
#include "pages/CalcPages.h"

namespace pages {
namespace {

// One block per load case: its caption, below it the sketch and the
// "Haltekraft:" row.
constexpr int kCaptionAbove = 33;

const struct {
  const char* caption;
  const char* captionKey;
  const char* image;
  const char* grip;
} kLoadCases[] = {
    {"Lab_HaltResHorz", "Lastfall I: (Horizontal)", "Img_Lastfall1", "Img_HaltRes1"},
    {"Lab_HaltResHorzVert", "Lastfall II: (Horizontal - Vertikal)", "Img_Lastfall2", "Img_HaltRes2"},
    {"Lab_HaltResVertVert", "Lastfall III: (Vertikal - Vertikal)", "Img_Lastfall3", "Img_HaltRes3"},
};

}  // namespace

// Runs even while the settings are applied: this page's results are ready
// when start-up ends.
HaltPage::HaltPage(PageHost& host, QWidget* parent) : CalcPage(calc::PageId::Halt, host, parent) {}

void HaltPage::BuildAfterInputRows()
{
  FrictionInfo(Input(calc::HaltIn::Friction), "Img_ReibInfoHalt", 16);
}

void HaltPage::BuildBeforeResultRows()
{
  for (int k = 0; k < 3; ++k) {
    const int top = layout.resultGrid.y(k) - kCaptionAbove;
    m_caseCaptions[k] =
        pagerows::Label(ResultBox(), kLoadCases[k].caption, {10, top, 284, 22}, Qt::AlignLeft | Qt::AlignVCenter);
    pagepictures::LoadCaseImage(ResultBox(), kLoadCases[k].image, k + 1, {10, top + 22, 44, 44});
  }
}

void HaltPage::BuildAfterResultRows()
{
  for (std::size_t k = 0; k < 3; ++k)
    pagepictures::ResizeGrip(ResultBox(), kLoadCases[k].grip, Result(k).field->geometry());
}

void HaltPage::RetranslateExtras()
{
  for (std::size_t k = 0; k < 3; ++k) m_caseCaptions[k]->setText(calctext::Text(kLoadCases[k].captionKey, Language()));
}

}  // namespace pages
