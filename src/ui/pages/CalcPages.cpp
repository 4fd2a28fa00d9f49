// The factory of the nine pages, the parts several of them share, and the
// pages with the fewest extras.
#include "pages/CalcPages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "Controls.h"
#include "access/Naming.h"
#include "form1/CalculatorTexts.h"
#include "form1/PagePictures.h"
#include "pages/PageHost.h"
#include "vacuum/UnitConversions.h"

namespace pages {

CalcPage* MakeCalcPage(calc::PageId id, PageHost& host, QWidget* parent)
{
  CalcPage* page = nullptr;
  switch (id) {
    case calc::PageId::Evak:
    case calc::PageId::SV:
      page = new CalcPage(id, host, parent);
      break;
    case calc::PageId::Durch:
      page = new DurchPage(host, parent);
      break;
    case calc::PageId::Kraft:
      page = new KraftPage(host, parent);
      break;
    case calc::PageId::Schl:
      page = new SchlPage(host, parent);
      break;
    case calc::PageId::Anz:
      page = new AnzPage(host, parent);
      break;
    case calc::PageId::Halt:
      page = new HaltPage(host, parent);
      break;
    case calc::PageId::SchlVert:
      page = new SchlVertPage(host, parent);
      break;
    case calc::PageId::DrSchl:
      page = new DrSchlPage(host, parent);
      break;
  }
  page->Build();
  return page;
}

// ---- Shared parts ---------------------------------------------------------------

TLabel* FrictionInfo(const pagerows::Row& frictionRow, const char* imageName, int unitWidth)
{
  TLabel* unit = frictionRow.unitLabel;
  unit->setFixedWidth(unitWidth);
  return pagerows::InfoImage(unit->parentWidget(), imageName, {unit->x() + unitWidth + 4, unit->y() + 2, 18, 18});
}

// ---- Vacuum hose diameter ---------------------------------------------------------
// Beside the diameter, the hidden vacuum-generator kind that goes with the
// flow velocity.

SchlPage::SchlPage(PageHost& host, QWidget* parent) : CalcPage(calc::PageId::Schl, host, parent) {}

void SchlPage::BuildAfterInputRows()
{
  m_generator = new TComboBox(this, QStringLiteral("CB_VakErzeuger"));
  m_generator->hide();
  accessible::NameByKey(m_generator, "Vakuumerzeuger");
  connect(m_generator, &QComboBox::activated, this, [this] { host.GeneratorChanged(); });
}

void SchlPage::RetranslateExtras()
{
  // The generator list in the new language keeps the chosen kind.
  const QString chosen = m_generator->currentText();
  m_generator->clear();
  for (int k = 1; k <= calctext::kGeneratorCount; ++k) m_generator->addItem(calctext::GeneratorName(k, Language()));
  m_generator->setCurrentIndex(-1);
  for (int k = 1; k <= calctext::kGeneratorCount; ++k)
    for (int language = 1; language <= 6; ++language)
      if (calctext::GeneratorName(k, language) == chosen) m_generator->setCurrentIndex(k - 1);
}

void SchlPage::ShowOutcome(const calc::PageOutcome& outcome)
{
  // Selected from code: the generator's own handler does not run.
  if (outcome.generator) m_generator->setCurrentIndex(*outcome.generator);
}

// ---- Compressed-air hose ------------------------------------------------------------

DrSchlPage::DrSchlPage(PageHost& host, QWidget* parent) : CalcPage(calc::PageId::DrSchl, host, parent) {}

void DrSchlPage::BuildAfterResultRows()
{
  const QLineEdit* field = Result(calc::DrSchlOut::Diameter).field;
  pagepictures::ResizeGrip(ResultBox(), "Img_DrSchlResize", field->geometry());
}

}  // namespace pages
