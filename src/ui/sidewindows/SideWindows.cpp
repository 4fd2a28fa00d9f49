// The area window's button and hand-over, and the friction window.
#include "sidewindows/SideWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "Controls.h"
#include "FlaechenBerUnit.h"
#include "Platform.h"
#include "form1/PageRows.h"
#include "layout/Docking.h"
#include "vacuum/AreaCalc.h"

namespace {

constexpr int kFrictionWindowOffset = 40;

}  // namespace

void SideWindows::connectSideWindows()
{
  Timer_WertForm2 = new QTimer(&m_host.Window());
  Timer_WertForm2->setObjectName(QStringLiteral("Timer_WertForm2"));
  Timer_WertForm2->setInterval(500);
  Timer_WertForm2->setProperty("Tag", 0);
  QObject::connect(Timer_WertForm2, &QTimer::timeout, Timer_WertForm2, [this] { Timer_WertForm2Timer(); });
  m_connected = true;
  if (m_host.LatePagesBuilt()) connectPageSideWindows();
}

void SideWindows::connectPageSideWindows()
{
  if (!m_connected) return;
  QPushButton* button = m_host.AreaButton();
  QObject::connect(button, &QPushButton::clicked, button, [this] { Btn_FlaecheBerClick(); });
  for (TLabel* image : m_host.FrictionPictures())
    QObject::connect(image, &TLabel::clicked, image, [this, image] { Img_ReibInfoAnzClick(image); });
  ShowAreaWindowUnits();
}

void SideWindows::Btn_FlaecheBerClick()
{
  TForm2* area = m_host.AreaWindow();
  if (!area || area->isVisible()) return;
  // Same outer size as the main window: both have the same frame.
  area->setFixedSize(m_host.Window().size());
  area->FAnzNachkomma = m_host.Decimals();
  Timer_WertForm2->start();
  // Placed before it appears as well, on the frame it is expected to get: a
  // window manager lays its frame there.
  const fenwold::DockPlace place = Form2Place();
  platform::MoveWindowFrame(area, QPoint(place.left, place.top));
  area->show();
  PlaceForm2();
}

void SideWindows::Timer_WertForm2Timer()
{
  TForm2* area = m_host.AreaWindow();
  QPushButton* button = m_host.AreaButton();
  QLineEdit* field = m_host.CupSizeField();
  if (Timer_WertForm2->property("Tag").toInt() == 1 && !area->isVisible()) {
    // The area window was closed.
    Timer_WertForm2->stop();
    Timer_WertForm2->setProperty("Tag", 0);
    button->setEnabled(true);
  }
  if (!area->isVisible()) return;
  if (Timer_WertForm2->property("Tag").toInt() != 1) {
    Timer_WertForm2->setProperty("Tag", 1);
    button->setEnabled(false);
  }
  fenwold::AreaHandOver state;
  state.kraftSizeUnit = pagerows::Text(m_host.CupSizeUnitBox());
  state.kraftFieldText = pagerows::Text(field);
  state.rechteckChecked = area->CB_Rechteck->isChecked();
  state.rechteckText = pagerows::Text(area->Ed_RechteckRes_mm);
  state.ovalChecked = area->CB_Oval->isChecked();
  state.ovalText = pagerows::Text(area->Ed_OvalRes_mm);
  // Each write is a change of the field: the suction force is recomputed.
  for (const std::string& text : fenwold::AreaTransferTexts(state)) field->setText(QString::fromStdString(text));
}

void SideWindows::Img_ReibInfoAnzClick(QWidget* sender)
{
  QWidget* friction = m_host.FrictionWindow();
  if (!friction) return;
  if (friction->isVisible()) {
    friction->hide();
    return;
  }
  // Beside the picture, but never off the screen the main window stands on.
  const QPoint corner = sender->mapToGlobal(QPoint(0, 0));
  const QRect screen = platform::AvailableScreenArea(&m_host.Window());
  // Placed before it appears, on the frame it is expected to get, and again
  // on the frame it then has.
  const auto place = [&] {
    const QRect frame = platform::WindowFrame(friction);
    const fenwold::ScreenRect kept =
        fenwold::KeptInside({corner.x() + kFrictionWindowOffset, corner.y(), frame.width(), frame.height()},
                            {screen.x(), screen.y(), screen.width(), screen.height()});
    platform::MoveWindowFrame(friction, QPoint(kept.left, kept.top));
  };
  place();
  friction->show();
  place();
}

void SideWindows::ShowAreaWindowUnits()
{
  TForm2* window = m_host.AreaWindow();
  if (!window) return;
  const fenwold::AreaWindowCaptions captions = fenwold::AreaWindowUnits(pagerows::Text(m_host.CupSizeUnitBox()));
  const QString length = QString::fromUtf8(captions.length.data(), qsizetype(captions.length.size()));
  const QString area = QString::fromUtf8(captions.area.data(), qsizetype(captions.area.size()));
  for (QLabel* label : {window->Lab_InputLaengemm, window->Lab_InputBreitemm}) label->setText(length);
  for (QLabel* label : {window->Lab_RechteckRes_mm, window->Lab_OvalRes_mm}) label->setText(area);
}
