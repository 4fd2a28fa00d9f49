#include "form1/PagePictures.h"

#include <QPainter>

#include "Pictures.h"

namespace pagepictures {

TLabel* ResizeGrip(QWidget* parent, const char* name, const QRect& field)
{
  auto* grip = new TLabel(parent, QString::fromLatin1(name));
  grip->setGeometry(field.right() + 1, field.top(), kGripWidth, field.height());
  ui::SetPicture(grip, QStringLiteral("grip"));
  grip->setCursor(Qt::SizeHorCursor);
  // Shown with its field also when the field's page is on the screen already
  // (a start on the calculator adds the grips after the pages appear).
  grip->show();
  return grip;
}

TLabel* LoadCaseImage(QWidget* parent, const char* name, int loadCase, const QRect& geometry)
{
  auto* image = new TLabel(parent, QString::fromLatin1(name));
  image->setGeometry(geometry);
  ui::SetPicture(image, QStringLiteral("load_case%1").arg(loadCase));
  return image;
}

TCircle::TCircle(QWidget* parent, const QString& objectName, const QColor& color, int diameter)
    : TShape(parent, objectName, color)
{
  resize(diameter, diameter);
}

void TCircle::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color().darker(130), 1));
  painter.setBrush(color());
  // The inset of half a pixel keeps the 1 pixel outline inside the widget: with diameter 20 the
  // ellipse runs from 0.5 to 19.5.
  painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace pagepictures
