// Timer_INI: started by the settings reader, it fires once after the start-up
// has ended, when the unit converter's lists are in their final language, and
// selects the restored calculation page and the converter's restored units.
#include <QStackedWidget>
#include <QTimer>

#include "CalcUnit.h"

QTimer* TForm1::CreateTimerINI()
{
  auto* timer = new QTimer(this);
  timer->setObjectName(QStringLiteral("Timer_INI"));
  timer->setSingleShot(true);
  timer->setInterval(10);
  connect(timer, &QTimer::timeout, this, [this] { Timer_INITimer(); });
  return timer;
}

void TForm1::Timer_INITimer()
{
  Timer_INI->stop();
  OnLatePages([this, page = FAktBerArt] { PageControl2->setCurrentIndex(page - 1); });

  m_converter.ApplyRestoredSelection();
}
