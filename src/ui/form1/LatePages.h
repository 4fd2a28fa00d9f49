// The pages a window cannot show at start, built once it has appeared so that
// it appears sooner, and before anything can need them.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

class LatePages : public QObject {
 public:
  // build makes the pages; readingSettings is the window's flag that a step
  // which waited runs under as it stood when the step was given.
  LatePages(QObject* owner, std::function<void()> build, bool& readingSettings);

  bool built() const { return m_built; }
  // Builds the pages, then does what waited for them, in order.
  void ensure();
  // Does the step now when the pages exist, else once they are built, under
  // the window's flags of now (no calculation while the settings are read).
  void then(std::function<void()> step);
  // From the window's first show: the pages follow its first paint (at the
  // latest a moment later), and any key, click or close that comes first
  // has them built before it is handled.
  void await();
  void painted();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void stopWatchingInput();

  std::function<void()> m_build;
  bool& m_readingSettings;
  bool m_built = false;
  bool m_building = false;
  bool m_watchingInput = false;
  bool m_buildAfterPaint = false;
  std::vector<std::function<void()>> m_pending;
};
