// The two pages whose cup size is a diameter or an area: the parts they
// share, and the number of suction cups page (how many cups of a given size
// hold a workpiece, for a horizontal and a vertical introduction of force).
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "Controls.h"
#include "access/Naming.h"
#include "form1/CalculatorTexts.h"
#include "form1/PagePictures.h"
#include "pages/CalcPages.h"
#include "pages/PageHost.h"
#include "vacuum/UnitConversions.h"

namespace pages {
namespace {

std::size_t RowOf(std::span<const calc::InputRow> rows, auto matches)
{
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (matches(rows[i])) return i;
  Q_ASSERT(false);
  return 0;
}

}  // namespace

namespace {

// clang-format off
const CupSizePage::Parts kKraftParts{"CB_KraftInputFl", "Img_ReibInfoKraft", 20, "Lab_KraftRes", {5, 20, 210, 22}, true, "Die Saugkraft beträgt:"};
const CupSizePage::Parts kAnzParts{"CB_AnzInputSizeDFl", "Img_ReibInfoAnz", 16, "Lab_AnzRes", {10, 22, 210, 22}, false, "Anzahl benötigter Sauggreifer:"};
// clang-format on

}  // namespace

CupSizePage::CupSizePage(calc::PageId id, PageHost& host, QWidget* parent)
    : CalcPage(id, host, parent), m_parts(id == calc::PageId::Kraft ? kKraftParts : kAnzParts)
{
}

void CupSizePage::BuildAfterInputRows()
{
  const auto rows = Description().inputs;
  const std::size_t size =
      RowOf(rows, [](const calc::InputRow& row) { return row.quantity == calc::Quantity::CupSize; });
  const std::size_t friction = RowOf(rows, [](const calc::InputRow& row) { return row.name == "friction"; });
  const pagerows::Row& sizeRow = Input(size);

  // The diameter-or-area choice stands between the size's label and field.
  const pagerows::Grid& grid = layout.inputGrid;
  const int width = pagerows::kSizeChoiceWidth;
  const QRect choiceRect{grid.fieldX - width - 4, grid.y(int(size)), width, grid.height};
  QRect label = sizeRow.label->geometry();
  label.setWidth(choiceRect.x() - 4 - label.x());
  sizeRow.label->setGeometry(label);
  m_choice = pagerows::UnitBox(InputBox(), m_parts.choice, {}, choiceRect);
  m_choice->addItem(QString::fromUtf8(fenwold::kDiameterChoice.data(), qsizetype(fenwold::kDiameterChoice.size())));
  m_choice->addItem(calctext::Text("Fläche", 1));
  m_choice->setCurrentIndex(0);
  accessible::NameAsSizeChoice(m_choice);
  connect(m_choice, &QComboBox::activated, this,
          [this, sizeRow] { host.DiameterOrAreaChanged(m_choice, sizeRow.unitBox, sizeRow.field); });

  FrictionInfo(Input(friction), m_parts.frictionImage, m_parts.frictionUnitWidth);
}

void CupSizePage::BuildBeforeResultRows()
{
  m_heading = pagerows::Label(ResultBox(), m_parts.heading, m_parts.headingRect, Qt::AlignLeft | Qt::AlignVCenter);
  if (m_parts.boldHeading) ui::SetFont(m_heading, ui::CalibriFont(15, true));
}

void CupSizePage::RetranslateExtras()
{
  m_heading->setText(calctext::Text(m_parts.headingKey, Language()));
  // Only the area entry is translated; the choice stays where it was.
  m_choice->setItemText(1, calctext::Text("Fläche", Language()));
}

// ---- Number of suction cups -----------------------------------------------------

AnzPage::AnzPage(PageHost& host, QWidget* parent) : CupSizePage(calc::PageId::Anz, host, parent) {}

void AnzPage::BuildAfterResultRows()
{
  pagepictures::ResizeGrip(ResultBox(), "Img_AnzResize1", Result(calc::AnzOut::Horizontal).field->geometry());
  pagepictures::ResizeGrip(ResultBox(), "Img_AnzResize2", Result(calc::AnzOut::Vertical).field->geometry());
}

}  // namespace pages
