// The pages not seen at start (info, options and the calculation pages, and
// the area window's controls): built once the window has appeared, so that
// it appears sooner, and before anything can need them.
#include <QApplication>
#include <QStackedWidget>
#include <QTimer>

#include "CalcUnit.h"
#include "FlaechenBerUnit.h"

namespace {

// Until the late pages exist, builds them before a key, a click or a close
// reaches any window.
class BuildPagesOnInput : public QObject {
 public:
  explicit BuildPagesOnInput(TForm1* form) : QObject(form), m_form(form) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::Close:
        m_form->EnsureLatePages();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  TForm1* m_form;
};

}  // namespace

void TForm1::AwaitLatePages()
{
  if (m_latePagesBuilt) return;
  m_inputBeforePages = new BuildPagesOnInput(this);
  qApp->installEventFilter(m_inputBeforePages);
  // Built from the event loop once the first paint is done (paintEvent), at
  // the latest a moment later should no paint come.
  m_buildAfterPaint = true;
  QTimer::singleShot(250, this, [this] { EnsureLatePages(); });
}

void TForm1::connectLatePages()
{
  // Whatever brings a late page to the front has it built first.
  connect(PageControl1, &QStackedWidget::currentChanged, this, [this](int index) {
    const QWidget* page = PageControl1->widget(index);
    if (page == TS_Calculator || page == TS_Disclaimer || page == TS_Options) EnsureLatePages();
  });
}

void TForm1::EnsureLatePages()
{
  if (m_latePagesBuilt || m_buildingLatePages) return;
  m_buildingLatePages = true;
  buildInfoPage();
  buildOptionsPage();
  buildCalcPages();
  if (Form2) Form2->BuildControls();
  for (QWidget* page : {TS_Disclaimer, TS_Options, static_cast<QWidget*>(PageControl2)})
    for (QObject* child : page->findChildren<QObject*>())
      if (!child->objectName().isEmpty()) m_controls.insert(child->objectName(), child);
  connectResizableFields();
  connectPageKeyboard();
  if (m_sideWindowsConnected) connectPageSideWindows();
  m_buildingLatePages = false;
  m_latePagesBuilt = true;
  if (m_inputBeforePages) {
    qApp->removeEventFilter(m_inputBeforePages);
    m_inputBeforePages->deleteLater();
    m_inputBeforePages = nullptr;
  }
  const std::vector<std::function<void()>> steps = std::move(m_pendingPageSteps);
  m_pendingPageSteps.clear();
  for (const auto& step : steps) step();
}

void TForm1::OnLatePages(std::function<void()> step)
{
  if (m_latePagesBuilt) {
    step();
    return;
  }
  // Done later as it would have been done now: while the settings are read,
  // for one, nothing is calculated.
  m_pendingPageSteps.push_back([this, step = std::move(step), reading = FINIReadActive] {
    const bool before = FINIReadActive;
    FINIReadActive = reading;
    step();
    FINIReadActive = before;
  });
}
