#include "ReibwertUnit.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "Controls.h"
#include "form1/CalculatorTexts.h"

namespace {

constexpr int kScaleTop = 24;
constexpr int kScaleBottom = 169;
constexpr int kRowH = 20;
constexpr int kNumberX = 42;
constexpr int kTextX = 58;

// One text of the scale: its label, its top and its language-table key
// (nullptr: a fixed number).
struct ScaleText {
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

// Stands in for the scale picture: a bar from green (1, full grip) down to
// red (0, no grip) with a tick at the middle of each text's line.
QPixmap ScalePicture(const QSize& size)
{
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  const QRect bar(8, 0, 12, size.height());
  QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
  gradient.setColorAt(0, QColor(40, 160, 60));
  gradient.setColorAt(0.5, QColor(240, 200, 40));
  gradient.setColorAt(1, QColor(210, 40, 30));
  painter.fillRect(bar, gradient);
  painter.setPen(QColor(60, 60, 60));
  painter.drawRect(bar.adjusted(0, 0, -1, -1));
  for (const ScaleText& text : kScaleTexts) {
    if (text.x != kNumberX) continue;
    const int y = std::clamp(text.top + kRowH / 2 - kScaleTop, 0, size.height() - 1);
    painter.drawLine(bar.right() + 1, y, size.width() - 1, y);
  }
  return picture;
}

}  // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Window)
{
  setObjectName(QStringLiteral("Form3"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setFont(ui::CalibriFont(15));
  setFixedSize(ClientWidth, ClientHeight);

  Img_Scale = new TLabel(this, QStringLiteral("Img_Scale"));
  Img_Scale->setGeometry(8, kScaleTop, 32, kScaleBottom - kScaleTop);
  Img_Scale->setPixmap(ScalePicture(Img_Scale->size()));
  for (const ScaleText& text : kScaleTexts) {
    auto* label = new TLabel(this, QString::fromLatin1(text.name));
    label->setFont(ui::CalibriFont(15));
    label->setGeometry(text.x, text.top, text.fixed ? kTextX - kNumberX : ClientWidth - text.x - 4, kRowH);
    if (text.fixed) label->setText(QString::fromLatin1(text.fixed));
    this->*text.label = label;
  }
  retranslate(1);
}

void TForm3::retranslate(int language)
{
  setWindowTitle(calctext::Text("Reibungskoeffizient:", language));
  for (const ScaleText& text : kScaleTexts)
    if (text.key) (this->*text.label)->setText(calctext::Text(text.key, language));
}
