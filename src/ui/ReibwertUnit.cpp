/*
 * Shows a fixed-size window with a drawn friction scale and a text beside each of its marks. One
 * table drives it: the constructor makes a label per row and stores it in the form's member, and
 * retranslate later walks the same rows to set the texts that depend on the language.
 */
#include "ReibwertUnit.h"

#include <QKeyEvent>

#include "Controls.h"
#include "Look.h"
#include "Pictures.h"
#include "form1/CalculatorTexts.h"

namespace {

// Pixels in the client area. The picture is 169 - 24 = 145 high; the first row's middle, 24 + 10 =
// 34, lies 10 below the picture's top, so moving a row means moving its tick in the drawing too.
constexpr int kScaleTop = 24;
constexpr int kScaleBottom = 169;
constexpr int kRowH = 20;
constexpr int kNumberX = 42;
constexpr int kTextX = 58;

// One text of the scale: its label, its top and its language-table key
// (nullptr: a fixed number).
struct ScaleText {
  // Each row has either a key or a fixed text, the other being nullptr; the constructor sets the
  // fixed ones once, retranslate the keyed ones.
  TLabel* TForm3::*label;
  const char* name;
  int x;
  int top;
  const char* key;
  const char* fixed;
};

const ScaleText kScaleTexts[] = {
    {&TForm3::Lab_1, "Lab_1", kNumberX, 24, nullptr, "1"},
    {&TForm3::Lab_Grip1, "Lab_Grip1", kTextX, 24, "Perfekter Halt", nullptr},
    {&TForm3::Lab_Grip07, "Lab_Grip07", kNumberX, 58, "0.7  Rauhe Oberfläche", nullptr},
    {&TForm3::Lab_Grip05, "Lab_Grip05", kNumberX, 78, "0.5  Holz, Metall, Glas, Stein ...", nullptr},
    {&TForm3::Lab_Grip02, "Lab_Grip02", kNumberX, 98, "0.2  Nasse Oberfläche", nullptr},
    {&TForm3::Lab_Grip01, "Lab_Grip01", kNumberX, 118, "0.1  Ölige Oberfläche", nullptr},
    {&TForm3::Lab_0, "Lab_0", kNumberX, 152, nullptr, "0"},
    {&TForm3::Lab_Grip0, "Lab_Grip0", kTextX, 152, "Überhaupt kein Halt", nullptr},
};

}  // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Window)
{
  setObjectName(QStringLiteral("Form3"));
  // CustomizeWindowHint drops the default decorations, so the window gets just those named here,
  // without minimise or maximise buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  ui::SetWindowLook(this);
  setFixedSize(ClientWidth, ClientHeight);

  Img_Scale = new TLabel(this, QStringLiteral("Img_Scale"));
  Img_Scale->setGeometry(8, kScaleTop, 32, kScaleBottom - kScaleTop);
  // Its ticks sit at the middles of the texts' lines.
  ui::SetPicture(Img_Scale, QStringLiteral("friction_scale"));
  for (const ScaleText& text : kScaleTexts) {
    auto* label = new TLabel(this, QString::fromLatin1(text.name));
    ui::SetFont(label, ui::CalibriFont(15));
    // A fixed number is 58 - 42 = 16 wide and ends where the text beside it begins; other rows run
    // to 4 pixels before the right edge.
    label->setGeometry(text.x, text.top, text.fixed ? kTextX - kNumberX : ClientWidth - text.x - 4, kRowH);
    if (text.fixed) label->setText(QString::fromLatin1(text.fixed));
    this->*text.label = label;
  }
  // Must follow the loop, because it writes through the label members set there.
  retranslate(1);
}

void TForm3::keyPressEvent(QKeyEvent* event)
{
  // Escape counts only without modifiers; other keys go on to QWidget.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm3::retranslate(int language)
{
  setWindowTitle(calctext::Text("Reibungskoeffizient:", language));
  for (const ScaleText& text : kScaleTexts)
    if (text.key) (this->*text.label)->setText(calctext::Text(text.key, language));
}
