// The friction window shown and hidden by the info pictures of the pages.
#include "CalcPageFixture.h"
#include "ReibwertUnit.h"

namespace {

class FrictionWindow : public CalcPageTest {
 protected:
  static void clickInfo(const char* name)
  {
    auto* image = Form1->findChild<TLabel*>(QLatin1String(name));
    ASSERT_NE(image, nullptr) << name;
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(4, 4));
  }
};

TEST_F(FrictionWindow, InfoPicturesShowAndHideItBesideThem)
{
  pickEntry(Form1->CB_BerArten, QStringLiteral("Saugkraft"));
  clickInfo("Img_ReibInfoKraft");
  ASSERT_TRUE(Form3->isVisible());
  const QPoint kraft = Form1->Img_ReibInfoKraft->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(Form3->frameGeometry().topLeft(), kraft + QPoint(40, 0));
  EXPECT_EQ(Form3->size(), QSize(327, 191));

  // Another page's picture hides the open window; a second click shows it there.
  pickEntry(Form1->CB_BerArten, QStringLiteral("Theoretische Haltekraft"));
  EXPECT_TRUE(Form3->isVisible());
  clickInfo("Img_ReibInfoHalt");
  EXPECT_FALSE(Form3->isVisible());
  clickInfo("Img_ReibInfoHalt");
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_EQ(Form3->frameGeometry().topLeft(), Form1->Img_ReibInfoHalt->mapToGlobal(QPoint(0, 0)) + QPoint(40, 0));

  // The pictures of the other two pages are tied to it as well.
  for (const char* name : {"Img_ReibInfoDurch", "Img_ReibInfoAnz"}) {
    Form3->hide();
    auto* image = Form1->findChild<TLabel*>(QLatin1String(name));
    ASSERT_NE(image, nullptr) << name;
    emit image->clicked();
    EXPECT_TRUE(Form3->isVisible()) << name;
  }
}

TEST_F(FrictionWindow, TextsFollowTheLanguage)
{
  Form3->retranslate(1);
  EXPECT_EQ(Form3->windowTitle(), QStringLiteral("Reibungskoeffizient:"));
  EXPECT_EQ(Form3->Lab_Grip05->text(), QStringLiteral("0.5  Holz, Metall, Glas, Stein ..."));
  Form3->retranslate(2);
  EXPECT_NE(Form3->Lab_Grip05->text(), QStringLiteral("0.5  Holz, Metall, Glas, Stein ..."));
  EXPECT_TRUE(Form3->Lab_Grip05->text().startsWith(QStringLiteral("0.5  ")));
  EXPECT_EQ(Form3->Lab_1->text(), QStringLiteral("1"));
  EXPECT_EQ(Form3->Lab_0->text(), QStringLiteral("0"));
}

}  // namespace
