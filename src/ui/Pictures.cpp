#include "Pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <memory>
#include <tuple>

// A Qt without its SVG module (the Windows build) draws the pictures from PNG
// renderings made when the program was built.
#ifdef FENWOLD_PNG_PICTURES
#include "PngPictureRenderer.h"
using PictureRenderer = ui::PngPictureRenderer;
#define FENWOLD_PICTURE_SUFFIX ".png"
#else
#include <QSvgRenderer>
using PictureRenderer = QSvgRenderer;
#define FENWOLD_PICTURE_SUFFIX ".svg"
#endif

// The resources live in this static library; a static library's resources
// must be registered by hand, once, from the global namespace.
static void RegisterPictureResources()
{
  Q_INIT_RESOURCE(pictures);
}

namespace ui {
namespace {

const QString kFolder = QStringLiteral(":/pictures/");
const QString kSuffix = QStringLiteral(FENWOLD_PICTURE_SUFFIX);

void EnsureResources()
{
  static const bool registered = [] {
    RegisterPictureResources();
    return true;
  }();
  (void)registered;
}

QString PicturePath(const QString& name)
{
  return kFolder + name + kSuffix;
}

// Unknown names are caught here, before the renderer would warn about them.
bool Exists(const QString& name)
{
  return !name.isEmpty() && QFile::exists(PicturePath(name));
}

// Each drawing is parsed once, and each rendering (name, size, pixel ratio)
// made once: a window shows some pictures many times (the grips), and
// parsing and rendering were a large part of building the windows.
struct PictureStore {
  std::map<QString, std::unique_ptr<PictureRenderer>> renderers;
  std::map<std::tuple<QString, int, int, qreal>, QPixmap> renderings;
};

PictureStore& Store()
{
  static PictureStore store;
  // Whatever is still kept goes with the application at the latest.
  static const bool cleanUp = [] {
    qAddPostRoutine(ForgetPictures);
    return true;
  }();
  (void)cleanUp;
  return store;
}

// The parsed drawing, or nullptr for an unknown name or a broken file.
PictureRenderer* Renderer(const QString& name)
{
  EnsureResources();
  auto& renderers = Store().renderers;
  if (const auto found = renderers.find(name); found != renderers.end()) return found->second.get();
  std::unique_ptr<PictureRenderer> renderer;
  if (Exists(name)) {
    renderer = std::make_unique<PictureRenderer>(PicturePath(name));
    if (!renderer->isValid()) renderer.reset();
  }
  return renderers.emplace(name, std::move(renderer)).first->second.get();
}

}  // namespace

QStringList PictureNames()
{
  EnsureResources();
  QStringList names;
  for (const QString& file : QDir(kFolder).entryList({QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name))
    names << file.chopped(kSuffix.size());
  return names;
}

QSize PictureSize(const QString& name)
{
  const PictureRenderer* renderer = Renderer(name);
  return renderer ? renderer->defaultSize() : QSize();
}

QPixmap Picture(const QString& name, const QSize& logicalSize, qreal devicePixelRatio)
{
  if (devicePixelRatio <= 0) return {};
  PictureRenderer* renderer = Renderer(name);
  if (!renderer) return {};
  const QSize size = logicalSize.isEmpty() ? renderer->defaultSize() : logicalSize;
  auto& renderings = Store().renderings;
  const auto key = std::tuple(name, size.width(), size.height(), devicePixelRatio);
  if (const auto found = renderings.find(key); found != renderings.end()) return found->second;
  QPixmap pixmap(size * devicePixelRatio);
  if (pixmap.isNull()) return {};
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  renderer->setAspectRatioMode(Qt::KeepAspectRatio);
  QPainter painter(&pixmap);
  renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  painter.end();
  renderings.emplace(key, pixmap);
  return pixmap;
}

void DrawPicture(QPainter& painter, const QString& name, const QRectF& target)
{
  PictureRenderer* renderer = Renderer(name);
  if (!renderer) return;
  renderer->setAspectRatioMode(Qt::KeepAspectRatio);
  renderer->render(&painter, target);
}

void ForgetPictures()
{
  Store().renderings.clear();
  Store().renderers.clear();
}

namespace {

const char* const kPictureNameProperty = "pictureName";

void Render(QLabel* label, const QString& name)
{
  label->setPixmap(Picture(name, label->size(), label->devicePixelRatioF()));
}

// The picture of a label that is not shown yet: rendered when the label is
// first shown, at the pixel ratio of the screen it is shown on. Most pictures
// sit on pages that a session may never open.
class PendingPicture : public QObject {
 public:
  PendingPicture(QLabel* label, const QString& name) : QObject(label), m_name(name) { label->installEventFilter(this); }
  void setName(const QString& name) { m_name = name; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() == QEvent::Show && !m_name.isEmpty()) {
      Render(static_cast<QLabel*>(watched), m_name);
      m_name.clear();
      watched->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  QString m_name;
};

}  // namespace

void SetPicture(QLabel* label, const QString& name)
{
  if (!label) return;
  label->setProperty(kPictureNameProperty, name);
  if (label->size().isEmpty()) label->resize(PictureSize(name));
  auto* pending = label->findChild<PendingPicture*>(QString(), Qt::FindDirectChildrenOnly);
  if (label->isVisible()) {
    delete pending;
    Render(label, name);
  } else if (pending) {
    pending->setName(name);
  } else {
    new PendingPicture(label, name);
  }
}

QString PictureName(const QLabel* label)
{
  return label ? label->property(kPictureNameProperty).toString() : QString();
}

namespace {

// An icon drawn from its picture at the size asked for, when asked for. A
// window manager takes one of the offered sizes; larger renderings (a task
// switcher's) are drawn as sharply on demand, and none is made at start-up
// that nobody shows.
class PictureIconEngine : public QIconEngine {
 public:
  explicit PictureIconEngine(const QString& name) : m_name(name) {}

  QIconEngine* clone() const override { return new PictureIconEngine(m_name); }
  QString key() const override { return QStringLiteral("fenwold.picture"); }
  bool isNull() override { return PictureSize(m_name).isEmpty(); }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
  {
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
  {
    return scaledPixmap(size, mode, state, 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
  {
    QPixmap pixmap = Picture(m_name, size, scale);
    if (mode == QIcon::Disabled && !pixmap.isNull() && qApp)
      if (const QStyle* style = QApplication::style()) {
        QStyleOption option;
        option.palette = QApplication::palette();
        pixmap = style->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
      }
    return pixmap;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
  {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
  }

 private:
  QString m_name;
};

}  // namespace

QIcon PictureIcon(const QString& name)
{
  if (PictureSize(name).isEmpty()) return {};
  return QIcon(new PictureIconEngine(name));
}

}  // namespace ui
