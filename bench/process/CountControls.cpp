// Counts the controls of the main window by kind once it has started, and
// prints them as the floor's arguments ("QLabel=120 ... items=5 size=596x600").
// The class names behind each kind go to stderr. Run it headless with no
// settings file (scripts/bench-process.sh does).
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMap>
#include <QTextStream>

#include "CalcUnit.h"
#include "ControlKinds.h"

namespace {

struct Counts {
  QMap<QString, int> byKind;
  QMap<QString, int> byClass;
  int comboItems = 0;
};

void CountChildren(const QWidget* parent, Counts& counts)
{
  for (QObject* object : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->isWindow()) continue;
    const controlkinds::Kind& kind = controlkinds::KindOf(widget);
    ++counts.byKind[QString::fromLatin1(kind.name)];
    ++counts.byClass[QStringLiteral("%1 as %2")
                         .arg(QString::fromLatin1(widget->metaObject()->className()), QString::fromLatin1(kind.name))];
    if (auto* box = qobject_cast<QComboBox*>(widget)) counts.comboItems += box->count();
    if (kind.container) CountChildren(widget, counts);
  }
}

}  // namespace

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  CreateForms();
  Form1->show();
  // Lets the start-up timer (10 ms) finish the window and the pages not seen
  // at start be built: the floor has every control the window ends up with.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 50 || (!Form1->LatePagesBuilt() && clock.elapsed() < 5000))
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  if (!Form1->LatePagesBuilt()) return 1;

  Counts counts;
  CountChildren(Form1, counts);
  QTextStream out(stdout);
  int total = 0;
  for (const controlkinds::Kind& kind : controlkinds::kKinds) {
    const int n = counts.byKind.value(QString::fromLatin1(kind.name));
    total += n;
    if (n > 0) out << kind.name << '=' << n << ' ';
  }
  const int boxes = counts.byKind.value(QStringLiteral("QComboBox"));
  out << "items=" << (boxes > 0 ? (counts.comboItems + boxes / 2) / boxes : 0) << ' ';
  out << "size=" << Form1->width() << 'x' << Form1->height() << '\n';
  out.flush();

  QTextStream err(stderr);
  for (auto it = counts.byClass.cbegin(); it != counts.byClass.cend(); ++it)
    err << it.key() << ": " << it.value() << '\n';
  err << "controls: " << total << ", list box items: " << counts.comboItems << '\n';
  err.flush();
  DestroyForms();  // without closing: no settings file is written
  return 0;
}
