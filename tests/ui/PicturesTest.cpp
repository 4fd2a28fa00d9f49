// The drawn pictures: every one loads from the resources and renders visible
// content at the size and pixel ratio asked for.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "Pictures.h"

namespace {

// One row of the table: the name a picture is asked for by, and the size that ui::PictureSize must
// report for it.
struct PictureCase {
  const char* name;
  QSize designSize;
};

// Every picture with the size it is drawn for; the windows show them at these
// sizes unless they give the label another one.
const PictureCase kPictures[] = {
    {"header", {594, 51}},
    {"logo", {90, 38}},
    {"flag_de", {33, 22}},
    {"flag_de_full", {33, 22}},
    {"flag_gb", {33, 22}},
    {"flag_gb_full", {33, 22}},
    {"flag_es", {33, 22}},
    {"flag_es_full", {33, 22}},
    {"flag_it", {33, 22}},
    {"flag_it_full", {33, 22}},
    {"flag_fr", {33, 22}},
    {"flag_fr_full", {33, 22}},
    {"flag_nl", {33, 22}},
    {"flag_nl_full", {33, 22}},
    {"fav_add", {16, 16}},
    {"fav_remove", {16, 16}},
    {"fav_add_disabled", {16, 16}},
    {"fav_remove_disabled", {16, 16}},
    {"info", {16, 16}},
    {"grip", {5, 20}},
    {"force_horizontal", {56, 22}},
    {"force_vertical", {56, 22}},
    {"load_case1", {44, 44}},
    {"load_case2", {44, 44}},
    {"load_case3", {44, 44}},
    {"area_rectangle", {150, 84}},
    {"area_oval", {150, 84}},
    {"friction_scale", {32, 145}},
    {"disclaimer", {150, 113}},
    {"app_icon", {64, 64}},
};

// Counts the pixels that are not fully transparent, in the whole image or, with a column of 0 or
// more, in that column only. It counts device pixels, so a 16 x 16 picture at ratio 2 has up to
// 1024 of them. A null pixmap gives 0.
int OpaquePixels(const QPixmap& pixmap, int column = -1)
{
  const QImage image = pixmap.toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((column < 0 || x == column) && qAlpha(image.pixel(x, y)) > 0) ++count;
  return count;
}

}  // namespace

TEST(PicturesTest, EveryPictureRendersAtItsSizeOnNormalAndDenseScreens)
{
  for (const PictureCase& c : kPictures) {
    // Adds the picture's name to any failure in this round, as the checks below do not print it.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ui::PictureSize(c.name), c.designSize);
    for (qreal ratio : {1.0, 2.0}) {
      const QPixmap pixmap = ui::Picture(c.name, c.designSize, ratio);
      // A null pixmap makes the checks below pointless, so this one ends the test, while a failed
      // EXPECT lets the remaining pictures be checked too.
      ASSERT_FALSE(pixmap.isNull()) << "ratio " << ratio;
      // The pixmap's size is in device pixels: "info" at ratio 2 must be 32 x 32, and the ratio
      // stored in it makes it show at 16 x 16 again.
      EXPECT_EQ(pixmap.size(), c.designSize * ratio);
      EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
      EXPECT_GT(OpaquePixels(pixmap), 0) << "nothing drawn at ratio " << ratio;
    }
  }
}

// Holds the table and the resources together in both directions: a picture without a row fails
// here, and so does a row without a picture. A new picture therefore needs its row in kPictures.
TEST(PicturesTest, TheTableNamesEveryPictureOfTheResources)
{
  QStringList expected;
  for (const PictureCase& c : kPictures) expected << QString::fromLatin1(c.name);
  // Lists compare element by element, so the order counts: the table is grouped by use, and
  // ui::PictureNames must return its names sorted.
  expected.sort();
  EXPECT_EQ(ui::PictureNames(), expected);
}

TEST(PicturesTest, UnknownNamesAndBadRatiosGiveNoPicture)
{
  EXPECT_TRUE(ui::Picture(QStringLiteral("no_such_picture"), {16, 16}, 1.0).isNull());
  EXPECT_TRUE(ui::Picture(QString(), {16, 16}, 1.0).isNull());
  // The name and the size are good here, so the ratio of 0 alone must lead to the null pixmap.
  EXPECT_TRUE(ui::Picture(QStringLiteral("info"), {16, 16}, 0.0).isNull());
  EXPECT_TRUE(ui::PictureSize(QStringLiteral("no_such_picture")).isEmpty());
}

TEST(PicturesTest, AnEmptySizeRendersAtTheDesignSize)
{
  const QPixmap pixmap = ui::Picture(QStringLiteral("logo"), QSize(), 2.0);
  // The logo is drawn for 90 x 38, which ratio 2 doubles to 180 x 76 device pixels.
  EXPECT_EQ(pixmap.size(), QSize(180, 76));
}

TEST(PicturesTest, ADrawingKeepsItsProportionsAndIsCentred)
{
  // The 5 x 20 grip in a 20 x 20 box: blank margins left and right.
  const QPixmap pixmap = ui::Picture(QStringLiteral("grip"), {20, 20}, 1.0);
  // At full height the grip takes 5 of the 20 columns, which leaves about 7 blank ones on each
  // side. A stretched drawing would reach columns 0 and 19, and one that is not centred could
  // touch one of them.
  EXPECT_EQ(OpaquePixels(pixmap, 0), 0);
  EXPECT_EQ(OpaquePixels(pixmap, 19), 0);
  // Without this check an empty picture would pass the two above.
  EXPECT_GT(OpaquePixels(pixmap), 0);
}

TEST(PicturesTest, HighlightedFlagsDifferFromTheirPlainTwins)
{
  for (const char* code : {"de", "gb", "es", "it", "fr", "nl"}) {
    SCOPED_TRACE(code);
    const QString plain = QStringLiteral("flag_") + QString::fromLatin1(code);
    // Compared as images, because QImage compares the pixels themselves.
    EXPECT_NE(ui::Picture(plain, {33, 22}, 1.0).toImage(),
              ui::Picture(plain + QStringLiteral("_full"), {33, 22}, 1.0).toImage());
  }
}

TEST(PicturesTest, TheApplicationIconOffersSmallAndLargeRenderings)
{
  const QIcon icon = ui::PictureIcon(QStringLiteral("app_icon"));
  ASSERT_FALSE(icon.isNull());
  EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
  // A large rendering is drawn from the picture, not blown up from a small one.
  const QImage large = icon.pixmap(QSize(256, 256)).toImage();
  EXPECT_EQ(large.size(), QSize(256, 256));
  EXPECT_EQ(large, ui::Picture(QStringLiteral("app_icon"), {256, 256}, 1.0).toImage());
  EXPECT_TRUE(ui::PictureIcon(QStringLiteral("no_such_picture")).isNull());
}

// A label that has a size keeps it and the picture is fitted to it; a label of size 0 x 0 is given
// the picture's design size at once, before the window is shown.
TEST(PicturesTest, SetPictureRendersAtTheLabelsSizeWhenShown)
{
  // The window owns the labels as their parent and deletes them at the end of the test.
  QWidget window;
  auto* sized = new QLabel(&window);
  sized->resize(40, 30);
  ui::SetPicture(sized, QStringLiteral("info"));
  auto* unsized = new QLabel(&window);
  unsized->resize(0, 0);
  ui::SetPicture(unsized, QStringLiteral("flag_nl"));
  EXPECT_EQ(unsized->size(), QSize(33, 22));
  // Set twice before it is shown: the last one counts.
  auto* changed = new QLabel(&window);
  changed->resize(16, 16);
  ui::SetPicture(changed, QStringLiteral("fav_add"));
  ui::SetPicture(changed, QStringLiteral("fav_remove"));

  window.show();
  // deviceIndependentSize divides by the pixel ratio, so the check holds on dense screens too: 80
  // x 60 device pixels at ratio 2 are 40 x 30.
  EXPECT_EQ(sized->pixmap().deviceIndependentSize().toSize(), QSize(40, 30));
  EXPECT_EQ(unsized->pixmap().deviceIndependentSize().toSize(), QSize(33, 22));
  EXPECT_EQ(changed->pixmap().toImage(),
            ui::Picture(QStringLiteral("fav_remove"), {16, 16}, changed->devicePixelRatioF()).toImage());
  EXPECT_EQ(ui::PictureName(changed), QStringLiteral("fav_remove"));

  // A shown label changes at once.
  ui::SetPicture(changed, QStringLiteral("fav_add"));
  EXPECT_EQ(changed->pixmap().toImage(),
            ui::Picture(QStringLiteral("fav_add"), {16, 16}, changed->devicePixelRatioF()).toImage());

  ui::SetPicture(nullptr, QStringLiteral("info"));  // no label: nothing happens
}
