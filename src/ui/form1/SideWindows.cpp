// The main window's side of the area window and of the friction window.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "CalcUnit.h"
#include "Controls.h"
#include "FlaechenBerUnit.h"
#include "Platform.h"
#include "ReibwertUnit.h"
#include "form1/PageRows.h"
#include "layout/Docking.h"
#include "vacuum/AreaCalc.h"

namespace {

constexpr int kFrictionWindowOffset = 40;

}  // namespace

void TForm1::connectSideWindows()
{
  Timer_WertForm2 = new QTimer(this);
  Timer_WertForm2->setObjectName(QStringLiteral("Timer_WertForm2"));
  Timer_WertForm2->setInterval(500);
  Timer_WertForm2->setProperty("Tag", 0);
  connect(Timer_WertForm2, &QTimer::timeout, this, [this] { Timer_WertForm2Timer(); });
  m_sideWindowsConnected = true;
  if (LatePagesBuilt()) connectPageSideWindows();
}

void TForm1::connectPageSideWindows()
{
  connect(Btn_FlaecheBer, &QPushButton::clicked, this, [this] { Btn_FlaecheBerClick(); });
  for (TLabel* image : FrictionInfoPictures())
    connect(image, &TLabel::clicked, this, [this, image] { Img_ReibInfoAnzClick(image); });
  ShowAreaWindowUnits();
}

void TForm1::Btn_FlaecheBerClick()
{
  if (!Form2 || Form2->isVisible()) return;
  // Same outer size as the main window: both have the same frame.
  Form2->setFixedSize(size());
  Form2->FAnzNachkomma = FAnzNachkomma;
  Timer_WertForm2->start();
  // Placed before it appears as well, on the frame it is expected to get: a
  // window manager lays its frame there.
  const fenwold::DockPlace place = Form2Place();
  platform::MoveWindowFrame(Form2, QPoint(place.left, place.top));
  Form2->show();
  PlaceForm2();
}

void TForm1::Timer_WertForm2Timer()
{
  if (Timer_WertForm2->property("Tag").toInt() == 1 && !Form2->isVisible()) {
    // The area window was closed.
    Timer_WertForm2->stop();
    Timer_WertForm2->setProperty("Tag", 0);
    Btn_FlaecheBer->setEnabled(true);
  }
  if (!Form2->isVisible()) return;
  if (Timer_WertForm2->property("Tag").toInt() != 1) {
    Timer_WertForm2->setProperty("Tag", 1);
    Btn_FlaecheBer->setEnabled(false);
  }
  fenwold::AreaHandOver state;
  state.kraftSizeUnit = pagerows::Text(CB_KraftInputSize);
  state.kraftFieldText = pagerows::Text(Ed_KraftInputFl);
  state.rechteckChecked = Form2->CB_Rechteck->isChecked();
  state.rechteckText = pagerows::Text(Form2->Ed_RechteckRes_mm);
  state.ovalChecked = Form2->CB_Oval->isChecked();
  state.ovalText = pagerows::Text(Form2->Ed_OvalRes_mm);
  // Each write is a change of the field: the suction force is recomputed.
  for (const std::string& text : fenwold::AreaTransferTexts(state))
    Ed_KraftInputFl->setText(QString::fromStdString(text));
}

QList<TLabel*> TForm1::FrictionInfoPictures() const
{
  // The friction info pictures of the cup-diameter, suction-force,
  // number-of-cups and holding-force pages.
  return {Img_ReibInfoDurch, Img_ReibInfoKraft, Img_ReibInfoAnz, Img_ReibInfoHalt};
}

void TForm1::Img_ReibInfoAnzClick(QWidget* sender)
{
  if (!Form3) return;
  if (Form3->isVisible()) {
    Form3->hide();
    return;
  }
  // Beside the picture, but never off the screen the main window stands on.
  const QPoint corner = sender->mapToGlobal(QPoint(0, 0));
  const QRect screen = platform::AvailableScreenArea(this);
  // Placed before it appears, on the frame it is expected to get, and again
  // on the frame it then has.
  const auto place = [&] {
    const QRect frame = platform::WindowFrame(Form3);
    const fenwold::ScreenRect kept =
        fenwold::KeptInside({corner.x() + kFrictionWindowOffset, corner.y(), frame.width(), frame.height()},
                            {screen.x(), screen.y(), screen.width(), screen.height()});
    platform::MoveWindowFrame(Form3, QPoint(kept.left, kept.top));
  };
  place();
  Form3->show();
  place();
}
