// The suction cup diameter page: which cup holds a workpiece, for a force
// across the cup and along it. Its four result boxes move together.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "form1/CalculatorTexts.h"
#include "pages/CalcPages.h"
#include "pages/PageHost.h"
#include "vacuum/SizeUnitSwitch.h"

namespace pages {
namespace {

using enum calc::DurchOut;

const struct {
  const char* name;
  const char* key;
  int line;
} kHeadings[] = {{"Lab_DurchResHorz", "Bei horizontaler Krafteinleitung:", 0},
                 {"Lab_DurchResVert", "Bei vertikaler Krafteinleitung:", 3}};

}  // namespace

DurchPage::DurchPage(PageHost& host, QWidget* parent) : CalcPage(calc::PageId::Durch, host, parent) {}

void DurchPage::BuildAfterInputRows()
{
  FrictionInfo(Input(calc::DurchIn::Friction), "Img_ReibInfoDurch", 20);
}

void DurchPage::BuildBeforeResultRows()
{
  // Only the label of each added row is kept, because RetranslateExtras sets its text again on a
  // language change.
  for (std::size_t i = 0; i < std::size(kHeadings); ++i)
    m_headings[i] =
        pagerows::AddRow(ResultBox(), layout.resultGrid, kHeadings[i].line, {kHeadings[i].name, kHeadings[i].key})
            .label;
}

void DurchPage::RetranslateExtras()
{
  for (std::size_t i = 0; i < std::size(kHeadings); ++i)
    m_headings[i]->setText(calctext::Text(kHeadings[i].key, Language()));
}

void DurchPage::LinkedResultUnitChange(QComboBox* changed)
{
  using fenwold::DurchResultBox;
  using fenwold::DurchResultBoxes;
  // The member pointer ties a box to its own string in every DurchResultBoxes, so the same table
  // serves for reading the old state and writing back the new one.
  const struct {
    DurchResultBox which;
    const pagerows::Row& row;
    std::string DurchResultBoxes::*member;
  } resultBoxes[] = {{DurchResultBox::HorzD, Result(HorizontalDiameter), &DurchResultBoxes::HorzD},
                     {DurchResultBox::VertD, Result(VerticalDiameter), &DurchResultBoxes::VertD},
                     {DurchResultBox::HorzFl, Result(HorizontalArea), &DurchResultBoxes::HorzFl},
                     {DurchResultBox::VertFl, Result(VerticalArea), &DurchResultBoxes::VertFl}};

  // The changed box already shows its new unit, so the unit its field's number is still in comes
  // from the remembered texts.
  DurchResultBoxes remembered;
  DurchResultBoxes texts;
  // Stays HorzD if the changed box is none of the four.
  DurchResultBox which = DurchResultBox::HorzD;
  for (const auto& slot : resultBoxes) {
    remembered.*slot.member = host.RememberedUnits().value(slot.row.unitBox->objectName()).toStdString();
    texts.*slot.member = pagerows::Text(slot.row.field);
    if (slot.row.unitBox == changed) which = slot.which;
  }
  const fenwold::DurchResultUnitChange change =
      fenwold::ChangeDurchResultUnit(which, pagerows::Text(changed), remembered, texts, host.Decimals());
  for (const auto& slot : resultBoxes) {
    QComboBox* box = slot.row.unitBox;
    const QString unit = QString::fromStdString(change.units.*slot.member);
    // Selected from code: the other boxes' handlers do not run.
    if (box != changed) box->setCurrentIndex(box->findText(unit));
    slot.row.field->setText(QString::fromStdString(change.texts.*slot.member));
    // Must follow the selection above: the unit now shown becomes the starting unit of the next
    // change.
    host.RememberedUnits()[box->objectName()] = box->currentText();
  }
}

}  // namespace pages
