// The floor of the process benchmark: a plain window with the calculator's
// count of controls of each kind, created and shown at once, in the
// program's font. Arguments as fenwold_count_controls prints them:
//   fenwold_floor QLabel=120 QLineEdit=60 ... items=5 size=596x600
// ("items" is the number of entries of each list box).
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QStringList>
#include <cstdio>

#include "ControlKinds.h"

int main(int argc, char* argv[])
{
  QApplication app(argc, argv);
  QWidget window;
  QFont font;
  font.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito")});
  font.setPixelSize(15);
  window.setFont(font);

  int items = 0;
  QSize size(600, 400);
  QList<QPair<const controlkinds::Kind*, int>> wanted;
  for (const QString& argument : app.arguments().mid(1)) {
    const QString name = argument.section(QLatin1Char('='), 0, 0);
    const QString value = argument.section(QLatin1Char('='), 1);
    bool known = false;
    if (name == QLatin1String("items")) {
      items = value.toInt(&known);
    } else if (name == QLatin1String("size")) {
      size = QSize(value.section(QLatin1Char('x'), 0, 0).toInt(&known), value.section(QLatin1Char('x'), 1).toInt());
    } else {
      for (const controlkinds::Kind& kind : controlkinds::kKinds)
        if (name == QLatin1String(kind.name)) wanted.append({&kind, value.toInt(&known)});
    }
    if (!known) {
      std::fprintf(stderr, "fenwold_floor: unknown argument %s\n", qPrintable(argument));
      return 2;
    }
  }

  QStringList entries;
  for (int i = 0; i < items; ++i) entries << QStringLiteral("Unit %1").arg(i);
  // Controls in a grid of cells, column by column; those beyond the window
  // are made and shown all the same.
  const int cellWidth = 120, cellHeight = 26, rows = qMax(1, size.height() / cellHeight);
  int index = 0;
  for (const auto& [kind, count] : wanted) {
    for (int i = 0; i < count; ++i, ++index) {
      QWidget* control = kind->make(&window, index);
      if (auto* box = qobject_cast<QComboBox*>(control)) box->addItems(entries);
      control->setGeometry((index / rows) * cellWidth, (index % rows) * cellHeight, cellWidth - 4, cellHeight - 4);
    }
  }
  window.setWindowTitle(QStringLiteral("Floor"));
  window.resize(size);
  window.show();
  return app.exec();
}
