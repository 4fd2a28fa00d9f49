/*
 * Builds the main window in two stages and ties it to the two side windows and the program's start
 * and end. The constructor makes the frame, the converter and the calculator page at once;
 * buildLatePages adds the info, options and calculation pages when the LatePages object calls for
 * it, after the first paint or on demand. showEvent runs the start-up once and closeEvent the
 * shutdown once. Moves reported by the platform all end in MainWindowMoved. CreateForms and
 * DestroyForms own the global window pointers.
 */
#include "CalcUnit.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QStackedWidget>
#include <QWindow>

#include "Controls.h"
#include "FlaechenBerUnit.h"
#include "Look.h"
#include "Pictures.h"
#include "Platform.h"
#include "ReibwertUnit.h"
#include "access/Interfaces.h"
#include "access/Naming.h"
#include "converter/ConverterPage.h"
#include "form1/Keyboard.h"
#include "form1/LatePages.h"
#include "layout/ScreenArea.h"
#include "numbers/NumberRules.h"
#include "sheet/SheetActions.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Fenwold Calculator  " FENWOLD_VERSION));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  ui::SetWindowLook(this);
  m_latePages = new LatePages(
      this, [this] { buildLatePages(); }, FINIReadActive);

  buildHeader();
  buildConverterPage();
  buildCalculatorPage();
  connectHeader();
  // Whatever brings a late page to the front has it built first.
  connect(PageControl1, &QStackedWidget::currentChanged, this, [this](int index) {
    if (PageControl1->widget(index) != TS_Einheit) EnsureLatePages();
  });
  connectUnitSystemButtons();
  m_keys = new WindowKeys(m_keysHost);
  m_sheet = new SheetActions(m_sheetHost);
  // The calculation pages do not exist yet at this point, so the sheet's connections wait in the
  // late-page queue.
  OnLatePages([this] { m_sheet->connectPages(); });
  SetWindowHeight(ModeHeights[0]);
}

TForm1::~TForm1() = default;

// clang-format off
void TForm1::CopySheet() { m_sheet->copy(); }
void TForm1::PrintSheet() { m_sheet->print(); }
void TForm1::SaveSheetPdfAs() { m_sheet->saveAs(); }
bool TForm1::SaveSheetPdf(const QString& path) { return m_sheet->save(path); }
// clang-format on

void TForm1::buildConverterPage()
{
  // The cast is unchecked: TS_Einheit must already hold a ConverterPage when this runs.
  auto* page = static_cast<ConverterPage*>(TS_Einheit);
// Copies the page's control pointers into the members of the same name, so both refer to the same
// widgets and the page must exist first.
#define FENWOLD_NAME_CONTROL(Type, Name) Name = page->Name;
  FENWOLD_CONVERTER_CONTROLS(FENWOLD_NAME_CONTROL)
#undef FENWOLD_NAME_CONTROL
  m_converter.Attach(page);
}

int TForm1::WindowHeight() const
{
  return height() + FrameHeight;
}

// With 380 the client height is 380 - 29 = 351: the page control is 351 - 82 - 29 = 240 high and
// ends at 322, the bottom line lies at 328 and the footer at 335.
void TForm1::SetWindowHeight(int outerHeight)
{
  const int client = outerHeight - FrameHeight;
  setFixedSize(ClientWidth, client);
  // The page control and the footer follow the bottom edge (design: client
  // height 391, page control 82..362, bottom line at 368, footer at 375).
  PageControl1->setGeometry(0, 82, 596, client - 82 - 29);
  Shp_Bottomline->move(-1, client - 23);
  Lab_wwwfenwold->move(3, client - 16);
  // A window grown at the screen's bottom edge moves up into it (the
  // start-up places the window once it has its height).
  if (isVisible() && !FINIReadActive) {
    const QRect frame = platform::WindowFrame(this);
    const QRect kept = KeptOnScreen(frame);
    // Moving only on a real difference avoids needless move events; a move made here reaches
    // MainWindowMoved like one by the user.
    if (kept != frame) platform::MoveWindowFrame(this, kept.topLeft());
  }
}

QRect TForm1::KeptOnScreen(const QRect& frame)
{
  std::vector<fenwold::ScreenRect> areas;
  for (const QRect& area : platform::AvailableScreenAreas())
    areas.push_back({area.x(), area.y(), area.width(), area.height()});
  const fenwold::ScreenRect kept = fenwold::KeptOnScreens({frame.x(), frame.y(), frame.width(), frame.height()}, areas);
  return {kept.left, kept.top, kept.width, kept.height};
}

void TForm1::showEvent(QShowEvent* event)
{
  QWidget::showEvent(event);
  // Qt sends a show event each time the window is shown again, so the flag keeps the start-up and
  // the connections from being repeated. The connections cannot be made in the constructor,
  // because windowHandle() is null until the native window exists.
  if (!m_shownOnce) {
    m_shownOnce = true;
    // A window manager may report a move only as the window's new position.
    connect(windowHandle(), &QWindow::xChanged, this, [this] { MainWindowMoved(); });
    connect(windowHandle(), &QWindow::yChanged, this, [this] { MainWindowMoved(); });
    FormShow();
    m_keys->focusPage();
    m_latePages->await();
  }
}

void TForm1::paintEvent(QPaintEvent* event)
{
  QWidget::paintEvent(event);
  m_latePages->painted();
}

void TForm1::closeEvent(QCloseEvent* event)
{
  // A second close event skips this block, so FormClose runs once. A window closed early builds
  // its late pages first, because their control members are null until then.
  if (!m_closed) {
    m_closed = true;
    EnsureLatePages();
    FormClose();
  }
  // Form2 and Form3 have no parent widget, so closing the main window does not close them by
  // itself.
  if (Form2) Form2->close();
  if (Form3) Form3->close();
  event->accept();
}

void TForm1::mousePressEvent(QMouseEvent* event)
{
  // A press on the window's own background closes the info page.
  if (FDisclaimerActive) CloseInfoPage();
  QWidget::mousePressEvent(event);
}

void CreateForms()
{
  fenwold::SetSystemDecimalSeparator(platform::DecimalSeparator().toStdString());
  ui::SetProgramLook();
  // The language is read at each call. Form1 is assigned only after its constructor returns, so
  // calls made during construction get language 1.
  accessible::SetLanguageSource([] { return Form1 ? Form1->FSprache : 1; });
  accessible::InstallInterfaces();
  Form1 = new TForm1();
  Form2 = new TForm2();
  Form3 = new TForm3();
  // Runs last because it needs all three windows to exist.
  Form1->connectSideWindows();
}

// Deletes in reverse order of creation, so the main window outlives the side windows.
void DestroyForms()
{
  delete Form3;
  delete Form2;
  delete Form1;
  Form3 = nullptr;
  Form2 = nullptr;
  Form1 = nullptr;
  ui::ForgetPictures();
}

// One move can arrive here and again through xChanged and yChanged, so MainWindowMoved must
// tolerate repeated calls for the same position.
void TForm1::moveEvent(QMoveEvent* event)
{
  QWidget::moveEvent(event);
  MainWindowMoved();
}

QList<TLabel*> TForm1::FrictionInfoPictures() const
{
  // The friction info pictures of the cup-diameter, suction-force,
  // number-of-cups and holding-force pages.
  return {Img_ReibInfoDurch, Img_ReibInfoKraft, Img_ReibInfoAnz, Img_ReibInfoHalt};
}

// ---- The pages not seen at start (form1/LatePages.h) ---------------------------------

bool TForm1::LatePagesBuilt() const
{
  return m_latePages->built();
}

// Call this before using a control of a late page directly; its member is null until the page is
// built.
void TForm1::EnsureLatePages()
{
  m_latePages->ensure();
}

// The step may run long after this call returns, so it must not capture local variables by
// reference.
void TForm1::OnLatePages(std::function<void()> step)
{
  m_latePages->then(std::move(step));
}

void TForm1::buildLatePages()
{
  buildInfoPage();
  buildOptionsPage();
  buildCalcPages();
  // Form2 is still null if the pages are needed before CreateForms has made it.
  if (Form2) Form2->BuildControls();
  // The calls from here on work on controls made above, so they must follow the three page
  // builders.
  connectResizableFields();
  m_keys->connectPages();
  ui::TabToCheckedChoices(this);
  connectPageSideWindows();
}
