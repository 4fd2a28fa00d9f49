// The calculation sheet of the page shown: its content, the clipboard, the
// keys and menus, and the PDF as a reader of the file sees it.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include "CalcPageFixture.h"
#include "form1/CalculatorTexts.h"
#include "pages/CalcPage.h"
#include "sheet/SheetContent.h"
#include "sheet/SheetPainter.h"

namespace {

namespace calc = fenwold::calc;
namespace sheet = fenwold::sheet;

// The text a PDF reader extracts from the file.
QString PdfText(const QString& path)
{
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  EXPECT_FALSE(tool.isEmpty()) << "pdftotext (poppler-utils) is needed";
  QProcess process;
  process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
  EXPECT_TRUE(process.waitForFinished(20000));
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of a PDF's first page with their boxes in points, as a PDF reader
// places them, and the page's size.
struct PdfWord {
  QString text;
  QRectF box;
};
struct PdfPage {
  QSizeF size;
  std::vector<PdfWord> words;
};
PdfPage PdfWords(const QString& path)
{
  QProcess process;
  process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                 QStringLiteral("1"), path, QStringLiteral("-")});
  EXPECT_TRUE(process.waitForFinished(20000));
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  PdfPage page;
  const QRegularExpression pageSize(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
  if (const auto match = pageSize.match(html); match.hasMatch())
    page.size = QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
  const QRegularExpression word(
      QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    page.words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return page;
}

// The number of pages a PDF has, from its text's page breaks.
int PdfPages(const QString& path)
{
  return int(PdfText(path).count(QChar(u'\f')));
}

class Sheet : public CalcPageTest {
 protected:
  void SetUp() override
  {
    CalcPageTest::SetUp();
    ASSERT_TRUE(m_out.isValid());
  }

  // Switches the window to a language as the options page's OK does.
  static void useLanguage(int language)
  {
    Form1->FSprache = language;
    Form1->ApplyLanguage();
  }

  // The evacuation-time example: 100 l/min, 10 l, -0,6 bar give 6,9983 s.
  static void typeEvakExample()
  {
    pickEntry(Form1->CB_EvakInputVol, QStringLiteral("l"));
    typeAll({{Form1->Ed_EvakInputVerm, "100"}, {Form1->Ed_EvakInputVol, "10"}});
  }

  static QString plainText() { return QString::fromStdString(sheet::PlainText(*sheetui::ShownSheet(*Form1))); }

  QString outPath(const QString& name) const { return m_out.filePath(name); }

  // The menu that a right-click at a point of the widget opens, or nullptr.
  static QMenu* rightClick(QWidget* widget, const QPoint& position)
  {
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
    QApplication::sendEvent(widget, &event);
    QCoreApplication::processEvents();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  static QStringList actionNames(const QMenu* menu)
  {
    QStringList names;
    for (const QAction* action : menu->actions())
      if (!action->objectName().isEmpty()) names << action->objectName();
    return names;
  }

  QTemporaryDir m_out;
};

// The sheet shows the page in the language shown, every number as its field
// shows it; the decimal separator is the system's, whatever the language.
TEST_F(Sheet, EvacuationTimeSheetHoldsInputsResultAndUnitSystem)
{
  const struct {
    int language;
    QLocale locale;
    QStringList lines;
  } cases[] = {
      {1,
       QLocale(QLocale::German, QLocale::Germany),
       {"Evakuierungszeit (für Pumpen)", "EINGABEBEREICH", "Saugvermögen Vakuumerzeuger:\t100\tl/min",
        "Zu evakuierendes Volumen:\t10\tl", "Zu erreichendes Vakuum (relativ):\t-0,6\tbar", "ERGEBNISBEREICH",
        "Evakuierungszeit:\t6,9983\tSek.", "Einheitensystem:\tmetrisch\t",
        "Die Ergebnisse, die Sie mit dem Fenwold Calculator berechnen, können Lücken, Unstimmigkeiten oder gar Fehler "
        "enthalten. Die Verwendung erfolgt auf eigene Gefahr!"}},
      {2,
       QLocale(QLocale::English, QLocale::UnitedKingdom),
       {"Evacuation time (for pumps)", "INPUT PANEL", "Suction capacity Vacuum-pump:\t100\tl/min",
        "Volume to evacuate:\t10\tl", "Desired vacuum pressure (relative):\t-0,6\tbar", "RESULTS PANEL",
        "Evacuation time:\t6.9983\tsec.", "System of units:\tmetric\t"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    QLocale::setDefault(c.locale);
    restart();
    QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
    useLanguage(c.language);
    typeEvakExample();
    const QStringList lines = plainText().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.value(0).startsWith(QStringLiteral("Fenwold Calculator 3.1\t"))) << lines.value(0).toStdString();
    for (const QString& line : c.lines)
      EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << plainText().toStdString();
  }
}

// An input the page marks orange is marked on the sheet; a cup size names its
// choice; the load-case drawings go with their results under their captions.
TEST_F(Sheet, MarksInvalidInputsAndKeepsHeadingsAndDrawingsWithTheirResults)
{
  // An invalid input gives what it allows beside the mark: on the page, in
  // the copy and in the PDF.
  typeInto(Form1->Ed_EvakInputVol, QStringLiteral("0"));
  EXPECT_TRUE(plainText().contains(QStringLiteral("Saugvermögen Vakuumerzeuger:\t0\tl/min\tungültig (Werte > 0)\n")))
      << plainText().toStdString();
  const QString pdf = m_out.filePath(QStringLiteral("invalid.pdf"));
  ASSERT_TRUE(Form1->SaveSheetPdf(pdf));
  EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("ungültig (Werte > 0)"))) << PdfText(pdf).toStdString();
  EXPECT_TRUE(plainText().contains(QStringLiteral("Zu erreichendes Vakuum (relativ):\t-0,6\tbar\n")));

  pickEntry(Form1->CB_BerArten, QStringLiteral("Saugkraft"));
  auto shown = *sheetui::ShownSheet(*Form1);
  EXPECT_EQ(shown.title, "Saugkraft");
  EXPECT_EQ(shown.sections[0].rows[0].label, "Saugergröße: Ø");
  EXPECT_EQ(shown.sections[1].rows[0].label, "Die Saugkraft beträgt:");
  EXPECT_EQ(shown.sections[1].rows[1].picture, "force_horizontal");
  EXPECT_EQ(shown.sections[1].rows[2].picture, "force_vertical");

  pickEntry(Form1->CB_BerArten, QStringLiteral("Theoretische Haltekraft"));
  typeInto(Form1->Ed_HaltInputMasse, QStringLiteral("10"));
  shown = *sheetui::ShownSheet(*Form1);
  const struct {
    sheet::RowKind kind;
    const char* label;
    const char* text;
    const char* picture;
  } results[] = {
      {sheet::RowKind::Heading, "Lastfall I: (Horizontal)", "", ""},
      {sheet::RowKind::Result, "Haltekraft:", "216,2", "load_case1"},
      {sheet::RowKind::Heading, "Lastfall II: (Horizontal - Vertikal)", "", ""},
      {sheet::RowKind::Result, "Haltekraft:", "236,2", "load_case2"},
      {sheet::RowKind::Heading, "Lastfall III: (Vertikal - Vertikal)", "", ""},
      {sheet::RowKind::Result, "Haltekraft:", "432,4", "load_case3"},
  };
  const auto& rows = shown.sections[1].rows;
  ASSERT_EQ(rows.size(), std::size(results));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].kind, results[i].kind);
    EXPECT_EQ(rows[i].label, results[i].label);
    EXPECT_EQ(rows[i].text, results[i].text);
    EXPECT_EQ(rows[i].picture, results[i].picture);
    EXPECT_EQ(rows[i].unit, rows[i].kind == sheet::RowKind::Result ? "N" : "");
  }
  // The copied HTML carries the three drawings as pictures of its own.
  Form1->CopySheet();
  EXPECT_EQ(QApplication::clipboard()->mimeData()->html().count(QStringLiteral("<img src=\"data:image/png;base64,")),
            3);
}

TEST_F(Sheet, ConverterSheetNamesCategoryUnitsValuesAndThePressureOfStandardLitres)
{
  QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
  pickEntry(Form1->CB_Einheiten, QStringLiteral("Volumen"));
  pickEntry(Form1->CB_Start, QStringLiteral("Normliter [Nl]"));
  pickEntry(Form1->CB_Ziel, QStringLiteral("Liter [l]"));
  typeInto(Form1->Ed_EinhDruck, QStringLiteral("4"));
  typeInto(Form1->Ed_Startwert, QStringLiteral("10"));
  ASSERT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("5"));
  const QString text = plainText();
  for (const char* line :
       {"Einheitenrechner\n", "EINHEIT:\tVolumen\t\n", "Startgröße\tNormliter [Nl]\t\n", "Startwert\t10\tNl\n",
        "Zielgröße\tLiter [l]\t\n", "Zielwert\t5\tl\n", "Druck P(abs.)\t4\tbar\n"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();

  pickEntry(Form1->CB_Ziel, QStringLiteral("Milliliter [ml]"));
  pickEntry(Form1->CB_Start, QStringLiteral("Liter [l]"));
  EXPECT_FALSE(plainText().contains(QStringLiteral("Druck P(abs.)")));
}

// Ctrl+Shift+C copies the sheet from anywhere in the window, a field with the
// focus included; Ctrl+C in a field still copies the field's selection.
TEST_F(Sheet, KeysCopyTheSheetWhileCtrlCInAFieldCopiesItsSelection)
{
  typeEvakExample();
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->clear();

  Form1->Ed_EvakInputVerm->setFocus();
  Form1->Ed_EvakInputVerm->selectAll();
  QTest::keyClick(Form1->Ed_EvakInputVerm, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), QStringLiteral("100"));
  EXPECT_FALSE(clipboard->mimeData()->hasHtml());

  QTest::keyClick(Form1->Ed_EvakInputVerm, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QMimeData* data = clipboard->mimeData();
  EXPECT_EQ(data->text(), plainText());
  EXPECT_TRUE(data->text().contains(QStringLiteral("Evakuierungszeit:\t6,9983\tSek.\n")));
  const QString html = data->html();
  for (const char* part : {"<h2>Evakuierungszeit (für Pumpen)</h2>", "<td>Zu evakuierendes Volumen:</td>",
                           "<td>l/min</td>", ">6,9983</td><td>Sek.</td>"})
    EXPECT_TRUE(html.contains(QString::fromUtf8(part))) << part << "\n" << html.toStdString();
  // The field kept its text and the page its result.
  EXPECT_EQ(Form1->Ed_EvakInputVerm->text(), QStringLiteral("100"));

  // The copy needs no key: the window's operation copies too.
  clipboard->clear();
  Form1->CopySheet();
  EXPECT_EQ(clipboard->text(), plainText());
}

// The free area of a page and every result field offer the three actions
// with their keys; a field's menu keeps its own entries. The header's right
// click still opens the options page, where there is no sheet.
TEST_F(Sheet, RightClickMenusOfferTheActionsAndTheHeaderStillOpensTheOptions)
{
  const QStringList sheetActions{"Act_CopySheet", "Act_PrintSheet", "Act_SaveSheetPdf"};
  const struct {
    QWidget* widget;
    QPoint position;
    bool fieldMenu;
  } places[] = {
      {Form1->CalcPageOf(calc::PageId::Evak).InputBox(), {340, 110}, false},
      {Form1->Ed_EvakResult, {5, 5}, true},
      {Form1->Ed_HaltRes3, {5, 5}, true},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.widget->objectName().toStdString());
    if (!place.widget->isVisible())
      pickEntry(Form1->CB_BerArten, calctext::CalcTypeName(int(calc::PageId::Halt), Form1->FSprache));
    QMenu* menu = rightClick(place.widget, place.position);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(actionNames(menu), sheetActions);
    // A field's own menu comes first (copy, select all ...).
    EXPECT_EQ(menu->actions().size() > 3, place.fieldMenu);
    menu->close();
  }
  const auto* save = Form1->findChild<QAction*>(QStringLiteral("Act_SaveSheetPdf"));
  EXPECT_EQ(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  EXPECT_EQ(Form1->findChild<QAction*>(QStringLiteral("Act_PrintSheet"))->shortcut(), QKeySequence::Print);
  EXPECT_EQ(Form1->findChild<QAction*>(QStringLiteral("Act_CopySheet"))->text(),
            QStringLiteral("Berechnungsblatt kopieren"));
  useLanguage(5);
  EXPECT_EQ(save->text(), QStringLiteral("Enregistrer la fiche de calcul en PDF…"));

  QTest::mouseClick(Form1->Lab_Optionen, Qt::RightButton);
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Options);
  EXPECT_FALSE(save->isEnabled());
  EXPECT_FALSE(Form1->SaveSheetPdf(outPath(QStringLiteral("options.pdf"))));
  EXPECT_FALSE(QFile::exists(outPath(QStringLiteral("options.pdf"))));
}

// Ctrl+P opens the print dialog from a field as well; cancelling prints nothing.
TEST_F(Sheet, PrintKeyOpensThePrintDialog)
{
  QString title;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    dialog->reject();
  });
  QTest::keyClick(Form1->Ed_EvakInputVerm, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(title, QStringLiteral("Berechnungsblatt drucken"));
  EXPECT_EQ(Form1->Ed_EvakInputVerm->text(), QStringLiteral("0"));
}

// The PDF a reader opens holds the same figures, as text, on one page; so
// does the printed page.
TEST_F(Sheet, PdfAndPrintedPageHoldTheFiguresAsText)
{
  typeEvakExample();
  const QString path = outPath(QStringLiteral("evak.pdf"));
  ASSERT_TRUE(Form1->SaveSheetPdf(path));
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(outPath(QStringLiteral("printed.pdf")));
  printer.setPageSize(QPageSize(QPageSize::Letter));
  ASSERT_TRUE(sheetui::PaintSheet(printer, *sheetui::ShownSheet(*Form1)));

  for (const QString& file : {path, printer.outputFileName()}) {
    SCOPED_TRACE(file.toStdString());
    const QString text = PdfText(file);
    EXPECT_EQ(PdfPages(file), 1);
    for (const char* part :
         {"Fenwold Calculator 3.1", "Evakuierungszeit (für Pumpen)", "Saugvermögen Vakuumerzeuger:", "100", "l/min",
          "Zu evakuierendes Volumen:", "Zu erreichendes Vakuum (relativ):", "-0,6", "bar",
          "Evakuierungszeit:", "6,9983", "Sek.", "Einheitensystem:", "metrisch", "eigene Gefahr!"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  }
}

// Ctrl+P, printed to a PDF file on A4 paper, gives the page the saved sheet
// gives: every word at the same place, the text 18 mm from the left edge and
// no closer than 14 mm to the bottom, not at the printer's own margins of a
// few millimetres.
TEST_F(Sheet, PrintedPageHasTheLayoutAndMarginsOfTheSavedSheet)
{
  typeEvakExample();
  const QString saved = outPath(QStringLiteral("saved.pdf"));
  ASSERT_TRUE(Form1->SaveSheetPdf(saved));
  const QString printed = outPath(QStringLiteral("printed.pdf"));
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->printer()->setPageSize(QPageSize(QPageSize::A4));
    if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(printed);
    dialog->printer()->setOutputFileName(printed);
    dialog->accept();
  });
  QTest::keyClick(Form1->Ed_EvakInputVerm, Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(QFile::exists(printed));

  constexpr double kPointsPerMm = 72 / 25.4;
  const PdfPage savedPage = PdfWords(saved);
  const PdfPage printedPage = PdfWords(printed);
  ASSERT_FALSE(savedPage.words.empty());
  EXPECT_EQ(printedPage.size, savedPage.size);
  ASSERT_EQ(printedPage.words.size(), savedPage.words.size());
  // Each word of the saved sheet stands on the printed page within a point
  // of its place (the two resolutions round a little differently).
  for (const PdfWord& word : savedPage.words) {
    const bool found = std::any_of(printedPage.words.begin(), printedPage.words.end(), [&word](const PdfWord& other) {
      return other.text == word.text && std::abs(other.box.left() - word.box.left()) <= 1.5 &&
             std::abs(other.box.top() - word.box.top()) <= 1.5;
    });
    EXPECT_TRUE(found) << word.text.toStdString() << " at " << word.box.left() << "," << word.box.top();
  }
  double left = printedPage.size.width();
  double bottom = 0;
  for (const PdfWord& word : printedPage.words) {
    left = std::min(left, word.box.left());
    bottom = std::max(bottom, word.box.bottom());
  }
  EXPECT_NEAR(left, 18 * kPointsPerMm, 1.5);
  EXPECT_LE(bottom, printedPage.size.height() - 14 * kPointsPerMm + 1);
}

// The hose distribution's sheet says which way the hoses are sized: its
// inputs stand under the direction chosen, and only that one.
TEST_F(Sheet, HoseDistributionSheetNamesTheDirection)
{
  pickEntry(Form1->CB_BerArten, QStringLiteral("Schlauchverteilung"));
  const struct {
    QRadioButton* button;
    const char* chosen;
    const char* other;
  } directions[] = {
      {Form1->RB_SchlVertNebenHaupt, "Von Neben- zu Hauptschlauch", "Von Haupt- zu Nebenschlauch"},
      {Form1->RB_SchlVertHauptNeben, "Von Haupt- zu Nebenschlauch", "Von Neben- zu Hauptschlauch"},
  };
  for (const auto& direction : directions) {
    SCOPED_TRACE(direction.chosen);
    QTest::mouseClick(direction.button, Qt::LeftButton, {}, QPoint(8, direction.button->height() / 2));
    ASSERT_TRUE(direction.button->isChecked());
    const QString text = plainText();
    EXPECT_TRUE(text.contains(QStringLiteral("EINGABEBEREICH\n%1\n").arg(QString::fromUtf8(direction.chosen))))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromUtf8(direction.other))) << text.toStdString();
  }
}

// A write that cannot succeed fails cleanly and leaves no file behind, not
// even a temporary one.
TEST_F(Sheet, FailedWriteLeavesNothingBehind)
{
  QDir(m_out.path()).mkdir(QStringLiteral("taken.pdf"));
  for (const QString& path : {outPath(QStringLiteral("missing/evak.pdf")), outPath(QStringLiteral("taken.pdf"))}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_FALSE(Form1->SaveSheetPdf(path));
  }
  EXPECT_EQ(QDir(m_out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("taken.pdf")});
}

// Ctrl+Shift+S offers the calculation's name and the date; a name in a missing
// folder is refused in a message box in the language shown.
TEST_F(Sheet, SaveKeyAsksForANameAndTellsAFailedWrite)
{
  typeEvakExample();
  const QString target = outPath(QStringLiteral("missing/evak.pdf"));
  QString offered;
  QString told;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      told = box->text();
      box->accept();
    });
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(target);
    static_cast<QDialog*>(dialog)->accept();
  });
  QTest::keyClick(Form1->Ed_EvakInputVol, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(offered, QStringLiteral("Evakuierungszeit (für Pumpen) %1.pdf")
                         .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
  EXPECT_EQ(told, QStringLiteral("Die PDF-Datei konnte nicht geschrieben werden:"));
  EXPECT_TRUE(QDir(m_out.path()).isEmpty());
}

// Every calculation page and the converter write a one-page PDF that holds
// the page's captions. With FENWOLD_SHOTS set the PDFs are kept there.
TEST_F(Sheet, EveryPageWritesItsSheet)
{
  typeEvakExample();
  const QString shots = qEnvironmentVariable("FENWOLD_SHOTS");
  const QDir folder(shots.isEmpty() ? m_out.path() : shots);
  for (const calc::PageDescription& description : calc::kPages) {
    const QString title = calctext::CalcTypeName(int(description.id), 1);
    SCOPED_TRACE(title.toStdString());
    pickEntry(Form1->CB_BerArten, title);
    const QString path = folder.filePath(QString::fromUtf8(description.name) + QStringLiteral(".pdf"));
    ASSERT_TRUE(Form1->SaveSheetPdf(path));
    const QString text = PdfText(path);
    EXPECT_EQ(PdfPages(path), 1);
    EXPECT_TRUE(text.contains(title)) << text.toStdString();
    const pages::CalcPage& page = Form1->CalcPageOf(description.id);
    for (std::size_t i = 0; i < description.inputs.size(); ++i)
      EXPECT_TRUE(text.contains(page.Input(i).label->text())) << page.Input(i).label->text().toStdString();
    for (std::size_t i = 0; i < description.results.size(); ++i)
      EXPECT_TRUE(text.contains(page.Result(i).field->text())) << page.Result(i).field->text().toStdString();
  }
  QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
  const QString path = folder.filePath(QStringLiteral("unit-converter.pdf"));
  ASSERT_TRUE(Form1->SaveSheetPdf(path));
  EXPECT_TRUE(PdfText(path).contains(QStringLiteral("Einheitenrechner")));
}

}  // namespace
