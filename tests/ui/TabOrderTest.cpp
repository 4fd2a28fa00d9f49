// The Tab key walks every page in reading order: the input box before the
// result box, row by row from the top, left to right within a row.
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CalcPageFixture.h"
#include "FlaechenBerUnit.h"

namespace {

// The widgets that take focus with Tab inside the page, in the order the Tab
// key reaches them from the first one until it comes back. Between the end
// of the page and its start Tab passes the window's header and footer.
QList<QWidget*> TabWalk(QWidget* page, QWidget* first)
{
  QList<QWidget*> walk;
  first->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  for (int presses = 0; presses < 200; ++presses) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || walk.contains(focus)) break;
    if (page->isAncestorOf(focus)) {
      walk << focus;
    } else if (focus->window() != page->window()) {
      break;
    }
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  return walk;
}

// The box a widget belongs to for reading: the group box on the page that
// holds it, or the page itself.
QWidget* Block(QWidget* page, QWidget* widget)
{
  for (QWidget* w = widget; w && w != page; w = w->parentWidget())
    if (qobject_cast<QGroupBox*>(w) && w->parentWidget() == page) return w;
  return page;
}

// The same widgets in reading order: blocks left to right (then top to
// bottom), inside a block rows from the top (centres less than 8 pixels
// apart share a row), inside a row from the left.
QList<QWidget*> ReadingOrder(QWidget* page, QList<QWidget*> widgets)
{
  const auto centre = [page](QWidget* w) { return w->mapTo(page, w->rect().center()); };
  std::map<QWidget*, int> row;
  std::ranges::sort(widgets, [&](QWidget* a, QWidget* b) { return centre(a).y() < centre(b).y(); });
  for (qsizetype i = 0, r = 0; i < widgets.size(); ++i) {
    if (i > 0 && centre(widgets[i]).y() - centre(widgets[i - 1]).y() >= 8) ++r;
    row[widgets[i]] = int(r);
  }
  std::ranges::stable_sort(widgets, [&](QWidget* a, QWidget* b) {
    const QWidget* blockA = Block(page, a);
    const QWidget* blockB = Block(page, b);
    if (blockA != blockB) return std::pair(blockA->x(), blockA->y()) < std::pair(blockB->x(), blockB->y());
    if (row[a] != row[b]) return row[a] < row[b];
    return centre(a).x() < centre(b).x();
  });
  return widgets;
}

std::vector<std::string> Names(const QList<QWidget*>& widgets)
{
  std::vector<std::string> names;
  for (const QWidget* w : widgets) names.push_back(w->objectName().toStdString());
  return names;
}

// Every widget of the page a user can tab to (of a group of radio buttons
// only the checked one is a tab stop).
QList<QWidget*> TabStops(QWidget* page)
{
  QList<QWidget*> stops;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(page) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    if (w->focusProxy()) continue;
    if (const auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked()) continue;
    stops << w;
  }
  return stops;
}

void ExpectReadingOrder(QWidget* page)
{
  SCOPED_TRACE(page->objectName().toStdString());
  const QList<QWidget*> stops = ReadingOrder(page, TabStops(page));
  ASSERT_FALSE(stops.isEmpty());
  const QList<QWidget*> walk = TabWalk(page, stops.first());
  EXPECT_EQ(Names(walk), Names(stops));
}

using TabOrder = CalcPageTest;

TEST_F(TabOrder, EveryCalculationPageInReadingOrder)
{
  for (int i = 0; i < Form1->PageControl2->count(); ++i) {
    Form1->PageControl2->setCurrentIndex(i);
    ExpectReadingOrder(Form1->PageControl2->currentWidget());
  }
}

TEST_F(TabOrder, ConverterOptionsAndAreaWindowInReadingOrder)
{
  QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
  ExpectReadingOrder(Form1->TS_Einheit);
  QTest::mouseClick(Form1->Lab_Optionen, Qt::LeftButton);
  ExpectReadingOrder(Form1->TS_Options);
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  pickEntry(Form1->CB_BerArten, QStringLiteral("Saugkraft"));
  QTest::mouseClick(Form1->Btn_FlaecheBer, Qt::LeftButton);
  ASSERT_TRUE(Form2->isVisible());
  Form2->activateWindow();
  QApplication::setActiveWindow(Form2);
  ExpectReadingOrder(Form2);
}

}  // namespace
