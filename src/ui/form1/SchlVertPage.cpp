// The hose distribution page: one main hose split into equal branch hoses (or
// branches joined into one main hose) with the same total cross-section.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "CalcUnit.h"
#include "form1/AnzPagePictures.h"
#include "form1/CalculatorTexts.h"
#include "form1/PageRows.h"
#include "vacuum/CalcSchlVert.h"
#include "vacuum/UnitConversions.h"

namespace {

using pagerows::RowSpec;

// The two direction buttons come first; the rows follow below them.
constexpr int kBoxHeight = 170;
// Only the top differs from the grid's defaults. The lower direction button ends at 48 + 22 = 70,
// so rows from 80 on stay clear of it.
constexpr pagerows::Grid kSchlVertInputGrid{.top = 80};

// The first row has no caption of its own: whether the diameter is that of the main hose or of a
// branch depends on the direction, so ShowSchlVertDirection sets the text. The same goes for the
// result row.
const RowSpec kSchlVertInputRows[] = {
    {"Lab_SchlVertInputDurch", nullptr, "Ed_SchlVertInputDurch", "0", "Werte > 0", "CB_SchlVertInputDurch",
     fenwold::kSmallLengthUnits},
    {"Lab_SchlVertInputAnz",
     "Anzahl Nebenschläuche:",
     "Ed_SchlVertInputAnz",
     "0",
     "Ganzzahlen > 0",
     nullptr,
     {},
     "Lab_SchlVertInputAnzStck",
     "Stck."},
};

// The result sits below the circles.
constexpr pagerows::Grid kSchlVertResultGrid{.labelX = 10,
                                             .labelW = 204,
                                             .fieldX = 10,
                                             .fieldW = 70,
                                             .unitX = 97,
                                             .unitW = 62,
                                             .top = 114,
                                             .pitch = 50,
                                             .stacked = true};

const RowSpec kSchlVertResultRows[] = {
    {"Lab_SchlVertResult", nullptr, "Ed_SchlVertResDurch", nullptr, nullptr, "CB_SchlVertResDurch",
     fenwold::kSmallLengthUnits},
};

// The circles: one large main hose, six small branch hoses in a row, centred
// in the result box.
constexpr int kMainDiameter = 44;
constexpr int kBranchDiameter = 20;
constexpr int kBranchGap = 8;
const QColor kMainColor(0, 94, 160);
const QColor kBranchColor(90, 160, 215);

// Centres the main hose: in a box 362 wide its left edge is (362 - 44) / 2 = 159.
int MainLeft(int boxWidth)
{
  return (boxWidth - kMainDiameter) / 2;
}
// Left edge of branch i, counted from 0. Six circles and five gaps take 6 * 20 + 5 * 8 = 160; in a
// box 362 wide the row starts at (362 - 160) / 2 = 101 and the last circle at 101 + 5 * 28 = 241,
// which leaves 101 free on the right as well. The six must agree with the number of circles that
// buildSchlVertPage creates.
int BranchLeft(int boxWidth, int i)
{
  const int row = 6 * kBranchDiameter + 5 * kBranchGap;
  return (boxWidth - row) / 2 + i * (kBranchDiameter + kBranchGap);
}

// The button gets no text here; retranslateSchlVert sets it in the current language. The parent
// owns the button, and Qt makes radio buttons with the same parent exclude each other.
QRadioButton* DirectionButton(QWidget* parent, const char* name, const QRect& geometry)
{
  auto* button = new QRadioButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  ui::SetFont(button, ui::CalibriFont(15));
  button->setGeometry(geometry);
  return button;
}

// Asking one button is enough because the two exclude each other: if main to branch is not
// checked, the direction is taken as branch to main.
fenwold::SchlVertDirection CheckedDirection(const QRadioButton* mainToBranch)
{
  return mainToBranch->isChecked() ? fenwold::SchlVertDirection::MainToBranch
                                   : fenwold::SchlVertDirection::BranchToMain;
}

}  // namespace

// Builds the page from the top down, then connects it. retranslateSchlVert has to come last, since
// it touches the buttons, circles and captions made before it.
void TForm1::buildSchlVertPage()
{
  GB_SchlVertInput = pagerows::GroupBox(TS_SchlauchVert, "GB_SchlVertInput", {4, pagerows::kBoxTop, 362, kBoxHeight});
  RB_SchlVertHauptNeben = DirectionButton(GB_SchlVertInput, "RB_SchlVertHauptNeben", {12, 24, 340, 22});
  RB_SchlVertNebenHaupt = DirectionButton(GB_SchlVertInput, "RB_SchlVertNebenHaupt", {12, 48, 340, 22});
  // Checked before the toggled signals are connected, so the initial choice starts no calculation
  // while the fields do not exist yet.
  RB_SchlVertHauptNeben->setChecked(true);
  const auto in = pagerows::AddRows(GB_SchlVertInput, kSchlVertInputGrid, kSchlVertInputRows);
  pagerows::Take(in[0], Lab_SchlVertInputDurch, Ed_SchlVertInputDurch, CB_SchlVertInputDurch);
  pagerows::Take(in[1], Lab_SchlVertInputAnz, Ed_SchlVertInputAnz, Lab_SchlVertInputAnzStck);

  GB_SchlVertResult =
      pagerows::GroupBox(TS_SchlauchVert, "GB_SchlVertResult", pagerows::ResultBoxRect(GB_SchlVertInput->height()));
  const int boxWidth = GB_SchlVertResult->width();
  Shp_Main = new pagepictures::TCircle(GB_SchlVertResult, QStringLiteral("Shp_Main"), kMainColor, kMainDiameter);
  // Only the left edge is final. The top of 0, here and for the branches, is replaced by
  // ShowSchlVertDirection, as it depends on the direction.
  Shp_Main->move(MainLeft(boxWidth), 0);
  for (int i = 0; i < 6; ++i) {
    Shp_Sub[i] = new pagepictures::TCircle(GB_SchlVertResult, QStringLiteral("Shp_Sub%1").arg(i + 1), kBranchColor,
                                           kBranchDiameter);
    Shp_Sub[i]->move(BranchLeft(boxWidth, i), 0);
  }
  const auto out = pagerows::AddRows(GB_SchlVertResult, kSchlVertResultGrid, kSchlVertResultRows);
  pagerows::Take(out[0], Lab_SchlVertResult, Ed_SchlVertResDurch, CB_SchlVertResDurch);
  // The grip is placed from the field's geometry, so the field must have been taken from its row
  // first.
  Img_SchlVertResize =
      pagepictures::ResizeGrip(GB_SchlVertResult, "Img_SchlVertResize", Ed_SchlVertResDurch->geometry());

  RegisterUnitBox(CB_SchlVertInputDurch, {.field = Ed_SchlVertInputDurch, .convert = fenwold::ConvertLengthText});
  RegisterUnitBox(CB_SchlVertResDurch, {.field = Ed_SchlVertResDurch, .convert = fenwold::ConvertLengthText});
  for (QLineEdit* field : {Ed_SchlVertInputDurch, Ed_SchlVertInputAnz})
    connect(field, &QLineEdit::textChanged, this, [this] { Ed_SchlVertInputDurchChange(); });
  // A click only counts when it checks its button.
  connect(RB_SchlVertHauptNeben, &QRadioButton::toggled, this, [this](bool checked) {
    // Switching toggles both buttons, one off and one on. Without this check both handlers would
    // run for a single switch.
    if (checked) RB_SchlVertHauptNebenClick();
  });
  connect(RB_SchlVertNebenHaupt, &QRadioButton::toggled, this, [this](bool checked) {
    if (checked) RB_SchlVertNebenHauptClick();
  });
  retranslateSchlVert();
}

void TForm1::retranslateSchlVert()
{
  GB_SchlVertInput->setTitle(calctext::Text("EINGABEBEREICH", FSprache));
  GB_SchlVertResult->setTitle(calctext::Text("ERGEBNISBEREICH", FSprache));
  RB_SchlVertHauptNeben->setText(calctext::Text("Von Haupt- zu Nebenschlauch", FSprache));
  RB_SchlVertNebenHaupt->setText(calctext::Text("Von Neben- zu Hauptschlauch", FSprache));
  pagerows::ApplyRowTexts(TS_SchlauchVert, kSchlVertInputRows, FSprache);
  pagerows::ApplyRowTexts(TS_SchlauchVert, kSchlVertResultRows, FSprache);
  // The two diameter captions depend on the language as well as on the direction, so they are set
  // anew with every language change.
  ShowSchlVertDirection();
}

// Brings the picture and the captions in line with the checked button. The circles move only up or
// down; their left edges stay as built.
void TForm1::ShowSchlVertDirection()
{
  const fenwold::SchlVertDirection direction = CheckedDirection(RB_SchlVertHauptNeben);
  const fenwold::SchlVertLayout layout = fenwold::SchlVertLayoutFor(direction);
  Shp_Main->move(Shp_Main->x(), layout.mainTop);
  for (TShape* branch : Shp_Sub) branch->move(branch->x(), layout.branchTop);
  // The layout's caption serves as the key for the translation. The temporary string gives the
  // lookup a zero-terminated text and lives until the whole statement is done.
  Lab_SchlVertInputDurch->setText(calctext::Text(std::string(layout.inputCaption).c_str(), FSprache));
  Lab_SchlVertResult->setText(calctext::Text(std::string(layout.resultCaption).c_str(), FSprache));
}

// The given diameter keeps its number: it is now read as the other side's.
void TForm1::RB_SchlVertHauptNebenClick()
{
  ShowSchlVertDirection();
  CalcSchlVert();
}

void TForm1::RB_SchlVertNebenHauptClick()
{
  ShowSchlVertDirection();
  CalcSchlVert();
}

// Both input fields come here. The check holds back calculations while FINIReadActive is set; the
// direction handlers above calculate without asking for it.
void TForm1::Ed_SchlVertInputDurchChange()
{
  if (!FINIReadActive) CalcSchlVert();
}

void TForm1::CalcSchlVert()
{
  using pagerows::Text;
  // The direction is read from the button again, the same way as in ShowSchlVertDirection, so the
  // calculation and the picture go by one source and no separate copy has to be kept up to date.
  const fenwold::SchlVertDirection direction = CheckedDirection(RB_SchlVertHauptNeben);
  const fenwold::SchlVertResults result =
      fenwold::CalcSchlVert({Text(Ed_SchlVertInputDurch), Text(CB_SchlVertInputDurch), Text(Ed_SchlVertInputAnz),
                             Text(CB_SchlVertResDurch), direction},
                            FAnzNachkomma);
  // When stopped, the earlier marks and result stay on the page, even though the captions may
  // already show the other direction.
  if (result.status.stopped) return;
  MarkSchlVertInputs(result.status.code);
  pagerows::ShowResult(Ed_SchlVertResDurch, result.Ed_SchlVertResDurch);
}

void TForm1::MarkSchlVertInputs(const std::string& code)
{
  pagerows::MarkInputs(code, {Ed_SchlVertInputDurch, Ed_SchlVertInputAnz});
}
