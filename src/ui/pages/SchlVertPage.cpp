// The hose distribution page: one main hose split into equal branch hoses (or
// branches joined into one main hose) with the same total cross-section.
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "form1/CalculatorTexts.h"
#include "form1/PagePictures.h"
#include "pages/CalcPages.h"
#include "vacuum/CalcSchlVert.h"

namespace pages {
namespace {

// The circles: one large main hose, six small branch hoses in a row, centred
// in the result box.
constexpr int kMainDiameter = 44;
constexpr int kBranchDiameter = 20;
constexpr int kBranchGap = 8;
const QColor kMainColor(0, 94, 160);
const QColor kBranchColor(90, 160, 215);

int MainLeft(int boxWidth)
{
  return (boxWidth - kMainDiameter) / 2;
}
int BranchLeft(int boxWidth, int i)
{
  const int row = 6 * kBranchDiameter + 5 * kBranchGap;
  return (boxWidth - row) / 2 + i * (kBranchDiameter + kBranchGap);
}

QRadioButton* DirectionButton(QWidget* parent, const char* name, const QRect& geometry)
{
  auto* button = new QRadioButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  ui::SetFont(button, ui::CalibriFont(15));
  button->setGeometry(geometry);
  return button;
}

}  // namespace

SchlVertPage::SchlVertPage(PageHost& host, QWidget* parent) : CalcPage(calc::PageId::SchlVert, host, parent) {}

void SchlVertPage::BuildBeforeInputRows()
{
  m_mainToBranch = DirectionButton(InputBox(), "RB_SchlVertHauptNeben", {12, 24, 340, 22});
  m_branchToMain = DirectionButton(InputBox(), "RB_SchlVertNebenHaupt", {12, 48, 340, 22});
  m_mainToBranch->setChecked(true);
  // A click only counts when it checks its button. The given diameter keeps
  // its number: it is now read as the other side's.
  connect(m_mainToBranch, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) DirectionChanged();
  });
  connect(m_branchToMain, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) DirectionChanged();
  });
}

void SchlVertPage::BuildBeforeResultRows()
{
  const int boxWidth = ResultBox()->width();
  m_main = new pagepictures::TCircle(ResultBox(), QStringLiteral("Shp_Main"), kMainColor, kMainDiameter);
  m_main->move(MainLeft(boxWidth), 0);
  for (int i = 0; i < 6; ++i) {
    m_branches[i] =
        new pagepictures::TCircle(ResultBox(), QStringLiteral("Shp_Sub%1").arg(i + 1), kBranchColor, kBranchDiameter);
    m_branches[i]->move(BranchLeft(boxWidth, i), 0);
  }
}

void SchlVertPage::BuildAfterResultRows()
{
  pagepictures::ResizeGrip(ResultBox(), "Img_SchlVertResize", Result(calc::SchlVertOut::Diameter).field->geometry());
}

void SchlVertPage::RetranslateExtras()
{
  m_mainToBranch->setText(calctext::Text("Von Haupt- zu Nebenschlauch", Language()));
  m_branchToMain->setText(calctext::Text("Von Neben- zu Hauptschlauch", Language()));
  ShowDirection();
}

fenwold::SchlVertDirection SchlVertPage::Direction() const
{
  return m_mainToBranch->isChecked() ? fenwold::SchlVertDirection::MainToBranch
                                     : fenwold::SchlVertDirection::BranchToMain;
}

void SchlVertPage::PrepareTexts(calc::PageTexts& texts) const
{
  texts.direction = Direction();
}

void SchlVertPage::DirectionChanged()
{
  ShowDirection();
  Recalculate();
}

void SchlVertPage::ShowDirection()
{
  const fenwold::SchlVertLayout circles = fenwold::SchlVertLayoutFor(Direction());
  m_main->move(m_main->x(), circles.mainTop);
  for (TShape* branch : m_branches) branch->move(branch->x(), circles.branchTop);
  Input(calc::SchlVertIn::Diameter).label->setText(RowText(circles.inputCaption, Language()));
  Result(calc::SchlVertOut::Diameter).label->setText(RowText(circles.resultCaption, Language()));
}

}  // namespace pages
