// A drawing kept as PNG renderings made from it when the program was built,
// for a Qt without its SVG module (the Windows build). It answers what the
// pictures ask of a QSvgRenderer. The rendering at the drawing's own size is
// <folder>/<name>.png; those at larger pixel ratios are <folder>/<ratio>x/<name>.png
// (e.g. "2x", "1.5x"). A picture is drawn from the smallest rendering that has
// at least the pixels the target needs (the largest one beyond that), scaled
// smoothly where the pixels differ.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <Qt>
#include <map>

class QPainter;

namespace ui {

class PngPictureRenderer {
 public:
  // The path of the rendering at pixel ratio 1.
  explicit PngPictureRenderer(const QString& path);

  bool isValid() const { return !m_base.isNull(); }
  QSize defaultSize() const { return m_base.size(); }
  void setAspectRatioMode(Qt::AspectRatioMode mode) { m_mode = mode; }
  void render(QPainter* painter, const QRectF& bounds);

 private:
  const QImage& renderingFor(const QSizeF& pixels);

  QString m_folder;
  QString m_fileName;
  QImage m_base;
  std::map<qreal, QImage> m_larger;  // by pixel ratio, loaded when first needed
  Qt::AspectRatioMode m_mode = Qt::IgnoreAspectRatio;
};

}  // namespace ui
