// Dragging the grips of the value fields, and the width appliers.
#include <QComboBox>
#include <QMouseEvent>
#include <algorithm>
#include <vector>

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

// A drag that starts on the free area goes on while the cursor crosses the
// controls, and ends with the release: a later press elsewhere on the page
// starts nothing.
TEST_F(ResizeFields, FreeAreaDragRunsFromPressToRelease)
{
  pickEntry(Form1->CB_BerArten, QStringLiteral("Saugkraft"));
  QWidget* page = Form1->TS_Saugkraft;
  const int x = Form1->GB_KraftInput->x() + 14;
  QPoint free;
  for (int y = page->height() - 2; y > 0 && free.isNull(); --y)
    if (!page->childAt(QPoint(x, y))) free = QPoint(x, y);
  ASSERT_FALSE(free.isNull());
  const QPoint overInputs(x - 4, Form1->GB_KraftInput->geometry().center().y());
  ASSERT_TRUE(Form1->GB_KraftInput->geometry().contains(overInputs));
  // Moves go to the page while its press lasts, as the pointer grab sends them.
  auto moveOnPage = [page](QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent move(QEvent::MouseMove, at, page->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &move);
  };
  const int start = Form1->Ed_KraftResHorz->width();
  QTest::mousePress(page, Qt::LeftButton, {}, free);
  moveOnPage(overInputs, Qt::LeftButton);
  EXPECT_EQ(Form1->Ed_KraftResHorz->width(), start - 4);
  QTest::mouseRelease(page, Qt::LeftButton, {}, overInputs);

  // Press and release on the free area, then a press on the input group and a
  // drag into the free area: the old press must not count.
  QTest::mouseClick(page, Qt::LeftButton, {}, free);
  QTest::mousePress(Form1->GB_KraftInput, Qt::LeftButton, {}, QPoint(5, 5));
  moveOnPage(free + QPoint(-8, 0), Qt::LeftButton);
  EXPECT_EQ(Form1->Ed_KraftResHorz->width(), start - 4);
  QTest::mouseRelease(Form1->GB_KraftInput, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(ResizeFields, AppliersPlaceTheirGroupWithinTheirRange)
{
  struct Case {
    void (TForm1::*apply)(int);
    const char* field;
    int low;
    int high;
    int reach;             // the widest a drag makes it: a wider width is brought back to it
    const char* follower;  // a control placed from the field, or nullptr
    int offset;            // its left minus field left minus width
  };
  const Case cases[] = {
      {&TForm1::ApplyConverterWidth, "Ed_Zielwert", 41, 134, 134, "Lab_ZielUnit", 16},
      {&TForm1::ApplyDurchResWidth, "Ed_DurchResVertFl", 31, 89, 89, nullptr, 0},
      {&TForm1::ApplyEvakResWidth, "Ed_EvakResult", 41, 159, 159, "Lab_EvakResSek", 14},
      {&TForm1::ApplyKraftResWidth, "Ed_KraftResVert", 41, 159, 79, "Img_KraftResize2", 0},
      {&TForm1::ApplySVResWidth, "Ed_SVResult", 41, 124, 124, "CB_SVResUnit", 17},
      {&TForm1::ApplySchlResWidth, "Ed_SchlResult", 41, 159, 99, "Img_SchlResize", 0},
  };
  for (const Case& c : cases) {
    QLineEdit* target = field(c.field);
    const int before = target->width();
    (Form1->*c.apply)(c.low - 1);
    (Form1->*c.apply)(c.high + 1);
    EXPECT_EQ(target->width(), before) << c.field;
    for (int given : {c.low, c.high}) {
      const int w = std::min(given, c.reach);
      (Form1->*c.apply)(given);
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

// A restart restores the widths through the appliers; they must place every
// control that the drag moved where the drag left it, unit boxes included.
TEST_F(ResizeFields, RestartPlacesEveryControlWhereTheDragLeftIt)
{
  const struct {
    const char* calculation;  // nullptr: the unit converter
    const char* grip;
    std::vector<const char*> placed;
  } groups[] = {
      {nullptr, "Img_Resize1", {"Ed_Startwert", "Ed_Zielwert", "Img_Resize2", "Lab_ZielUnit", "Img_Favoriten"}},
      {"Evakuierungszeit (für Pumpen)", "Img_EvakResize", {"Ed_EvakResult", "Lab_EvakResSek", "Img_EvakResize"}},
      {"Saugkraft",
       "Img_KraftResize1",
       {"Ed_KraftResHorz", "Ed_KraftResVert", "CB_KraftRes1", "CB_KraftRes2", "Img_KraftResize2"}},
      {"Saugvermögen (für Pumpen)", "Img_SVResize", {"Ed_SVResult", "CB_SVResUnit", "Img_SVResize"}},
      {"Schlauchdurchmesser (Vakuum)", "Img_SchlResize", {"Ed_SchlResult", "CB_SchlResultDurch", "Img_SchlResize"}},
  };
  auto geometryOf = [](const std::vector<const char*>& names) {
    std::vector<QRect> rects;
    for (const char* name : names) rects.push_back(control(name)->geometry());
    return rects;
  };
  std::vector<std::vector<QRect>> dragged;
  for (const auto& g : groups) {
    if (g.calculation) {
      QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
      pickEntry(Form1->CB_BerArten, QString::fromUtf8(g.calculation));
    } else {
      QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
    }
    drag(control(g.grip), {-6, -12});
    dragged.push_back(geometryOf(g.placed));
  }
  restart();
  for (std::size_t i = 0; i < std::size(groups); ++i) {
    SCOPED_TRACE(groups[i].grip);
    EXPECT_EQ(geometryOf(groups[i].placed), dragged[i]);
  }
}

}  // namespace
