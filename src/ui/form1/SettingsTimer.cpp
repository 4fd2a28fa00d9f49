// Timer_INI: started by the settings reader, it fires once after the start-up
// has ended, when the unit converter's lists are in their final language, and
// selects the restored calculation page and the converter's restored units.
#include <QComboBox>
#include <QStackedWidget>
#include <QTimer>

#include "CalcUnit.h"
#include "converter/UnitCatalogue.h"
#include "numbers/NumberRules.h"

namespace {

// Selects the entry whose text equals the name, letter case ignored; none
// when the list has no such entry.
void ChooseIgnoringCase(QComboBox* box, const QString& name)
{
  box->setCurrentIndex(box->findText(name, Qt::MatchFixedString));
}

}  // namespace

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

  int category = fenwold::CategoryNumber(AktCBEintraegeD.Einheit);
  if (!FCurrentFavorit.isEmpty()) {
    const std::string first = fenwold::GetField(FCurrentFavorit.toStdString(), 1);
    category = fenwold::IsValidIntText(first) ? fenwold::TextToInt(first) : 0;
  }
  if (fenwold::IsRealCategory(category)) {
    const auto shown = [this, category](const std::string& german) {
      return german.empty() ? QString() : TranslateUnitName(QString::fromStdString(german), category);
    };
    const QString start = shown(AktCBEintraegeD.Startgroesse);
    const QString target = shown(AktCBEintraegeD.Zielgroesse);
    if (!start.isEmpty()) {
      ChooseIgnoringCase(CB_Start, start);
      SelectStartUnit(start);
    }
    if (!target.isEmpty()) {
      ChooseIgnoringCase(CB_Ziel, target);
      SelectTargetUnit(target);
    }
  }
  if (!FCurrentFavorit.isEmpty()) SelectFavoritePair();
  ShowUnitSymbols();
  UpdateFavoriteIcon();
}
