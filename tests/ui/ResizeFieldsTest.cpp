// Dragging the grips of the value fields, and the width appliers.
#include <QComboBox>
#include <QMouseEvent>

#include "CalcPageFixture.h"

namespace {

class ResizeFields : public CalcPageTest {
protected:
  // Press on a grip, move by each distance in turn (left button held unless
  // told otherwise), release.
  static void drag(QWidget* grip, std::initializer_list<int> moves, Qt::MouseButton button = Qt::LeftButton,
                   Qt::KeyboardModifiers modifiers = {})
  {
    const QPoint start(3, grip->height() / 2);
    QTest::mousePress(grip, button, modifiers, start);
    // The grip moves with the cursor: aim at the same screen point.
    const QPoint screenStart = grip->mapToGlobal(start);
    // Moves as the platform delivers them: with the held button and the keys.
    for (int d : moves) {
      const QPoint global = screenStart + QPoint(d, 0);
      QMouseEvent move(QEvent::MouseMove, grip->mapFromGlobal(global), global, Qt::NoButton, button, modifiers);
      QCoreApplication::sendEvent(grip, &move);
    }
    QTest::mouseRelease(grip, button, modifiers, grip->mapFromGlobal(screenStart + QPoint(*(moves.end() - 1), 0)));
  }

  static QLineEdit* field(const char* name) { return Form1->findChild<QLineEdit*>(QLatin1String(name)); }
  static QWidget* control(const char* name) { return Form1->findChild<QWidget*>(QLatin1String(name)); }
};

TEST_F(ResizeFields, ConverterGripStopsAtTheLargestWidth)
{
  QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
  ASSERT_EQ(Form1->Ed_Startwert->width(), 82);
  const int gripLeft = Form1->Img_Resize1->x();
  const int unitLeft = Form1->Lab_StartUnit->x();
  const int iconLeft = Form1->Img_Favoriten->x();

  drag(Form1->Img_Resize1, {20, 52, 60, 100});
  EXPECT_EQ(Form1->Ed_Startwert->width(), 134);
  EXPECT_EQ(Form1->Ed_Zielwert->width(), 134);
  EXPECT_EQ(Form1->Img_Resize2->x(), gripLeft + 52);
  EXPECT_EQ(Form1->Lab_ZielUnit->x(), unitLeft + 52);
  EXPECT_EQ(Form1->Img_Favoriten->x(), iconLeft + 52);
  EXPECT_EQ(Form1->FEdResize.EdSize, 82);

  // Back inside the range, the fields follow again; the unit label is a grip too.
  drag(Form1->Lab_ZielUnit, {-200, -30});
  EXPECT_EQ(Form1->Ed_Startwert->width(), 104);
  EXPECT_EQ(Form1->Img_Resize1->x(), gripLeft + 22);
  EXPECT_EQ(Form1->Lab_StartUnit->x(), unitLeft + 22);
}

TEST_F(ResizeFields, OnlyTheLeftButtonWithoutModifiersDrags)
{
  QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
  const int gripLeft = Form1->Img_Resize1->x();
  drag(Form1->Img_Resize1, {20}, Qt::RightButton);
  drag(Form1->Img_Resize1, {20}, Qt::LeftButton, Qt::ShiftModifier);
  drag(Form1->Img_Resize1, {20}, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(Form1->Ed_Startwert->width(), 82);
  EXPECT_EQ(Form1->Img_Resize1->x(), gripLeft);
}

TEST_F(ResizeFields, CalculatorGroupsKeepTheirRowsAligned)
{
  pickEntry(Form1->CB_BerArten, QStringLiteral("Saugkraft"));
  const int start = Form1->Ed_KraftResHorz->width();
  drag(Form1->Img_KraftResize2, {-10});
  EXPECT_EQ(Form1->Ed_KraftResHorz->width(), start - 10);
  EXPECT_EQ(Form1->Ed_KraftResVert->width(), start - 10);
  EXPECT_EQ(Form1->CB_KraftRes2->x(), Form1->CB_KraftRes1->x());
  EXPECT_EQ(Form1->Img_KraftResize2->x(), Form1->Img_KraftResize1->x());
  EXPECT_EQ(Form1->Img_KraftResize1->x(), Form1->Ed_KraftResHorz->geometry().right() + 1);

  pickEntry(Form1->CB_BerArten, QStringLiteral("Anzahl Sauggreifer"));
  drag(Form1->Img_AnzResize1, {-200, -(Form1->Ed_AnzResHorz->width() - 31)});
  EXPECT_EQ(Form1->Ed_AnzResVert->width(), 31);
  EXPECT_EQ(Form1->Lab_AnzResVertStck->x(), Form1->Lab_AnzResHorzStck->x());

  pickEntry(Form1->CB_BerArten, QStringLiteral("Evakuierungszeit (für Pumpen)"));
  drag(Form1->Img_EvakResize, {159 - Form1->Ed_EvakResult->width()});
  EXPECT_EQ(Form1->Ed_EvakResult->width(), 159);
  EXPECT_EQ(Form1->Lab_EvakResSek->x(), Form1->Ed_EvakResult->x() + 159 + 14);
}

TEST_F(ResizeFields, FreeAreaOfTheSuctionForcePageIsAGrip)
{
  pickEntry(Form1->CB_BerArten, QStringLiteral("Saugkraft"));
  QWidget* page = Form1->TS_Saugkraft;
  QPoint free;
  for (int y = page->height() - 2; y > 0 && free.isNull(); --y)
    if (!page->childAt(QPoint(20, y))) free = QPoint(20, y);
  ASSERT_FALSE(free.isNull());
  const int start = Form1->Ed_KraftResHorz->width();
  QTest::mousePress(page, Qt::LeftButton, {}, free);
  QTest::mouseMove(page, free + QPoint(-5, 0));
  QTest::mouseRelease(page, Qt::LeftButton, {}, free + QPoint(-5, 0));
  EXPECT_EQ(Form1->Ed_KraftResVert->width(), start - 5);
}

TEST_F(ResizeFields, AppliersPlaceTheirGroupWithinTheirRange)
{
  struct Case {
    void (TForm1::*apply)(int);
    const char* field;
    int low;
    int high;
    const char* follower;  // a control placed from the field, or nullptr
    int offset;            // its left minus field left minus width
  };
  const Case cases[] = {
      {&TForm1::ApplyConverterWidth, "Ed_Zielwert", 41, 134, "Lab_ZielUnit", 16},
      {&TForm1::ApplyDurchResWidth, "Ed_DurchResVertFl", 31, 89, nullptr, 0},
      {&TForm1::ApplyEvakResWidth, "Ed_EvakResult", 41, 159, "Lab_EvakResSek", 14},
      {&TForm1::ApplyKraftResWidth, "Ed_KraftResVert", 41, 159, "Img_KraftResize2", -1},
      {&TForm1::ApplySVResWidth, "Ed_SVResult", 41, 124, "CB_SVResUnit", 17},
      {&TForm1::ApplySchlResWidth, "Ed_SchlResult", 41, 159, "Img_SchlResize", -1},
  };
  for (const Case& c : cases) {
    QLineEdit* target = field(c.field);
    const int before = target->width();
    (Form1->*c.apply)(c.low - 1);
    (Form1->*c.apply)(c.high + 1);
    EXPECT_EQ(target->width(), before) << c.field;
    for (int w : {c.low, c.high}) {
      (Form1->*c.apply)(w);
      EXPECT_EQ(target->width(), w) << c.field;
      if (c.follower) {
        EXPECT_EQ(control(c.follower)->x(), target->x() + w + c.offset) << c.field;
      }
    }
  }
  Form1->ApplyConverterWidth(100);
  EXPECT_EQ(Form1->Ed_Startwert->width(), 100);
  EXPECT_EQ(Form1->Img_Favoriten->x(), Form1->Ed_Startwert->x() + 99 + 7);
  EXPECT_EQ(Form1->Img_Resize1->x(), Form1->Ed_Startwert->x() + 99);
}

}  // namespace
