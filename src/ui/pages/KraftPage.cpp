// The suction force page: the force of a cup given by its diameter or area,
// with the button of the area window.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "Controls.h"
#include "Pictures.h"
#include "form1/CalculatorTexts.h"
#include "pages/CalcPages.h"
#include "pages/PageHost.h"

namespace pages {
namespace {

using enum calc::KraftIn;

const QColor kShapeColor(0, 80, 160);

// A flat filled ellipse: the oval beside the area button.
class EllipseShape : public TShape {
 public:
  using TShape::TShape;

 protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    painter.drawEllipse(rect());
  }
};

}  // namespace

KraftPage::KraftPage(PageHost& host, QWidget* parent) : CupSizePage(calc::PageId::Kraft, host, parent) {}

void KraftPage::BuildAfterInputRows()
{
  CupSizePage::BuildAfterInputRows();
  const pagerows::Grid& grid = layout.inputGrid;

  // The area window's button, with its rectangle and oval beside it.
  const int buttonY = grid.y(3);
  auto* rectangle = new TShape(InputBox(), QStringLiteral("Shp_Rect"), kShapeColor);
  rectangle->setGeometry(grid.fieldX, buttonY + 7, 14, 10);
  auto* oval = new EllipseShape(InputBox(), QStringLiteral("Shp_Oval"), kShapeColor);
  oval->setGeometry(grid.fieldX + 20, buttonY + 7, 18, 10);
  m_areaButton = new QPushButton(InputBox());
  m_areaButton->setObjectName(QStringLiteral("Btn_FlaecheBer"));
  ui::SetFont(m_areaButton, ui::CalibriFont(12));
  m_areaButton->setGeometry(grid.fieldX + 44, buttonY, grid.unitX + grid.unitW - grid.fieldX - 44, 24);

  QComboBox* sizeBox = Input(Size).unitBox;
  // The area window names the unit of the size box whoever changes it: the
  // user, a unit-system switch, the settings or the diameter-or-area switch.
  connect(sizeBox, &QComboBox::currentTextChanged, this, [this] { host.CupSizeUnitChanged(); });
}

void KraftPage::BuildAfterResultRows()
{
  const struct {
    const char* name;
    const char* picture;
    int line;
  } pictures[] = {{"Img_KraftResHorz", "force_horizontal", 0}, {"Img_KraftResVert", "force_vertical", 1}};
  for (const auto& entry : pictures) {
    TLabel* picture = pagerows::Label(ResultBox(), entry.name, layout.resultGrid.unit(entry.line).translated(62, 0));
    ui::SetPicture(picture, QString::fromLatin1(entry.picture));
  }
}

void KraftPage::RetranslateExtras()
{
  CupSizePage::RetranslateExtras();
  m_areaButton->setText(calctext::Text("berechnen", Language()));
}

}  // namespace pages
