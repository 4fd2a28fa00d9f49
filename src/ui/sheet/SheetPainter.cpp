/*
 * Draws a sheet on one page of any paged device and writes it as a PDF through the same path.
 * PaintSheet() sets the margins, runs Layout without a painter to learn the height needed, then
 * runs it again with the painter, shrunk if the page is too short. Both runs share the same code,
 * so measuring and drawing cannot drift apart as long as each drawing call is guarded by the
 * painter check. WritePdf() wraps this in a file that replaces its target only on success.
 */
#include "sheet/SheetPainter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "Controls.h"
#include "Look.h"
#include "Pictures.h"

namespace sheetui {
namespace {

namespace sheet = fenwold::sheet;

const QColor kText(32, 32, 32);
const QColor kGrey(96, 96, 96);
const QColor kRule(190, 190, 190);
const QColor kHeadingText(87, 87, 87);

// Sizes in points.
// A drawing fits a box of this size, keeping its proportions.
const QSizeF kPictureBox(60, 40);
// The layout code counts in points throughout; px() and rect() convert at the moment of drawing.
constexpr qreal kRowHeight = 19;
constexpr qreal kBoxHeight = 16;
constexpr qreal kGap = 10;
constexpr qreal kPadding = 4;
constexpr qreal kLogoHeight = 30;
// The page's margins in millimetres: left, top, right, bottom.
const QMarginsF kMargins(18, 16, 18, 14);

QFont Font(qreal points, bool bold = false, bool italic = false)
{
  QFont font = ui::CalibriFont(12, bold);
  // Replaces the size given to CalibriFont() above, from which the family and weight are kept.
  font.setPointSizeF(points);
  font.setItalic(italic);
  // No ligatures: a reader copies "ti" and "ft" out of the PDF as letters.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

QString Q(const std::string& text)
{
  return QString::fromStdString(text);
}

QSizeF PictureSizeOf(const std::string& name)
{
  if (name.empty()) return {};
  const QSizeF own = ui::PictureSize(Q(name));
  // Scaling works both ways: a 120 x 60 drawing shrinks to 60 x 30, and a 30 x 10 one grows to 60
  // x 20. A picture without a size yields an empty size, which row() takes as no drawing.
  return own.isEmpty() ? QSizeF() : own.scaled(kPictureBox, Qt::KeepAspectRatio);
}

bool HasField(const sheet::Row& row)
{
  return row.kind == sheet::RowKind::Input || row.kind == sheet::RowKind::Result;
}

// Lays the sheet out on a page of width x height points and, with a painter,
// draws it; returns the height it takes. Positions are in points and become
// device pixels through `k`.
class Layout {
 public:
  // A point is 1/72 inch, so at 1200 dpi one point is about 16.67 device pixels. The device and
  // the sheet are held by reference and must outlive the layout.
  Layout(const QPaintDevice& device, const sheet::Sheet& sheet, qreal width, qreal height)
      : m_device(device), m_sheet(sheet), m_k(device.logicalDpiY() / 72.0), m_width(width), m_height(height)
  {
    measureColumns();
  }

  qreal run(QPainter* painter)
  {
    // A null painter makes this a measuring run: y advances just the same, but nothing is drawn.
    m_painter = painter;
    qreal y = header(0);
    for (const sheet::Section& section : m_sheet.sections) y = this->section(section, y) + kGap;
    return footer(y);
  }

 private:
  qreal px(qreal points) const { return points * m_k; }
  QRectF rect(qreal x, qreal y, qreal w, qreal h) const { return {px(x), px(y), px(w), px(h)}; }

  qreal textWidth(const QFont& font, const QString& text) const
  {
    // The metrics are taken for the target device and come back in its pixels, hence the division
    // by the scale to return to points.
    return QFontMetricsF(font, &m_device).horizontalAdvance(text) / m_k;
  }
  // Height of the text wrapped at `width` points.
  qreal textHeight(const QFont& font, const QString& text, qreal width) const
  {
    const QRectF bounds =
        QFontMetricsF(font, &m_device).boundingRect(QRectF(0, 0, px(width), 1e7), Qt::TextWordWrap, text);
    return bounds.height() / m_k;
  }

  void text(const QFont& font, const QColor& color, const QRectF& area, int flags, const QString& text) const
  {
    if (!m_painter) return;
    m_painter->setFont(font);
    m_painter->setPen(color);
    m_painter->drawText(rect(area.x(), area.y(), area.width(), area.height()), flags, text);
  }

  void measureColumns()
  {
    const QFont label = Font(10.5);
    // Values are measured in bold because results are drawn bold; input values, drawn in the
    // normal weight, then fit too.
    const QFont value = Font(10.5, true);
    for (const sheet::Section& section : m_sheet.sections)
      for (const sheet::Row& row : section.rows) {
        // Headings run across the whole width and must not widen the label column.
        if (row.kind == sheet::RowKind::Heading) continue;
        m_labelW = std::max(m_labelW, textWidth(label, Q(row.label)));
        if (!HasField(row)) continue;
        m_valueW = std::max(m_valueW, textWidth(value, Q(row.text)) + 2 * kPadding);
        m_unitW = std::max(m_unitW, textWidth(label, Q(row.unit)));
      }
    // The caps keep long texts from pushing the other columns off the page. At a width of 493
    // points, labels get at most 246.5 and wrap beyond that, while the value box stays between 64
    // and about 172.5.
    m_labelW = std::min(m_labelW + 2, m_width * 0.5);
    m_valueW = std::clamp(m_valueW, 64.0, m_width * 0.35);
    m_unitW = std::max(m_unitW + kPadding, 24.0);
  }

  qreal header(qreal y) const
  {
    const QSizeF logo = ui::PictureSize(QStringLiteral("logo"));
    // The width follows from the fixed height: a 200 x 50 logo becomes 120 points wide. Without a
    // logo the width is 0 and the texts beside it get the whole line.
    const qreal logoW = logo.isEmpty() ? 0 : kLogoHeight * logo.width() / logo.height();
    if (m_painter && logoW > 0)
      ui::DrawPicture(*m_painter, QStringLiteral("logo"), rect(m_width - logoW, y, logoW, kLogoHeight));
    text(Font(10, true), ui::kMakerBlue, {0, y, m_width - logoW, 14}, Qt::AlignLeft | Qt::AlignVCenter,
         Q(m_sheet.program));
    text(Font(9), kGrey, {0, y + 14, m_width - logoW, 13}, Qt::AlignLeft | Qt::AlignVCenter, Q(m_sheet.stamp));
    // 27 is the height of the two text lines, 14 and 13; the logo's 30 is larger, so the title
    // starts 42 points down.
    y += std::max(kLogoHeight, 27.0) + 12;

    const QFont titleFont = Font(17, true);
    const qreal titleH = textHeight(titleFont, Q(m_sheet.title), m_width);
    text(titleFont, kText, {0, y, m_width, titleH}, Qt::AlignLeft | Qt::TextWordWrap, Q(m_sheet.title));
    y += titleH + 4;
    if (m_painter) m_painter->fillRect(rect(0, y, m_width, 1.5), ui::kMakerBlue);
    return y + 16;
  }

  qreal section(const sheet::Section& section, qreal y) const
  {
    if (!section.title.empty()) {
      text(Font(9.5, true), ui::kMakerBlue, {0, y, m_width, 14}, Qt::AlignLeft | Qt::AlignVCenter, Q(section.title));
      if (m_painter) m_painter->fillRect(rect(0, y + 15, m_width, 0.6), kRule);
      y += 21;
    }
    for (const sheet::Row& row : section.rows) y = this->row(row, y);
    return y;
  }

  qreal row(const sheet::Row& row, qreal y) const
  {
    if (row.kind == sheet::RowKind::Heading) {
      const QFont font = Font(10.5, false, true);
      const qreal h = std::max(kRowHeight, textHeight(font, Q(row.label), m_width) + 4);
      text(font, kHeadingText, {0, y + 2, m_width, h}, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
           Q(row.label));
      return y + h;
    }
    const QFont labelFont = Font(10.5);
    const qreal valueX = m_labelW + kGap;
    const qreal unitX = valueX + m_valueW + 5;
    const qreal labelH = textHeight(labelFont, Q(row.label), m_labelW);
    const QSizeF picture = PictureSizeOf(row.picture);
    // The tallest part sets the row height, with 4 points to spare around text and drawing. A
    // drawing 40 points high makes the row 44, while a short label alone leaves it at 19.
    const qreal h = std::max({kRowHeight, labelH + 4, picture.isEmpty() ? 0.0 : picture.height() + 4});
    const qreal middle = y + h / 2;
    text(labelFont, kText, {0, y, m_labelW, h}, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Q(row.label));
    if (!HasField(row)) {
      text(labelFont, kText, {valueX, y, m_width - valueX, h}, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
           Q(row.text));
      return y + h;
    }
    if (m_painter) {
      // Invalid input takes precedence over the colour of the row's kind.
      const QColor fill = row.invalid                          ? ui::kInvalidColor
                          : row.kind == sheet::RowKind::Result ? ui::kReadOnlyColor
                                                               : ui::kValidColor;
      // Pen and brush stay set on the painter afterwards. That does not affect later rows, since
      // text() sets its own pen and fillRect() is given its colour.
      m_painter->setPen(QPen(QColor(150, 150, 150), px(0.5)));
      m_painter->setBrush(fill);
      m_painter->drawRect(rect(valueX, middle - kBoxHeight / 2, m_valueW, kBoxHeight));
    }
    text(Font(10.5, row.kind == sheet::RowKind::Result), kText,
         {valueX + kPadding, middle - kBoxHeight / 2, m_valueW - 2 * kPadding, kBoxHeight},
         Qt::AlignRight | Qt::AlignVCenter, Q(row.text));
    text(labelFont, kText, {unitX, y, m_unitW, h}, Qt::AlignLeft | Qt::AlignVCenter, Q(row.unit));
    // The note and the drawing start at the same place. They do not meet in sheets from
    // ShownSheet(), where inputs alone can be invalid and results alone carry drawings.
    const qreal afterUnit = unitX + m_unitW + kGap;
    if (row.invalid)
      text(Font(9.5, false, true), QColor(200, 70, 0), {afterUnit, y, m_width - afterUnit, h},
           Qt::AlignLeft | Qt::AlignVCenter, Q(sheet::InvalidNote(m_sheet, row)));
    if (m_painter && !picture.isEmpty())
      ui::DrawPicture(*m_painter, Q(row.picture),
                      rect(afterUnit, middle - picture.height() / 2, picture.width(), picture.height()));
    return y + h;
  }

  // The disclaimer closes the page at its foot, or below the content when
  // that reaches down there.
  qreal footer(qreal y) const
  {
    const QFont font = Font(8);
    const qreal h = textHeight(font, Q(m_sheet.disclaimer), m_width);
    // On a page 750 points high with a 30-point disclaimer, content ending at 400 puts it at 720,
    // and content ending at 740 pushes it to 748.
    const qreal top = std::max(y + 8, m_height - h);
    if (m_painter) m_painter->fillRect(rect(0, top - 6, m_width, 0.6), kRule);
    text(font, kGrey, {0, top, m_width, h}, Qt::AlignLeft | Qt::TextWordWrap, Q(m_sheet.disclaimer));
    // Returns the height the content needs, not where the disclaimer was drawn. In the same
    // example, content ending at 400 needs 438 and fits, while content ending at 740 needs 778 and
    // makes PaintSheet() shrink the page.
    return std::max(y + 8 + h, y);
  }

  const QPaintDevice& m_device;
  const sheet::Sheet& m_sheet;
  QPainter* m_painter = nullptr;
  qreal m_k;
  qreal m_width;
  qreal m_height;
  qreal m_labelW = 0;
  qreal m_valueW = 0;
  qreal m_unitW = 0;
};

}  // namespace

namespace {

void UseSheetMargins(QPagedPaintDevice& device)
{
  // A printer's own margins are next to nothing; where it cannot print that
  // close to the edge, its least margins win.
  QPageLayout layout = device.pageLayout();
  // Units are switched first so that the minimum margins read next are in millimetres like
  // kMargins.
  layout.setUnits(QPageLayout::Millimeter);
  const QMarginsF least = layout.minimumMargins();
  // Each side is decided alone: a least left margin of 20 replaces the 18, while a least top
  // margin of 5 leaves the 16.
  layout.setMargins(QMarginsF(std::max(kMargins.left(), least.left()), std::max(kMargins.top(), least.top()),
                              std::max(kMargins.right(), least.right()), std::max(kMargins.bottom(), least.bottom())));
  device.setPageLayout(layout);
}

}  // namespace

bool PaintSheet(QPagedPaintDevice& device, const sheet::Sheet& sheet)
{
  // The page layout has to be set before the painter begins, and the page size is read from it
  // below.
  UseSheetMargins(device);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal dpi = device.logicalDpiY();
  const QRectF page = device.pageLayout().paintRectPixels(int(dpi));
  const qreal width = page.width() * 72.0 / dpi;
  const qreal height = page.height() * 72.0 / dpi;
  // A sheet longer than the page (a small paper size) is drawn smaller.
  const qreal needed = Layout(device, sheet, width, height).run(nullptr);
  // The page is shrunk but not enlarged. If 1000 points are needed and 750 are there, the scale is
  // 0.75 and the second layout gets a page 1000 high and correspondingly wider. Drawn at 0.75 it
  // fills the real page, with the disclaimer still at its foot.
  const qreal scale = needed > height ? height / needed : 1.0;
  painter.scale(scale, scale);
  Layout(device, sheet, width / scale, height / scale).run(&painter);
  return painter.end();
}

bool WritePdf(const sheet::Sheet& sheet, const QString& path, QString* error)
{
  // QSaveFile writes to a temporary file and puts it in place on commit(), so an existing PDF
  // stays intact if anything fails before that.
  QSaveFile file(path);
  const auto fail = [&file, error] {
    // The message is fetched before cancelWriting(), so it describes the failure that led here.
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return fail();
  {
    // The writer has a scope of its own so that it is gone before the file it writes to is
    // committed.
    QPdfWriter writer(&file);
    writer.setTitle(QString::fromStdString(sheet.title));
    writer.setCreator(QString::fromStdString(sheet.program));
    // The resolution a print goes out in (fonts come in whole pixels, so the
    // lines of a page break alike only at the same resolution).
    writer.setResolution(1200);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    if (!PaintSheet(writer, sheet)) return fail();
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace sheetui
