// The number of suction cups page: how many cups of a given size hold a
// workpiece, for a horizontal and a vertical introduction of force.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include "CalcUnit.h"
#include "Controls.h"
#include "form1/AnzPagePictures.h"
#include "form1/CalculatorTexts.h"
#include "form1/PageRows.h"
#include "vacuum/CalcAnz.h"
#include "vacuum/UnitConversions.h"

namespace {

using pagerows::RowSpec;

// The inputs carry no hints on this page.
const RowSpec kAnzInputRows[] = {
    {"Lab_AnzInputMasse", "Masse des Werkstücks:", "Ed_AnzInputMasse", "0", nullptr, "CB_AnzInputMasse",
     fenwold::kMassUnits},
    {"Lab_AnzInputSich", "Sich.faktor:", "Ed_AnzInputSich", "2"},
    {"Lab_AnzInputSize", "Saugergröße:", "Ed_AnzInputSize", "", nullptr, "CB_AnzInputSize", fenwold::kSmallLengthUnits},
    {"Lab_AnzInputReib", "Reib.koeff.:", "Ed_AnzInputReib", "0,5", nullptr, nullptr, {}, "Lab_AnzInputReibUnit", "µ"},
    {"Lab_AnzInputDruck", "Unterdruck (relativ):", "Ed_AnzInputDruck", "-0,6", nullptr, "CB_AnzInputDruck",
     fenwold::kPressureUnits},
    {"Lab_AnzInputBesch", "Beschl.:", "Ed_AnzInputBesch", "1", nullptr, "CB_AnzInputBesch", fenwold::kAccelUnits},
};

// The result captions are long in some languages: the input columns are
// narrower than on the other pages, the result box wider.
constexpr pagerows::Grid kAnzInputGrid{
    .labelX = 4, .labelW = 216, .fieldX = 224, .fieldW = 52, .unitX = 282, .unitW = 70};
// The two boxes share top and height and lie 4 pixels apart: the input box ends at 4 + 356 = 360
// and the result box starts at 364. The unit column of the input grid ends at 282 + 70 = 352, so
// widening a column there means checking this width too.
constexpr QRect kAnzInputBox{4, pagerows::kBoxTop, 356, 198};
constexpr QRect kAnzResultBox{364, pagerows::kBoxTop, 226, 198};

// The counts stand below their captions, a grip and "Stck." to their right.
constexpr pagerows::Grid kAnzResultGrid{.labelX = 10,
                                        .labelW = 210,
                                        .fieldX = 10,
                                        .fieldW = 60,
                                        .unitX = 87,
                                        .unitW = 80,
                                        .top = 48,
                                        .pitch = 50,
                                        .stacked = true};

// A count has no unit to choose, so the slots for the unit box and its units stay empty and a
// fixed label takes the place beside the field. The order of these rows is the order in which
// buildAnzPage takes them as out[0] and out[1].
const RowSpec kAnzResultRows[] = {
    {"Lab_AnzResHorz",
     "Bei horizontaler Krafteinleitung:",
     "Ed_AnzResHorz",
     nullptr,
     nullptr,
     nullptr,
     {},
     "Lab_AnzResHorzStck",
     "Stck."},
    {"Lab_AnzResVert",
     "Bei vertikaler Krafteinleitung:",
     "Ed_AnzResVert",
     nullptr,
     nullptr,
     nullptr,
     {},
     "Lab_AnzResVertStck",
     "Stck."},
};

// Shown untranslated in every language, which is why the size conversion can compare the box's
// text with it.
constexpr const char* kDiameter = "Ø";
// Only the German key of the second entry. retranslateAnz replaces the shown text, so a comparison
// with this constant would fail in other languages; test for the diameter sign instead.
constexpr const char* kArea = "Fläche";
using pagerows::kSizeChoiceWidth;

}  // namespace

// Builds the page in dependent steps: the rows are made, the window's members are pointed at them,
// the extra controls are fitted in between, and only then are unit boxes and signals attached.
// Text that is put into the fields before the connections exist starts no calculation. The texts
// come last because retranslateAnz uses nearly all the controls made here.
void TForm1::buildAnzPage()
{
  const pagerows::Grid& grid = kAnzInputGrid;
  GB_AnzInput = pagerows::GroupBox(TS_AnzahlSauger, "GB_AnzInput", kAnzInputBox);
  const auto in = pagerows::AddRows(GB_AnzInput, grid, kAnzInputRows);
  // The indices follow kAnzInputRows. Moving a row in that table without changing these lines
  // would tie a member to the wrong control; the size row and the friction row are also placed by
  // their numbers 2 and 3 below.
  pagerows::Take(in[0], Lab_AnzInputMasse, Ed_AnzInputMasse, CB_AnzInputMasse);
  pagerows::Take(in[1], Lab_AnzInputSich, Ed_AnzInputSich);
  pagerows::Take(in[2], Lab_AnzInputSize, Ed_AnzInputSize, CB_AnzInputSize);
  pagerows::Take(in[3], Lab_AnzInputReib, Ed_AnzInputReib, Lab_AnzInputReibUnit);
  pagerows::Take(in[4], Lab_AnzInputDruck, Ed_AnzInputDruck, CB_AnzInputDruck);
  pagerows::Take(in[5], Lab_AnzInputBesch, Ed_AnzInputBesch, CB_AnzInputBesch);

  // The size row: label, diameter-or-area choice, field, unit.
  QRect sizeLabel = grid.label(2);
  // The label gives up the width of the choice plus a gap. With a choice of width k it ends at 4 +
  // 216 - k - 4 = 216 - k, the choice runs from 220 - k to 220, and the field starts at 224, so
  // both gaps are 4 pixels whatever k is.
  sizeLabel.setWidth(sizeLabel.width() - kSizeChoiceWidth - 4);
  Lab_AnzInputSize->setGeometry(sizeLabel);
  CB_AnzInputSizeDFl = new TComboBox(GB_AnzInput, QStringLiteral("CB_AnzInputSizeDFl"));
  ui::SetFont(CB_AnzInputSizeDFl, ui::CalibriFont(15));
  CB_AnzInputSizeDFl->setGeometry(grid.fieldX - kSizeChoiceWidth - 4, grid.y(2), kSizeChoiceWidth, grid.height);
  CB_AnzInputSizeDFl->addItems({QString::fromUtf8(kDiameter), QString::fromUtf8(kArea)});
  // The choice is created after the whole row set, so by default Tab would reach it after the last
  // input. These two calls put it between the safety factor and the size field, where it is seen.
  QWidget::setTabOrder(Ed_AnzInputSich, CB_AnzInputSizeDFl);
  QWidget::setTabOrder(CB_AnzInputSizeDFl, Ed_AnzInputSize);

  // The friction row: "µ" and the info image that opens the friction window.
  Lab_AnzInputReibUnit->setFixedWidth(16);
  // The fixed label width of 16 makes room for the image: the label ends at 282 + 16 = 298 and the
  // image starts at 302.
  Img_ReibInfoAnz = pagerows::InfoImage(GB_AnzInput, "Img_ReibInfoAnz", {grid.unitX + 20, grid.y(3) + 2, 18, 18});

  GB_AnzResult = pagerows::GroupBox(TS_AnzahlSauger, "GB_AnzResult", kAnzResultBox);
  Lab_AnzRes = pagerows::Label(GB_AnzResult, "Lab_AnzRes", {10, 22, kAnzResultGrid.labelW, 22},
                               Qt::AlignLeft | Qt::AlignVCenter);
  const auto out = pagerows::AddRows(GB_AnzResult, kAnzResultGrid, kAnzResultRows);
  pagerows::Take(out[0], Lab_AnzResHorz, Ed_AnzResHorz, Lab_AnzResHorzStck);
  pagerows::Take(out[1], Lab_AnzResVert, Ed_AnzResVert, Lab_AnzResVertStck);
  // The grips take their place from the fields' geometry, so they can only be made once Take has
  // set the two members.
  Img_AnzResize1 = pagepictures::ResizeGrip(GB_AnzResult, "Img_AnzResize1", Ed_AnzResHorz->geometry());
  Img_AnzResize2 = pagepictures::ResizeGrip(GB_AnzResult, "Img_AnzResize2", Ed_AnzResVert->geometry());

  RegisterUnitBox(CB_AnzInputMasse, {.field = Ed_AnzInputMasse, .convert = fenwold::ConvertMassText});
  // The size converts as a diameter or as an area, as the choice beside it says.
  RegisterUnitBox(CB_AnzInputSize,
                  {.field = Ed_AnzInputSize,
                   .convert =
                       [this](std::string_view oldUnit, std::string_view newUnit, std::string_view text, int decimals) {
                         // The choice is read each time a conversion runs, not when the box is
                         // registered, so it follows later switches by the user. Any text other
                         // than the diameter sign counts as an area.
                         if (CB_AnzInputSizeDFl->currentText() == QString::fromUtf8(kDiameter))
                           return fenwold::ConvertLengthText(oldUnit, newUnit, text, decimals);
                         // An area needs the squared factor: 1 cm is 10 mm, but 1 cm² is 100 mm².
                         return fenwold::ConvertAreaText(oldUnit, newUnit, text, decimals);
                       },
                   .sizeBox = true});
  RegisterUnitBox(CB_AnzInputDruck, {.field = Ed_AnzInputDruck, .convert = fenwold::ConvertPressureText});
  RegisterUnitBox(CB_AnzInputBesch, {.field = Ed_AnzInputBesch, .convert = fenwold::ConvertAccelText});
  // The activated signal comes only from a choice by the user. Code that sets the index or renames
  // an entry, as retranslateAnz does, therefore triggers no switch.
  connect(CB_AnzInputSizeDFl, &QComboBox::activated, this, [this] { CB_AnzInputSizeDFlChange(); });
  // All six inputs share one handler, though it bears the name of the mass field. textChanged also
  // fires when code sets the text, which is why the handler has to check its two flags.
  for (QLineEdit* field :
       {Ed_AnzInputMasse, Ed_AnzInputSich, Ed_AnzInputSize, Ed_AnzInputReib, Ed_AnzInputDruck, Ed_AnzInputBesch})
    connect(field, &QLineEdit::textChanged, this, [this] { Ed_AnzInputMasseChange(); });
  retranslateAnz();
}

// Changes texts only; the entered values, the chosen units and the results stay. The German
// wording serves as the key and FSprache picks the language, so the row tables must keep their
// German captions.
void TForm1::retranslateAnz()
{
  GB_AnzInput->setTitle(calctext::Text("EINGABEBEREICH", FSprache));
  GB_AnzResult->setTitle(calctext::Text("ERGEBNISBEREICH", FSprache));
  pagerows::ApplyRowTexts(TS_AnzahlSauger, kAnzInputRows, FSprache);
  pagerows::ApplyRowTexts(TS_AnzahlSauger, kAnzResultRows, FSprache);
  Lab_AnzRes->setText(calctext::Text("Anzahl benötigter Sauggreifer:", FSprache));
  // Only the second entry changes with the language; the choice stays.
  CB_AnzInputSizeDFl->setItemText(1, calctext::Text(kArea, FSprache));
}

// Settings arrive field by field, and a calculation after each one would mix new inputs with old
// ones. Both flags have to be clear before the page calculates.
void TForm1::Ed_AnzInputMasseChange()
{
  // Not while the settings are applied, nor while a diameter-or-area switch
  // rewrites the size: the cup stays the same.
  if (!FINIReadActive && !FUnitChangeAuto) CalcAnz();
}

void TForm1::CB_AnzInputSizeDFlChange()
{
  DiameterOrAreaChange(CB_AnzInputSizeDFl, CB_AnzInputSize, Ed_AnzInputSize);
}

// Hands the inputs over as the texts on screen, units included, and leaves reading the numbers to
// fenwold::CalcAnz. The marks are set from the status code before the two counts are shown.
void TForm1::CalcAnz()
{
  using pagerows::Text;
  // The ten texts are matched by position alone. Since they all come from the same helper,
  // swapping two of them would still compile and give wrong counts.
  const fenwold::AnzResults result =
      fenwold::CalcAnz({Text(Ed_AnzInputMasse), Text(CB_AnzInputMasse), Text(Ed_AnzInputSich), Text(Ed_AnzInputSize),
                        Text(CB_AnzInputSize), Text(Ed_AnzInputReib), Text(Ed_AnzInputDruck), Text(CB_AnzInputDruck),
                        Text(Ed_AnzInputBesch), Text(CB_AnzInputBesch)});
  // A stopped calculation leaves the page as it was: the earlier counts and marks stay visible.
  if (result.status.stopped) return;
  MarkAnzInputs(result.status.code);
  pagerows::ShowResult(Ed_AnzResHorz, result.Ed_AnzResHorz);
  pagerows::ShowResult(Ed_AnzResVert, result.Ed_AnzResVert);
}

void TForm1::MarkAnzInputs(const std::string& code)
{
  // The list runs pressure, size, mass, safety factor, friction, acceleration. That is neither the
  // row order nor the order of the inputs in CalcAnz, so do not rearrange it to match them.
  pagerows::MarkInputs(
      code, {Ed_AnzInputDruck, Ed_AnzInputSize, Ed_AnzInputMasse, Ed_AnzInputSich, Ed_AnzInputReib, Ed_AnzInputBesch});
}
