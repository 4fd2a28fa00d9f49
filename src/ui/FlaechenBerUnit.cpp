/*
 * Builds the area window's controls, recalculates both areas whenever the text of either dimension
 * changes, and lets two grips change the width of the result fields together. The constructor sets
 * up only the bare window; BuildControls adds the controls later, so the handlers that can run
 * earlier test a control pointer first. Texts go from the two input fields through CalcArea, which
 * marks the inputs and fills both results. The check boxes exclude each other through their
 * toggled signals. Mouse events on the grips arrive through the event filter, and the drag works
 * from positions stored at the press.
 */
#include "FlaechenBerUnit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "Controls.h"
#include "Look.h"
#include "Pictures.h"
#include "form1/CalculatorTexts.h"
#include "form1/PagePictures.h"
#include "form1/PageRows.h"
#include "vacuum/AreaCalc.h"

namespace {

// Geometry of both group boxes: a rows' label column, field, grip, unit.
constexpr int kLabelX = 12;
// A label ends at 12 + 200 = 212, four pixels before the field at kFieldX; widening it or moving
// the field has to keep that gap.
constexpr int kLabelW = 200;
constexpr int kFieldX = 216;
constexpr int kInputW = 80;
constexpr int kResultW = 100;
constexpr int kRowH = 22;
// The column of the check boxes under their heading, inside the box's frame.
constexpr int kTakeOverX = 376;
// The column ends at 376 + 144 = 520, inside the box's design width of 528.
constexpr int kTakeOverW = 144;

TLabel* UnitLabel(QWidget* parent, const char* name, int x, int y)
{
  return pagerows::Label(parent, name, {x, y, 40, kRowH}, Qt::AlignLeft | Qt::AlignVCenter);
}

QCheckBox* CheckBox(QWidget* parent, const char* name, int y)
{
  auto* box = new QCheckBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  // The column's middle is 376 + 72 = 448. The widget starts 8 pixels left of it, at 440, because
  // the indicator sits at its left edge and should come out roughly under the centred heading.
  box->setGeometry(kTakeOverX + kTakeOverW / 2 - 8, y, 22, kRowH);
  return box;
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window)
{
  setObjectName(QStringLiteral("Form2"));
  // CustomizeWindowHint switches off the default title bar buttons, so the window has only the
  // title and the close button named here.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  ui::SetWindowLook(this);
  // This sets both the minimum and the maximum size, so a plain resize() is held to the design
  // size; another size needs setFixedSize again.
  setFixedSize(DesignWidth, DesignHeight);
}

void TForm2::BuildControls()
{
  // The input box doubles as the mark that the controls exist, which makes a second call harmless.
  // The order below matters: buildResultBox also writes the unit labels of the input box,
  // connectControls needs the controls of both boxes, and retranslate applies the language stored
  // before the build.
  if (GB_FlaecheInput) return;
  buildInputBox();
  buildResultBox();
  connectControls();
  retranslate(m_language);
}

void TForm2::buildInputBox()
{
  GB_FlaecheInput = pagerows::GroupBox(this, "GB_FlaecheInput", {8, 6, 528, 186});
  const QSize pictureSize(150, 84);
  Image1 = pagerows::Label(GB_FlaecheInput, "Image1", {QPoint(60, 26), pictureSize});
  ui::SetPicture(Image1, QStringLiteral("area_rectangle"));
  Image2 = pagerows::Label(GB_FlaecheInput, "Image2", {QPoint(300, 26), pictureSize});
  ui::SetPicture(Image2, QStringLiteral("area_oval"));
  // The letters at the dimension lines of both pictures: L under the line
  // below the shape (x 8 to 112 of the drawing), B right of the line beside
  // it (y 6 to 60).
  const auto letter = [this](const char* name, const char* text, const TLabel* image, bool below) {
    const QPoint at = image->pos();
    const QRect place = below ? QRect(at.x() + 8, at.y() + 77, 104, 18) : QRect(at.x() + 131, at.y() + 6, 18, 54);
    TLabel* label = pagerows::Label(GB_FlaecheInput, name, place, Qt::AlignCenter);
    label->setText(QString::fromLatin1(text));
    ui::SetFont(label, ui::CalibriFont(15, true));
    return label;
  };
  Lab_RechteckL = letter("Lab_RechteckL", "L", Image1, true);
  Lab_RechteckB = letter("Lab_RechteckB", "B", Image1, false);
  Lab_OvalL = letter("Lab_OvalL", "L", Image2, true);
  Lab_OvalB = letter("Lab_OvalB", "B", Image2, false);

  constexpr int rowY[] = {124, 152};
  Lab_InputLaenge = pagerows::Label(GB_FlaecheInput, "Lab_InputLaenge", {kLabelX, rowY[0], kLabelW, kRowH});
  // Held as a TEdit for a moment because the member is a plain QLineEdit, which has no
  // liftLengthLimit.
  TEdit* length = pagerows::InputField(GB_FlaecheInput, "Ed_InputLaenge", "0", {kFieldX, rowY[0], kInputW, kRowH});
  Ed_InputLaenge = length;
  Lab_InputLaengemm = UnitLabel(GB_FlaecheInput, "Lab_InputLaengemm", kFieldX + kInputW + 6, rowY[0]);
  Lab_InputBreite = pagerows::Label(GB_FlaecheInput, "Lab_InputBreite", {kLabelX, rowY[1], kLabelW, kRowH});
  TEdit* width = pagerows::InputField(GB_FlaecheInput, "Ed_InputBreite", "0", {kFieldX, rowY[1], kInputW, kRowH});
  Ed_InputBreite = width;
  // The window's two dimensions take texts of any length.
  length->liftLengthLimit();
  width->liftLengthLimit();
  Lab_InputBreitemm = UnitLabel(GB_FlaecheInput, "Lab_InputBreitemm", kFieldX + kInputW + 6, rowY[1]);
}

void TForm2::buildResultBox()
{
  GB_FlaecheResult = pagerows::GroupBox(this, "GB_FlaecheResult", {8, 200, 528, 112});
  Lab_FlaecheBetraegt = pagerows::Label(GB_FlaecheResult, "Lab_FlaecheBetraegt", {kLabelX, 22, 300, kRowH},
                                        Qt::AlignLeft | Qt::AlignVCenter);
  ui::SetFont(Lab_FlaecheBetraegt, ui::CalibriFont(15, true));
  Lab_WertUebernehmen =
      pagerows::Label(GB_FlaecheResult, "Lab_WertUebernehmen", {kTakeOverX, 22, kTakeOverW, kRowH}, Qt::AlignCenter);

  constexpr int rowY[] = {50, 80};
  const QRect rechteck(kFieldX, rowY[0], kResultW, kRowH);
  const QRect oval(kFieldX, rowY[1], kResultW, kRowH);
  // The field's last pixel column is 216 + 100 - 1 = 315; the unit stands kAfterGrip to the right
  // of it, which leaves room for the grip.
  const int unitX = kFieldX + kResultW - 1 + pagepictures::kAfterGrip;
  Lab_FlaecheRechteck = pagerows::Label(GB_FlaecheResult, "Lab_FlaecheRechteck", {kLabelX, rowY[0], kLabelW, kRowH});
  Ed_RechteckRes_mm = pagerows::ResultField(GB_FlaecheResult, "Ed_RechteckRes_mm", rechteck);
  Img_RechteckRes_mm = pagepictures::ResizeGrip(GB_FlaecheResult, "Img_RechteckRes_mm", rechteck);
  Lab_RechteckRes_mm = UnitLabel(GB_FlaecheResult, "Lab_RechteckRes_mm", unitX, rowY[0]);
  CB_Rechteck = CheckBox(GB_FlaecheResult, "CB_Rechteck", rowY[0]);
  Lab_FlaecheOval = pagerows::Label(GB_FlaecheResult, "Lab_FlaecheOval", {kLabelX, rowY[1], kLabelW, kRowH});
  Ed_OvalRes_mm = pagerows::ResultField(GB_FlaecheResult, "Ed_OvalRes_mm", oval);
  // Both grips get rectangles of equal x and width. The drag relies on this: it stores the
  // positions of the rectangle row only and applies them to both rows.
  Img_OvalRes_mm = pagepictures::ResizeGrip(GB_FlaecheResult, "Img_OvalRes_mm", oval);
  Lab_OvalRes_mm = UnitLabel(GB_FlaecheResult, "Lab_OvalRes_mm", unitX, rowY[1]);
  CB_Oval = CheckBox(GB_FlaecheResult, "CB_Oval", rowY[1]);

  // Metric until the suction-force page says otherwise.
  Lab_InputLaengemm->setText(QStringLiteral("mm"));
  Lab_InputBreitemm->setText(QStringLiteral("mm"));
  Lab_RechteckRes_mm->setText(QStringLiteral("mm²"));
  Lab_OvalRes_mm->setText(QStringLiteral("mm²"));
}

void TForm2::connectControls()
{
  // textChanged also reports texts set by the program, so a value written into a field is
  // calculated just like a typed one.
  for (QLineEdit* field : {Ed_InputLaenge, Ed_InputBreite})
    connect(field, &QLineEdit::textChanged, this, [this] { Ed_InputLaengeChange(); });
  // Checking one box clears the other, however it was checked (mouse, Space,
  // an accessibility client): with both checked the hand-over would write
  // both areas in turn for ever.
  connect(CB_Rechteck, &QCheckBox::toggled, this, [this](bool checked) {
    if (checked) CB_RechteckMouseUp();
  });
  connect(CB_Oval, &QCheckBox::toggled, this, [this](bool checked) {
    if (checked) CB_OvalMouseUp();
  });
  // The handles get every move while the button is held (Qt's implicit grab).
  Img_RechteckRes_mm->installEventFilter(this);
  // One filter serves both grips, so either of them drags both result fields.
  Img_OvalRes_mm->installEventFilter(this);
}

// Watches the grips without consuming anything: each event is still passed on, so the labels' own
// mouse handling goes on working. The type is tested before the cast, because only these event
// types are known to be mouse events here.
bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
  const bool mouseEvent = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove;
  if (mouseEvent && (watched == Img_RechteckRes_mm || watched == Img_OvalRes_mm)) {
    // The cursor's screen position as the event reports it.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) Img_RechteckRes_mmMouseDown(int(mouse->globalPosition().x()));
    if (event->type() == QEvent::MouseMove)
      Img_RechteckRes_mmMouseMove(mouse->buttons(), int(mouse->globalPosition().x()));
  }
  return QWidget::eventFilter(watched, event);
}

void TForm2::resizeEvent(QResizeEvent* event)
{
  // The window takes the main window's size at each opening: the group boxes
  // follow its width.
  QWidget::resizeEvent(event);
  // Resize events can arrive before BuildControls has run.
  if (!GB_FlaecheInput) return;
  // Leaves 8 pixels on either side: a width of 544 gives boxes of 528, the width they are built
  // with. Heights stay as built.
  for (QGroupBox* box : {GB_FlaecheInput, GB_FlaecheResult}) box->resize(width() - 16, box->height());
}

void TForm2::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  if (!Ed_InputLaenge) return;
  Ed_InputLaenge->setFocus(Qt::OtherFocusReason);
  // The window gets the focus only once it is active, then for a reason of its own.
  Ed_InputLaenge->selectAll();
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
  // Only the bare key closes the window; Esc with a modifier goes on to the base class.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm2::retranslate(int language)
{
  using calctext::Text;
  // Stored before the test below, so that a language chosen before the build is not lost:
  // BuildControls passes it back in.
  m_language = language;
  if (!GB_FlaecheInput) return;
  setWindowTitle(Text("Flächenberechnung", language));
  GB_FlaecheInput->setTitle(Text("EINGABEBEREICH", language));
  GB_FlaecheResult->setTitle(Text("ERGEBNISBEREICH", language));
  Lab_InputLaenge->setText(Text("Länge / Durchm.1 [L]:", language));
  Lab_InputBreite->setText(Text("Breite / Durchm.2 [B]:", language));
  Lab_FlaecheBetraegt->setText(Text("Die Fläche beträgt:", language));
  Lab_WertUebernehmen->setText(Text("Wert übernehmen", language));
  Lab_FlaecheRechteck->setText(Text("Fläche Rechteck:", language));
  Lab_FlaecheOval->setText(Text("Fläche Oval:", language));
}

// Runs for both dimensions, not only the length.
void TForm2::Ed_InputLaengeChange()
{
  CalcArea();
}

// Hands over the raw texts, and gets back the validity of each input and the finished results. The
// validity flags use the same indices as the texts, so each field is marked by its own entry.
void TForm2::CalcArea()
{
  using enum fenwold::calc::AreaIn;
  using enum fenwold::calc::AreaOut;
  fenwold::AreaTexts texts;
  texts.text[Length] = pagerows::Text(Ed_InputLaenge);
  texts.text[Width] = pagerows::Text(Ed_InputBreite);
  const fenwold::AreaOutcome result = fenwold::CalcArea(texts, FAnzNachkomma);
  // A stopped calculation leaves the marks and results of the previous one in place.
  if (result.stopped) return;
  pagerows::MarkInput(Ed_InputLaenge, result.valid[Length]);
  pagerows::MarkInput(Ed_InputBreite, result.valid[Width]);
  pagerows::ShowResult(Ed_RechteckRes_mm, result.results[Rectangle]);
  pagerows::ShowResult(Ed_OvalRes_mm, result.results[Oval]);
}

// Marks the same two fields as CalcArea, but from a code supplied by the caller and without
// calculating.
void TForm2::MarkAreaInputs(const std::string& code)
{
  pagerows::MarkInputs(code, {Ed_InputLaenge, Ed_InputBreite});
}

// Clearing the other box emits toggled(false), which the connected handlers ignore, so the two
// boxes do not call each other in a loop. Nothing here checks a box, so both may be clear.
void TForm2::CB_RechteckMouseUp()
{
  if (CB_Oval->isChecked()) CB_Oval->setChecked(false);
}

void TForm2::CB_OvalMouseUp()
{
  if (CB_Rechteck->isChecked()) CB_Rechteck->setChecked(false);
}

// Takes the start values of a drag. The cursor is measured on the screen because the grip moves
// along with it; a position relative to the grip would shift with each step.
void TForm2::Img_RechteckRes_mmMouseDown(int cursorX)
{
  FXPos = cursorX;
  m_dragWidth = Ed_RechteckRes_mm->width();
  m_dragGripLeft = Img_RechteckRes_mm->x();
  m_dragUnitLeft = Lab_RechteckRes_mm->x();
}

void TForm2::Img_RechteckRes_mmMouseMove(Qt::MouseButtons buttons, int cursorX)
{
  if (!(buttons & Qt::LeftButton)) return;
  // Measured from the press, not from the last move, so skipped or refused steps add up to no
  // drift.
  const int delta = cursorX - FXPos;
  const int width = m_dragWidth + delta;
  // Accepts widths from 41 to 119. Starting at 100, a delta of 19 is taken and one of 20 is
  // ignored. The last accepted width then stays, so a quick jump past the limit does not stop
  // exactly at it.
  if (width <= 40 || width >= 120) return;
  for (QLineEdit* field : {Ed_RechteckRes_mm, Ed_OvalRes_mm}) field->resize(width, field->height());
  // Grips and units shift by the same delta as the width, which keeps their gaps: a drag from 500
  // to 485 makes the fields 15 narrower and moves both 15 to the left.
  for (TLabel* grip : {Img_RechteckRes_mm, Img_OvalRes_mm}) grip->move(m_dragGripLeft + delta, grip->y());
  for (TLabel* unit : {Lab_RechteckRes_mm, Lab_OvalRes_mm}) unit->move(m_dragUnitLeft + delta, unit->y());
}
