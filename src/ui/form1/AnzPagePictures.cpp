/*
 * Paints the small pictures of the calculation pages in code: the grip beside a result field, the
 * load case drawings and a filled circle. ResizeGrip and LoadCaseImage each make a label under the
 * given parent, draw on a transparent pixmap of the label's size and hand it over once the painter
 * has ended. TCircle keeps no pixmap and draws itself at each paint event, so it follows its
 * current size and color.
 */
#include "form1/AnzPagePictures.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <QPainterPath>
#include <QPixmap>

namespace pagepictures {
namespace {

const QColor kInk(70, 70, 70);
const QColor kBlue(0, 94, 160);
const QColor kWorkpiece(190, 190, 190);

QPixmap Canvas(const QSize& size)
{
  QPixmap pixmap(size);
  // A new pixmap has undefined content, so it must be cleared before anything is drawn.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

void Arrow(QPainter& painter, QPointF from, QPointF to)
{
  painter.setPen(QPen(kBlue, 2));
  painter.drawLine(from, to);
  // The unit vector along the arrow; the lower limit of 1 avoids a division by zero when both
  // points coincide. From (10, 20) to (10, 4), d is (0, -1) and n is (1, 0), which puts the
  // corners of the head at (14, 10) and (6, 10).
  const QPointF d = (to - from) / std::max(1.0, std::hypot((to - from).x(), (to - from).y()));
  const QPointF n(-d.y(), d.x());
  QPainterPath head;
  head.moveTo(to);
  head.lineTo(to - d * 6 + n * 4);
  head.lineTo(to - d * 6 - n * 4);
  head.closeSubpath();
  painter.fillPath(head, kBlue);
}

}  // namespace

TLabel* ResizeGrip(QWidget* parent, const char* name, const QRect& field)
{
  auto* grip = new TLabel(parent, QString::fromLatin1(name));
  // QRect::right() is x + width - 1, so adding 1 sets the grip directly against the field.
  grip->setGeometry(field.right() + 1, field.top(), kGripWidth, field.height());
  QPixmap pixmap = Canvas(grip->size());
  QPainter painter(&pixmap);
  painter.setPen(QColor(150, 150, 150));
  const int middle = grip->height() / 2;
  for (int x : {6, 9}) painter.drawLine(x, middle - 5, x, middle + 5);
  painter.end();
  grip->setPixmap(pixmap);
  grip->setCursor(Qt::SizeHorCursor);
  return grip;
}

TLabel* LoadCaseImage(QWidget* parent, const char* name, int loadCase, const QRect& geometry)
{
  auto* image = new TLabel(parent, QString::fromLatin1(name));
  image->setGeometry(geometry);
  QPixmap pixmap = Canvas(geometry.size());
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal w = geometry.width();
  const qreal h = geometry.height();
  // Case 3 has its own drawing. Cases 1 and 2 share the flat workpiece, and every value other than
  // 1 and 3 gets the sideways arrow.
  if (loadCase == 3) {
    // Gripper vertical at the side of an upright workpiece, moved vertically.
    painter.fillRect(QRectF(w * 0.42, 3, 8, h - 6), kWorkpiece);
    painter.fillRect(QRectF(w * 0.42 - 7, h / 2 - 6, 7, 12), kInk);
    painter.fillRect(QRectF(w * 0.42 - 13, h / 2 - 1.5, 6, 3), kInk);
    Arrow(painter, QPointF(w * 0.80, h - 4), QPointF(w * 0.80, 4));
  } else {
    // Gripper horizontal on top of a flat workpiece.
    painter.fillRect(QRectF(4, h * 0.62, w * 0.62, 7), kWorkpiece);
    painter.fillRect(QRectF(4 + w * 0.31 - 7, h * 0.62 - 7, 14, 7), kInk);
    painter.fillRect(QRectF(4 + w * 0.31 - 1.5, h * 0.62 - 14, 3, 7), kInk);
    if (loadCase == 1)
      Arrow(painter, QPointF(w * 0.85, h - 4), QPointF(w * 0.85, 4));
    else
      Arrow(painter, QPointF(w * 0.70, h * 0.30), QPointF(w - 3, h * 0.30));
  }
  painter.end();
  image->setPixmap(pixmap);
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
  // The inset of half a pixel keeps the outline, 1 pixel wide, inside the widget: at a diameter of
  // 10 it runs from 0.5 to 9.5.
  painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace pagepictures
