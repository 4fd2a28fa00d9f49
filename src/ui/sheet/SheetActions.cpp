/*
 * Reads the shown page into a fresh calculation sheet for each command and sends it to the
 * clipboard, the print module or a PDF file. No sheet is kept between commands:
 * sheetui::ShownSheet() takes what the controls hold at that moment, and an empty result ends the
 * command. The same three QActions serve the shortcuts and the context menus, so followShownPage()
 * switches both by enabling or disabling them. The constructor wires the tool pages and the
 * converter's fields; the result fields follow through connectPages(). Failed prints and saves
 * from the menu end in tell(), while save() reports to its caller.
 */
#include "sheet/SheetActions.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStackedWidget>
#include <QStandardPaths>

#include "Pictures.h"
#include "PrintModule.h"
#include "converter/ConverterPage.h"
#include "form1/CalculatorTexts.h"
#include "pages/CalcPage.h"
#include "sheet/SheetContent.h"
#include "sheet/SheetPainter.h"

namespace {

// The print dialog's module (src/print), loaded on the first print: beside the
// program (a build tree), or in the folder it is installed in. None when it is missing.
fenwold_print_dialog_function PrintDialog()
{
  // The lookup runs once and its outcome is kept, a null one too, so a module put in place later
  // is found after a restart. Leaving the loop destroys the QLibrary object but does not unload
  // the library, which keeps the returned function pointer valid.
  static const fenwold_print_dialog_function dialog = []() -> fenwold_print_dialog_function {
    const QString folder = QCoreApplication::applicationDirPath();
    const QString installed = QStringLiteral(FENWOLD_PRINT_MODULE_FROM_PROGRAM);
    // With no installed path the second entry is the program's folder again, which merely repeats
    // the first attempt.
    for (const QString& dir : {folder, installed.isEmpty() ? folder : folder + QLatin1Char('/') + installed}) {
      QLibrary module(dir + QLatin1Char('/') + QLatin1String(kPrintModuleName));
      if (auto* found = reinterpret_cast<fenwold_print_dialog_function>(module.resolve(kPrintDialogSymbol)))
        return found;
    }
    return nullptr;
  }();
  return dialog;
}

namespace sheet = fenwold::sheet;

// A drawing as a PNG inside the HTML, at twice its size on the page for
// sharp pasting.
std::string PictureDataUri(std::string_view name)
{
  const QPixmap pixmap = ui::Picture(QString::fromUtf8(name.data(), qsizetype(name.size())), QSize(44, 44), 2.0);
  if (pixmap.isNull()) return {};
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  pixmap.toImage().save(&buffer, "PNG");
  return "data:image/png;base64," + png.toBase64().toStdString();
}

}  // namespace

// The actions come first because followShownPage() and retranslate() use all three pointers. The
// window is the QObject parent and deletes this object; the host is held by reference and must
// stay alive as long.
SheetActions::SheetActions(sheetui::SheetHost& host) : QObject(&host.Window()), m_host(host)
{
  m_copy = makeAction("Act_CopySheet", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &SheetActions::copy);
  m_print = makeAction("Act_PrintSheet", QKeySequence(Qt::CTRL | Qt::Key_P), &SheetActions::print);
  m_save = makeAction("Act_SaveSheetPdf", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &SheetActions::saveAs);
  for (QWidget* page : {&m_host.ConverterTool(), &m_host.CalculatorTool()}) offerMenu(page, nullptr);
  // The converter's two value fields are each the other's result.
  for (QLineEdit* field : {m_host.Converter().Ed_Startwert, m_host.Converter().Ed_Zielwert}) offerMenu(field, field);
  connect(&m_host.Tools(), &QStackedWidget::currentChanged, this, [this] { followShownPage(); });
  followShownPage();
  retranslate();
}

QAction* SheetActions::makeAction(const char* name, const QKeySequence& keys, void (SheetActions::*slot)())
{
  auto* action = new QAction(&m_host.Window());
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setShortcutVisibleInContextMenu(true);
  connect(action, &QAction::triggered, this, slot);
  // Adding the action to the window is what makes its shortcut work while no menu is open. A
  // disabled action ignores its shortcut as well.
  m_host.Window().addAction(action);
  return action;
}

// Call this once: each call connects the fields again, and a second connection would open a second
// menu on the same right-click.
void SheetActions::connectPages()
{
  for (const pages::CalcPage* page : m_host.Pages())
    for (std::size_t i = 0; i < page->Description().results.size(); ++i)
      offerMenu(page->Result(i).field, page->Result(i).field);
}

// The field is either the owner itself or null, and the connection ends with the owner, so the
// captured pointers are not used after the widget is gone.
void SheetActions::offerMenu(QWidget* owner, QLineEdit* field)
{
  owner->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(owner, &QWidget::customContextMenuRequested, this,
          [this, owner, field](const QPoint& position) { showMenu(owner, position, field); });
}

void SheetActions::retranslate()
{
  const int language = m_host.Language();
  m_copy->setText(calctext::Text("Berechnungsblatt kopieren", language));
  m_print->setText(calctext::Text("Berechnungsblatt drucken", language) + QStringLiteral("…"));
  m_save->setText(calctext::Text("Berechnungsblatt als PDF speichern", language) + QStringLiteral("…"));
}

// Runs on each page change and once from the constructor, since currentChanged does not report the
// page already shown.
void SheetActions::followShownPage()
{
  const QWidget* shown = m_host.Tools().currentWidget();
  const bool sheetPage = shown == &m_host.ConverterTool() || shown == &m_host.CalculatorTool();
  for (QAction* action : {m_copy, m_print, m_save}) action->setEnabled(sheetPage);
}

void SheetActions::showMenu(QWidget* owner, const QPoint& position, QLineEdit* field)
{
  // A field keeps its own entries (copy, select all) above the sheet's.
  QMenu* menu = field ? field->createStandardContextMenu() : new QMenu(owner);
  menu->setObjectName(QStringLiteral("Menu_Sheet"));
  // popup() returns at once, so the menu has to outlive this method and frees itself on closing.
  // The shared actions belong to the window and survive it.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (field) menu->addSeparator();
  menu->addActions({m_copy, m_print, m_save});
  menu->popup(owner->mapToGlobal(position));
}

void SheetActions::copy()
{
  const auto shown = sheetui::ShownSheet(m_host);
  if (!shown) return;
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(sheet::PlainText(*shown)));
  data->setHtml(QString::fromStdString(sheet::Html(*shown, PictureDataUri)));
  // The clipboard takes ownership of the mime data, so it is not deleted here.
  QApplication::clipboard()->setMimeData(data);
}

void SheetActions::print()
{
  auto shown = sheetui::ShownSheet(m_host);
  if (!shown) return;
  const fenwold_print_dialog_function dialog = PrintDialog();
  // Without captures the lambda converts to the plain function pointer the module expects. The
  // sheet travels beside it as an untyped pointer to the local value, which lives until the dialog
  // call returns.
  const fenwold_paint_page paint = [](QPagedPaintDevice& printer, void* sheet) {
    return sheetui::PaintSheet(printer, *static_cast<const fenwold::sheet::Sheet*>(sheet));
  };
  // A missing module is treated like a failed print; other outcomes, whatever the dialog returned,
  // pass without a message.
  const int outcome = dialog ? dialog(&m_host.Window(), QString::fromStdString(shown->title),
                                      calctext::Text("Berechnungsblatt drucken", m_host.Language()), paint, &*shown)
                             : kPrintFailed;
  if (outcome == kPrintFailed)
    tell(calctext::Text("Das Berechnungsblatt konnte nicht gedruckt werden.", m_host.Language()), {});
}

void SheetActions::saveAs()
{
  // This reading supplies the suggested file name. The PDF's content is read again in save(),
  // after the dialog has closed.
  const auto shown = sheetui::ShownSheet(m_host);
  if (!shown) return;
  if (m_folder.isEmpty()) m_folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (m_folder.isEmpty()) m_folder = QDir::homePath();
  QFileDialog dialog(&m_host.Window(), calctext::Text("Berechnungsblatt als PDF speichern", m_host.Language()),
                     m_folder, calctext::Text("PDF-Dokumente (*.pdf)", m_host.Language()));
  dialog.setObjectName(QStringLiteral("Dlg_SaveSheetPdf"));
  // The desktop's own dialog would bring the desktop's theme.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(sheetui::DefaultFileName(*shown, QDateTime::currentDateTime()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().constFirst();
  // Remembered before writing, so the next dialog opens in this folder even if the write fails.
  m_folder = QFileInfo(path).absolutePath();
  saveOrTell(path);
}

bool SheetActions::save(const QString& path, QString* error)
{
  const auto shown = sheetui::ShownSheet(m_host);
  // With no sheet to write, the error text is left as the caller passed it.
  if (!shown) return false;
  return sheetui::WritePdf(*shown, path, error);
}

bool SheetActions::saveOrTell(const QString& path)
{
  QString error;
  if (save(path, &error)) return true;
  tell(calctext::Text("Die PDF-Datei konnte nicht geschrieben werden:", m_host.Language()),
       QDir::toNativeSeparators(path) + QStringLiteral("\n\n") + error);
  return false;
}

void SheetActions::tell(const QString& what, const QString& detail)
{
  QMessageBox box(QMessageBox::Warning, sheetui::ProgramName(), what, QMessageBox::Ok, &m_host.Window());
  box.setObjectName(QStringLiteral("Msg_SheetFailed"));
  box.setInformativeText(detail);
  box.exec();
}
