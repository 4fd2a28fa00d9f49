// The suction force page: the force of a cup given by its diameter or area.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "CalcUnit.h"
#include "Controls.h"
#include "FlaechenBerUnit.h"
#include "Pictures.h"
#include "form1/CalculatorTexts.h"
#include "form1/PageRows.h"
#include "vacuum/AreaCalc.h"
#include "vacuum/KraftCalc.h"
#include "vacuum/UnitConversions.h"

namespace {

using pagerows::RowSpec;

// buildKraftPage reaches these rows by number (in[0] to in[2], grid.label(0), grid.unit(1)), so
// their order is part of the layout. The friction row has no unit box, hence the nullptr and empty
// list, and carries a fixed unit label instead. retranslateKraft reads the same table for the
// texts.
const RowSpec kKraftInputRows[] = {
    {"Lab_KraftInputFl", "Saugergröße:", "Ed_KraftInputFl", "0", "Werte > 0", "CB_KraftInputSize",
     fenwold::kSmallLengthUnits},
    {"Lab_KraftInputReib",
     "Reibungskoeffizient:",
     "Ed_KraftInputReib",
     "0,5",
     "Werte von 0,1 bis 1",
     nullptr,
     {},
     "Lab_KraftInputReibUnit",
     "µ"},
    {"Lab_KraftInputDruck", "Unterdruck (relativ):", "Ed_KraftInputDruck", "-0,6", "Werte von -0,1 bis -0,98",
     "CB_KraftInputDruck", fenwold::kPressureUnits},
};

// Results have neither a start value nor a range hint, hence the two nullptrs. Row 0 is the
// horizontal force and row 1 the vertical one, as the Take calls expect.
const RowSpec kKraftResultRows[] = {
    {"Lab_KraftResHorz", "Bei horizontaler Anwendung:", "Ed_KraftResHorz", nullptr, nullptr, "CB_KraftRes1",
     fenwold::kForceUnits},
    {"Lab_KraftResVert", "Bei vertikaler Anwendung:", "Ed_KraftResVert", nullptr, nullptr, "CB_KraftRes2",
     fenwold::kForceUnits},
};

// Under the heading "Die Saugkraft beträgt:", each force with its label above it.
constexpr pagerows::Grid kKraftResultGrid{.labelX = 4,
                                          .labelW = 212,
                                          .fieldX = 8,
                                          .fieldW = 78,
                                          .unitX = 90,
                                          .unitW = 56,
                                          .top = 44,
                                          .pitch = 48,
                                          .stacked = true};

// A flat filled ellipse: the oval beside the area button.
class EllipseShape : public TShape {
 public:
  using TShape::TShape;

 protected:
  // Replaces the base class's painting altogether. The ellipse fills the widget's rectangle, so
  // the geometry alone sets its form: 18 by 10 pixels gives a flat oval.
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

// Builds the input box, then the result box, and connects signals only when all controls exist.
// The start values from the row tables are thus in place before textChanged can trigger a
// calculation. The texts come last, because retranslateKraft touches both boxes, the button and
// the second entry of the choice.
void TForm1::buildKraftPage()
{
  const pagerows::Grid& grid = pagerows::kInputGrid;
  GB_KraftInput = pagerows::GroupBox(TS_Saugkraft, "GB_KraftInput", pagerows::InputBoxRect(4));
  const auto in = pagerows::AddRows(GB_KraftInput, grid, kKraftInputRows);
  pagerows::Take(in[0], Lab_KraftInputFl, Ed_KraftInputFl, CB_KraftInputSize);
  pagerows::Take(in[1], Lab_KraftInputReib, Ed_KraftInputReib, Lab_KraftInputReibUnit);
  pagerows::Take(in[2], Lab_KraftInputDruck, Ed_KraftInputDruck, CB_KraftInputDruck);

  // The size's diameter-or-area choice stands between its label and field.
  const QRect sizeLabel = grid.label(0);
  // The label gives up the width of the choice plus 6 pixels. With a label cell 200 wide at x 0
  // and a choice of 70, the label keeps 124 pixels (0 to 123). right() is 199, so the choice
  // starts at 129, which leaves 5 pixels free between them.
  const int choice = pagerows::kSizeChoiceWidth;
  Lab_KraftInputFl->setGeometry(sizeLabel.x(), sizeLabel.y(), sizeLabel.width() - choice - 6, sizeLabel.height());
  CB_KraftInputFl = pagerows::UnitBox(GB_KraftInput, "CB_KraftInputFl", {},
                                      {sizeLabel.right() - choice, sizeLabel.y(), choice, sizeLabel.height()});
  CB_KraftInputFl->addItem(
      QString::fromUtf8(fenwold::kDiameterChoice.data(), qsizetype(fenwold::kDiameterChoice.size())));
  // An empty entry holds index 1 until retranslateKraft writes the word for area into it;
  // setItemText has no effect on an entry that does not exist. Index 0, the diameter, reads the
  // same in every language.
  CB_KraftInputFl->addItem(QString());
  CB_KraftInputFl->setCurrentIndex(0);

  const QRect reibUnit = grid.unit(1);
  Lab_KraftInputReibUnit->setGeometry(reibUnit.x(), reibUnit.y(), 20, reibUnit.height());
  // The unit label was just cut to 20 pixels, so an offset of 24 leaves a gap of 4 before the
  // picture.
  Img_ReibInfoKraft =
      pagerows::InfoImage(GB_KraftInput, "Img_ReibInfoKraft", {reibUnit.x() + 24, reibUnit.y() + 2, 18, 18});

  // The area window's button, with its rectangle and oval beside it.
  const int buttonY = grid.y(3);
  Shp_Rect = new TShape(GB_KraftInput, QStringLiteral("Shp_Rect"), QColor(0, 80, 160));
  Shp_Rect->setGeometry(grid.fieldX, buttonY + 7, 14, 10);
  Shp_Oval = new EllipseShape(GB_KraftInput, QStringLiteral("Shp_Oval"), QColor(0, 80, 160));
  Shp_Oval->setGeometry(grid.fieldX + 20, buttonY + 7, 18, 10);
  Btn_FlaecheBer = new QPushButton(GB_KraftInput);
  Btn_FlaecheBer->setObjectName(QStringLiteral("Btn_FlaecheBer"));
  ui::SetFont(Btn_FlaecheBer, ui::CalibriFont(12));
  // The button starts 44 pixels into the field column, past the oval that ends at 38. Its width is
  // chosen so that its right edge meets that of the unit column.
  Btn_FlaecheBer->setGeometry(grid.fieldX + 44, buttonY, grid.unitX + grid.unitW - grid.fieldX - 44, 24);

  // Reading order: the choice comes before the size field.
  QWidget* const chain[] = {CB_KraftInputFl,    Ed_KraftInputFl,    CB_KraftInputSize, Ed_KraftInputReib,
                            Ed_KraftInputDruck, CB_KraftInputDruck, Btn_FlaecheBer};
  // Each call links one pair, so the seven controls need six calls. The i + 1 in the condition
  // keeps chain[i + 1] inside the array.
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);

  GB_KraftResult = pagerows::GroupBox(TS_Saugkraft, "GB_KraftResult", pagerows::ResultBoxRect(GB_KraftInput->height()));
  Lab_KraftRes = pagerows::Label(GB_KraftResult, "Lab_KraftRes", {4, 20, 212, 22}, Qt::AlignLeft | Qt::AlignVCenter);
  ui::SetFont(Lab_KraftRes, ui::CalibriFont(15, true));
  const auto out = pagerows::AddRows(GB_KraftResult, kKraftResultGrid, kKraftResultRows);
  pagerows::Take(out[0], Lab_KraftResHorz, Ed_KraftResHorz, CB_KraftRes1);
  pagerows::Take(out[1], Lab_KraftResVert, Ed_KraftResVert, CB_KraftRes2);
  // The shift of 62 is the unit column's width of 56 plus a gap of 6, which puts each picture to
  // the right of its unit box.
  Img_KraftResHorz = pagerows::Label(GB_KraftResult, "Img_KraftResHorz", kKraftResultGrid.unit(0).translated(62, 0));
  Img_KraftResVert = pagerows::Label(GB_KraftResult, "Img_KraftResVert", kKraftResultGrid.unit(1).translated(62, 0));
  ui::SetPicture(Img_KraftResHorz, QStringLiteral("force_horizontal"));
  ui::SetPicture(Img_KraftResVert, QStringLiteral("force_vertical"));

  // The conversion is made from the choice box because lengths and areas scale differently: from
  // mm to cm a diameter is divided by 10, an area by 100. CB_KraftInputFl must therefore exist by
  // now.
  RegisterUnitBox(CB_KraftInputSize,
                  {.field = Ed_KraftInputFl, .convert = CupSizeConversion(CB_KraftInputFl), .sizeBox = true});
  RegisterUnitBox(CB_KraftInputDruck, {.field = Ed_KraftInputDruck, .convert = fenwold::ConvertPressureText});
  // Forces are computed in newtons: a force unit reruns the calculation.
  for (QComboBox* box : {CB_KraftRes1, CB_KraftRes2}) RegisterUnitBox(box, {.after = [this] { CalcKraft(); }});
  // The area window names the unit of the size box whoever changes it: the
  // user, a unit-system switch, the settings or the diameter-or-area switch.
  connect(CB_KraftInputSize, &QComboBox::currentTextChanged, this, [this] { ShowAreaWindowUnits(); });
  // activated fires only when the user picks an entry, so setting the choice from code does not
  // run the switch. currentTextChanged above also reports changes made by code.
  connect(CB_KraftInputFl, &QComboBox::activated, this, [this] { CB_KraftInputFlChange(); });
  for (QLineEdit* field : {Ed_KraftInputFl, Ed_KraftInputReib, Ed_KraftInputDruck})
    connect(field, &QLineEdit::textChanged, this, [this] { Ed_KraftInputFlChange(); });
  retranslateKraft();
}

void TForm1::retranslateKraft()
{
  // The German strings here and in the row tables are lookup keys as well as captions. Rewording
  // one means changing its key in the language table too.
  GB_KraftInput->setTitle(calctext::Text("EINGABEBEREICH", FSprache));
  GB_KraftResult->setTitle(calctext::Text("ERGEBNISBEREICH", FSprache));
  pagerows::ApplyRowTexts(TS_Saugkraft, kKraftInputRows, FSprache);
  pagerows::ApplyRowTexts(TS_Saugkraft, kKraftResultRows, FSprache);
  Lab_KraftRes->setText(calctext::Text("Die Saugkraft beträgt:", FSprache));
  Btn_FlaecheBer->setText(calctext::Text("berechnen", FSprache));
  // Only the area entry is translated; the choice stays where it was.
  CB_KraftInputFl->setItemText(1, calctext::Text("Fläche", FSprache));
}

void TForm1::Ed_KraftInputFlChange()
{
  // textChanged also fires when code sets a field. The two flags hold the calculation back while
  // they are set, so that it does not run on half-changed inputs.
  if (!FINIReadActive && !FUnitChangeAuto) CalcKraft();
}

void TForm1::CB_KraftInputFlChange()
{
  DiameterOrAreaChange(CB_KraftInputFl, CB_KraftInputSize, Ed_KraftInputFl);
}

void TForm1::ShowAreaWindowUnits()
{
  // Without the area window there is nothing to label. Its labels are looked up by object name,
  // and one that is not found is skipped, so renaming them there would silently stop the update
  // here.
  if (!Form2) return;
  const fenwold::AreaWindowCaptions captions = fenwold::AreaWindowUnits(pagerows::Text(CB_KraftInputSize));
  const QString length = QString::fromUtf8(captions.length.data(), qsizetype(captions.length.size()));
  const QString area = QString::fromUtf8(captions.area.data(), qsizetype(captions.area.size()));
  for (const char* name : {"Lab_InputLaengemm", "Lab_InputBreitemm"})
    if (auto* label = Form2->findChild<QLabel*>(QLatin1String(name))) label->setText(length);
  for (const char* name : {"Lab_RechteckRes_mm", "Lab_OvalRes_mm"})
    if (auto* label = Form2->findChild<QLabel*>(QLatin1String(name))) label->setText(area);
}

void TForm1::CalcKraft()
{
  using pagerows::Text;
  // The inputs are passed by position: size and its unit, friction, pressure and its unit, then
  // the two result units. Keep the order in step with the struct that fenwold::CalcKraft takes.
  const fenwold::KraftResults result =
      fenwold::CalcKraft({Text(Ed_KraftInputFl), Text(CB_KraftInputSize), Text(Ed_KraftInputReib),
                          Text(Ed_KraftInputDruck), Text(CB_KraftInputDruck), Text(CB_KraftRes1), Text(CB_KraftRes2)},
                         FAnzNachkomma);
  // A stopped calculation leaves the page as it was, with the earlier results and input marks.
  // Otherwise the marks are renewed first and both forces are shown after them.
  if (result.status.stopped) return;
  MarkKraftInputs(result.status.code);
  pagerows::ShowResult(Ed_KraftResHorz, result.Ed_KraftResHorz);
  pagerows::ShowResult(Ed_KraftResVert, result.Ed_KraftResVert);
}

void TForm1::MarkKraftInputs(const std::string& code)
{
  // The fields go in as a plain list in the order pressure, size, friction, which differs from
  // their order on the page. Keep it when adding or moving rows.
  pagerows::MarkInputs(code, {Ed_KraftInputDruck, Ed_KraftInputFl, Ed_KraftInputReib});
}
