/*
 * Draws a picture from whichever stored rendering suits the pixels at hand. The constructor loads
 * the base image and only notes which larger ratios have a file; render computes the target's size
 * in device pixels, and renderingFor picks the image, loading it on first use into the map, which
 * serves as the cache.
 */
#include "PngPictureRenderer.h"

#include <QDir>
#include <QFileInfo>
#include <QPaintDevice>
#include <QPainter>

namespace ui {

PngPictureRenderer::PngPictureRenderer(const QString& path) : m_base(path)
{
  const QFileInfo file(path);
  m_folder = file.path();
  m_fileName = file.fileName();
  m_base.setDevicePixelRatio(1.0);
  // The ratios there are, each rendering read when it is first drawn.
  for (const QString& folder : QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool ok = false;
    // "1.5x" gives 1.5; a folder such as "box" fails the conversion, and one without the "x"
    // leaves ok false.
    const qreal ratio = folder.endsWith(QLatin1Char('x')) ? folder.chopped(1).toDouble(&ok) : 0.0;
    if (ok && ratio > 1.0 && QFileInfo::exists(m_folder + QLatin1Char('/') + folder + QLatin1Char('/') + m_fileName))
      m_larger.emplace(ratio, QImage());
  }
}

const QImage& PngPictureRenderer::renderingFor(const QSizeF& pixels)
{
  // A little slack for the rounding of sizes times ratios.
  const auto holds = [&pixels](const QSize& size) {
    return size.width() + 0.5 >= pixels.width() && size.height() + 0.5 >= pixels.height();
  };
  if (holds(m_base.size()) || m_larger.empty()) return m_base;
  // The map runs in ascending ratio, so the first that holds is the smallest. With a base of 100
  // by 100 and ratios 1.5 and 2, 180 pixels take 2; 300 pixels end the loop with 2 still chosen.
  auto chosen = m_larger.begin();
  for (auto it = m_larger.begin(); it != m_larger.end(); ++it) {
    chosen = it;
    if (holds(m_base.size() * it->first)) break;
  }
  if (chosen->second.isNull()) {
    chosen->second.load(m_folder + QStringLiteral("/%1x/").arg(chosen->first) + m_fileName);
    // The entry stays null after a failed load, so the next call tries again.
    if (chosen->second.isNull()) return m_base;
    chosen->second.setDevicePixelRatio(1.0);
  }
  return chosen->second;
}

void PngPictureRenderer::render(QPainter* painter, const QRectF& bounds)
{
  if (!painter || !isValid() || bounds.isEmpty()) return;
  QRectF target = bounds;
  if (m_mode != Qt::IgnoreAspectRatio) {
    const QSizeF fitted = QSizeF(m_base.size()).scaled(bounds.size(), m_mode);
    target = QRectF(QPointF(), fitted);
    target.moveCenter(bounds.center());
  }
  const qreal deviceRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  // A target 50 wide under a painter scale of 2 on a device of ratio 1.5 needs 150 pixels.
  const QSizeF pixels = painter->transform().mapRect(target).size() * deviceRatio;
  const QImage& image = renderingFor(pixels);
  const bool scaled = qAbs(image.width() - pixels.width()) > 0.5 || qAbs(image.height() - pixels.height()) > 0.5;
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform, scaled);
  painter->drawImage(target, image);
  painter->restore();
}

}  // namespace ui
