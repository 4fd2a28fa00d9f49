#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

// The resources live in this static library; a static library's resources
// must be registered by hand, once, from the global namespace.
static void RegisterPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace ui {
namespace {

const QString kFolder = QStringLiteral(":/pictures/");
const QString kSuffix = QStringLiteral(".svg");

void EnsureResources()
{
  static const bool registered = [] {
    RegisterPictureResources();
    return true;
  }();
  (void)registered;
}

QString PicturePath(const QString& name) { return kFolder + name + kSuffix; }

// Unknown names are caught here, before the renderer would warn about them.
bool Exists(const QString& name) { return !name.isEmpty() && QFile::exists(PicturePath(name)); }

}  // namespace

QStringList PictureNames()
{
  EnsureResources();
  QStringList names;
  for (const QString& file : QDir(kFolder).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
    names << file.chopped(kSuffix.size());
  return names;
}

QSize PictureSize(const QString& name)
{
  EnsureResources();
  if (!Exists(name)) return {};
  QSvgRenderer renderer(PicturePath(name));
  return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QPixmap Picture(const QString& name, const QSize& logicalSize, qreal devicePixelRatio)
{
  EnsureResources();
  if (!Exists(name) || devicePixelRatio <= 0) return {};
  QSvgRenderer renderer(PicturePath(name));
  if (!renderer.isValid()) return {};
  const QSize size = logicalSize.isEmpty() ? renderer.defaultSize() : logicalSize;
  QPixmap pixmap(size * devicePixelRatio);
  if (pixmap.isNull()) return {};
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  renderer.setAspectRatioMode(Qt::KeepAspectRatio);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

void SetPicture(QLabel* label, const QString& name)
{
  if (!label) return;
  QSize size = label->size();
  if (size.isEmpty()) {
    size = PictureSize(name);
    label->resize(size);
  }
  label->setPixmap(Picture(name, size, label->devicePixelRatioF()));
}

QIcon PictureIcon(const QString& name)
{
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64, 128, 256}) {
    const QPixmap pixmap = Picture(name, {side, side}, 1.0);
    if (pixmap.isNull()) return {};
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace ui
