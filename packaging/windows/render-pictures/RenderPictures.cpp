// Renders every drawing that a resource file lists to PNG, as the program
// would render it on screen: at its own size at pixel ratio 1 and at each
// larger ratio of kRatios, into <out>/pictures/ and <out>/pictures/<ratio>x/,
// and writes <out>/pictures.qrc listing them under the drawings' names. The
// application icon is also rendered at the sizes of a Windows icon, into
// <out>/icon/.
//   render-pictures <pictures.qrc> <out> <icon name>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

const qreal kRatios[] = {1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
const int kIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

struct Drawing {
  QString name;  // the alias without ".svg"
  QString path;
};

QList<Drawing> ReadResourceFile(const QString& qrcPath)
{
  QFile file(qrcPath);
  QList<Drawing> drawings;
  if (!file.open(QIODevice::ReadOnly)) return drawings;
  const QDir base = QFileInfo(qrcPath).absoluteDir();
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("file")) continue;
    QString alias = xml.attributes().value(QLatin1String("alias")).toString();
    const QString path = base.absoluteFilePath(xml.readElementText());
    if (alias.isEmpty()) alias = QFileInfo(path).fileName();
    if (alias.endsWith(QLatin1String(".svg"))) drawings.append({alias.chopped(4), path});
  }
  return drawings;
}

// The drawing on a transparent image of size * ratio pixels, kept in
// proportion and centred, as the program's own rendering does it.
QImage Render(QSvgRenderer& renderer, const QSize& size, qreal ratio)
{
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  renderer.setAspectRatioMode(Qt::KeepAspectRatio);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

QString RatioFolder(qreal ratio)
{
  return ratio == 1.0 ? QStringLiteral("pictures") : QStringLiteral("pictures/%1x").arg(ratio);
}

}  // namespace

int main(int argc, char* argv[])
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: render-pictures <pictures.qrc> <out> <icon name>\n");
    return 2;
  }
  const QList<Drawing> drawings = ReadResourceFile(QString::fromLocal8Bit(argv[1]));
  const QDir out(QString::fromLocal8Bit(argv[2]));
  const QString iconName = QString::fromLocal8Bit(argv[3]);
  if (drawings.isEmpty()) {
    std::fprintf(stderr, "render-pictures: no drawings listed in %s\n", argv[1]);
    return 1;
  }
  for (qreal ratio : kRatios) out.mkpath(RatioFolder(ratio));
  out.mkpath(QStringLiteral("icon"));

  QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n");
  for (const Drawing& drawing : drawings) {
    QSvgRenderer renderer(drawing.path);
    if (!renderer.isValid()) {
      std::fprintf(stderr, "render-pictures: cannot read %s\n", qPrintable(drawing.path));
      return 1;
    }
    for (qreal ratio : kRatios) {
      const QString file = RatioFolder(ratio) + QLatin1Char('/') + drawing.name + QStringLiteral(".png");
      if (!Render(renderer, renderer.defaultSize(), ratio).save(out.filePath(file))) {
        std::fprintf(stderr, "render-pictures: cannot write %s\n", qPrintable(out.filePath(file)));
        return 1;
      }
      qrc += QStringLiteral("    <file>%1</file>\n").arg(file);
    }
    if (drawing.name == iconName)
      for (int size : kIconSizes)
        Render(renderer, QSize(size, size), 1.0).save(out.filePath(QStringLiteral("icon/%1.png").arg(size)));
  }
  qrc += QStringLiteral("  </qresource>\n</RCC>\n");
  QFile qrcFile(out.filePath(QStringLiteral("pictures.qrc")));
  if (!qrcFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || qrcFile.write(qrc.toUtf8()) < 0) return 1;
  return 0;
}
