// Applying the settings file at start-up: settingsfile/SettingsFile.h reads it
// and hands over the lines it took, in file order; each is applied here to the
// window. Nothing is reported: a missing or unusable file leaves the defaults,
// a line that fails its checks leaves its part as it was.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

#include "CalcUnit.h"
#include "Platform.h"
#include "converter/UnitCatalogue.h"
#include "form1/SettingsSupport.h"
#include "settings/SettingsReader.h"
#include "vacuum/SizeUnitSwitch.h"

namespace {

// A cup size box whose switch shows the area gets area units ("mm²", "in²");
// it keeps its selected index.
void SizeUnitsFollowChoice(const QComboBox* choice, QComboBox* sizeBox)
{
  if (!choice || !sizeBox || choice->currentIndex() != 1) return;
  const auto units = fenwold::SwitchDiameterOrArea(choice->currentText().toStdString(), "", 4).sizeUnits;
  for (int i = 0; i < sizeBox->count() && i < static_cast<int>(units.size()); ++i)
    sizeBox->setItemText(i, QString::fromUtf8(units[i].data(), static_cast<qsizetype>(units[i].size())));
}

}  // namespace

namespace settings_ui {

const fenwold::SettingsCatalogue& Catalogue()
{
  static const fenwold::SettingsCatalogue catalogue = [] {
    fenwold::SettingsCatalogue c;
    for (int k = 1; k <= fenwold::kCategoryCount; ++k) c.categoryNames.push_back(fenwold::CategoryName(k, 1));
    c.unitNames = [](std::int32_t category) {
      std::vector<std::string> names;
      for (int u = 1; u <= fenwold::UnitCount(category); ++u) names.push_back(fenwold::UnitName(category, u, 1));
      return names;
    };
    return c;
  }();
  return catalogue;
}

}  // namespace settings_ui

void TForm1::SettingsApplied()
{
  if (!AktCBEintraegeD.Einheit.empty()) RefillUnitConverter();
  if (FMode == 1) {
    ShowUnitCalculator();
  } else {
    ShowVacuumCalculator();
  }
}

// Once the start-up has ended, when the unit converter's lists are in their
// final language: the restored calculation page and the converter's restored units.
void TForm1::StartUpEnded()
{
  OnLatePages([this, page = FAktBerArt] { PageControl2->setCurrentIndex(page - 1); });
  m_converter.ApplyRestoredSelection();
}

void TForm1::ReadWindowLine(const fenwold::SettingsWindowLine& line)
{
  // Kept on the desktop: the far edges must not lie beyond the area all
  // monitors cover together.
  const QRect desktop = platform::DesktopRect();
  const int outerWidth = std::max(frameGeometry().width(), width());
  // The height is the one of the mode the window will be shown in.
  const int height = ModeHeights[line.mode == 1 ? 0 : 1];
  const int top = fenwold::KeptOnDesktop(line.top, height, desktop.y() + desktop.height());
  const int left = fenwold::KeptOnDesktop(line.left, outerWidth, desktop.x() + desktop.width());
  m_framePlace = QPoint(left, top);
  platform::MoveWindowFrame(this, m_framePlace);
  FSprache = line.language;
  FMode = line.mode;
  FAnzNachkomma = line.decimals;
}

void TForm1::ReadWidthsLine(const fenwold::SettingsWidthsLine& line)
{
  // The core took the line only when every width lies in its range; the
  // hose-distribution width has no applier.
  using namespace fenwold::width_field;
  ApplyConverterWidth(line[Startwert]);
  OnLatePages([this, line] {
    ApplyDurchResWidth(line[DurchResHorzD]);
    ApplyEvakResWidth(line[EvakResult]);
    ApplyKraftResWidth(line[KraftResHorz]);
    ApplySVResWidth(line[SVResult]);
    ApplySchlResWidth(line[SchlResult]);
  });
}

void TForm1::ReadUnitsLine(const std::optional<fenwold::SettingsUnitsLine>& line)
{
  FINIVakErzeuger = 0;
  if (!line) return;
  FINIVakErzeuger = line->vakErzeuger;
  OnLatePages([this, boxIndex = line->boxIndex] {
    // Selecting from code raises no change: nothing is converted or computed.
    const auto boxes = SettingsListBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      QComboBox* box = boxes[i];
      const int index = boxIndex[i];
      box->setCurrentIndex(index < box->count() ? index : -1);
    }
    SizeUnitsFollowChoice(CB_KraftInputFl, CB_KraftInputSize);
    SizeUnitsFollowChoice(CB_AnzInputSizeDFl, CB_AnzInputSize);
  });
}

void TForm1::ReadCurrentLine(const fenwold::SettingsCurrentLine& line)
{
  const fenwold::RestoredSelection selection = fenwold::SelectionFromCurrentLine(line, settings_ui::Catalogue());
  m_converter.ReadCurrentSelection(selection);
  if (selection.calculation != 0) FAktBerArt = selection.calculation;
}
