// The main window's pages not seen at start (info, options and the
// calculation pages, and the area window's controls).
#include "form1/LatePages.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTimer>

LatePages::LatePages(QObject* owner, std::function<void()> build, bool& readingSettings)
    : QObject(owner), m_build(std::move(build)), m_readingSettings(readingSettings)
{
}

// Guards against a second build from two sides. m_built ends repeat calls from the paint, the
// timer and the input filter, and m_building ends a call that arrives while m_build() is still
// running.
void LatePages::ensure()
{
  if (m_built || m_building) return;
  m_building = true;
  m_build();
  m_building = false;
  m_built = true;
  stopWatchingInput();
  // m_built is already true here, so a step that calls then() has its new step run at once instead
  // of growing the list being walked.
  const std::vector<std::function<void()>> steps = std::move(m_pending);
  m_pending.clear();
  for (const auto& step : steps) step();
}

void LatePages::then(std::function<void()> step)
{
  if (m_built) {
    step();
    return;
  }
  // The flag's value is copied into reading now; the window may have changed it by the time the
  // step runs, so it is swapped in and put back afterwards.
  m_pending.push_back([this, step = std::move(step), reading = m_readingSettings] {
    const bool before = m_readingSettings;
    m_readingSettings = reading;
    step();
    m_readingSettings = before;
  });
}

void LatePages::await()
{
  if (m_built) return;
  qApp->installEventFilter(this);
  m_watchingInput = true;
  m_buildAfterPaint = true;
  // Fallback for a window that gets no paint within 250 ms; after an earlier build this call does
  // nothing.
  QTimer::singleShot(250, this, [this] { ensure(); });
}

void LatePages::painted()
{
  if (!m_buildAfterPaint) return;
  m_buildAfterPaint = false;
  // From the event loop: the painted window reaches the screen first.
  QTimer::singleShot(0, this, [this] { ensure(); });
}

bool LatePages::eventFilter(QObject*, QEvent* event)
{
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close:
      ensure();
      break;
    default:
      break;
  }
  // False passes the event on to its target, which by then finds the pages built.
  return false;
}

void LatePages::stopWatchingInput()
{
  if (!m_watchingInput) return;
  qApp->removeEventFilter(this);
  m_watchingInput = false;
}
