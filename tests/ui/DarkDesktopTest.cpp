// The windows under a dark desktop theme: the desktop's palette, set before
// the windows are made, reaches none of their colours.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "Controls.h"
#include "FlaechenBerUnit.h"
#include "FormFixture.h"
#include "ReibwertUnit.h"

namespace {

// A dark palette as the desktop themes of KDE, GNOME and Windows give it.
QPalette DarkPalette()
{
  // The one-colour constructor derives the remaining roles from this grey; the lines below
  // override the ones the tests depend on.
  QPalette dark(QColor(53, 53, 53));  // buttons and window
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
                          QPalette::BrightText, QPalette::PlaceholderText})
    dark.setColor(role, QColor(240, 240, 240));
  dark.setColor(QPalette::Base, QColor(35, 35, 35));
  dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
  dark.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  // Setting a role without a group writes the active, inactive and disabled colour alike. The
  // disabled greys must therefore come after the loop above, or 240 would replace 127 again.
  dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
  dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
  dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
  return dark;
}

// Relative luminance as the WCAG defines it: each sRGB channel is made linear, then weighted by
// how bright the eye sees it. The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(const QColor& color)
{
  const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// The WCAG contrast ratio. The order of the arguments does not matter; equal colours give 1, and
// black on white gives (1 + 0.05) / (0 + 0.05) = 21.
double Contrast(const QColor& a, const QColor& b)
{
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget's text stands on: its own background where it paints
// one, else that of the nearest parent that does.
QColor BackgroundOf(const QWidget* widget, QPalette::ColorGroup group)
{
  // A window ends the walk even without autoFillBackground, because it paints its own background;
  // a child without the flag lets its parent show through.
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w->autoFillBackground() || w->isWindow()) return w->palette().color(group, w->backgroundRole());
  return {};
}

struct Pair {
  QColor text;
  QColor background;
};

// Text and background colour of a control as the style paints it.
std::optional<Pair> ColoursOf(const QWidget* widget)
{
  // Disabled is tested first because a disabled control keeps its disabled colours even in the
  // active window.
  const QPalette::ColorGroup group = !widget->isEnabled()       ? QPalette::Disabled
                                     : widget->isActiveWindow() ? QPalette::Active
                                                                : QPalette::Inactive;
  const QPalette& p = widget->palette();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    if (label->text().trimmed().isEmpty()) return std::nullopt;  // a picture
    return Pair{p.color(group, widget->foregroundRole()), BackgroundOf(widget, group)};
  }
  if (qobject_cast<const QPushButton*>(widget))
    return Pair{p.color(group, QPalette::ButtonText), p.color(group, QPalette::Button)};
  if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget)) {
    if (static_cast<const QAbstractButton*>(widget)->text().isEmpty()) return std::nullopt;
    return Pair{p.color(group, QPalette::WindowText), BackgroundOf(widget, group)};
  }
  // A group box's title stands on whatever lies behind the box, so its background is looked up
  // like a label's.
  if (qobject_cast<const QGroupBox*>(widget))
    return Pair{p.color(group, QPalette::WindowText), BackgroundOf(widget, group)};
  if (qobject_cast<const QLineEdit*>(widget))
    return Pair{p.color(group, QPalette::Text), p.color(group, QPalette::Base)};
  if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
    // An editable box is painted like an input field, any other like a button, so the two take
    // their colours from different roles.
    if (box->isEditable()) return Pair{p.color(group, QPalette::Text), p.color(group, QPalette::Base)};
    return Pair{p.color(group, QPalette::ButtonText), p.color(group, QPalette::Button)};
  }
  // Containers and other widgets without text of their own are left out of the check.
  return std::nullopt;
}

// The grey of the header links is the one pair fixed below the usual ratio.
bool IsFixedPair(const Pair& pair)
{
  // This grey on white gives about 3.45, under the 4.5 the test asks for. Both colours must match
  // exactly, so the same grey on another background is still checked.
  return pair.text == QColor(138, 138, 138) && pair.background == QColor(255, 255, 255);
}

// Runs the windows under a chosen desktop palette. The palettes and the font belong to the whole
// application, so they are saved and put back around each test; otherwise a dark palette would
// leak into the tests that follow in the same process.
class DarkDesktop : public FormTest {
 protected:
  void SetUp() override
  {
    FormTest::SetUp();
    m_desktop = QApplication::palette();
    m_tooltips = QToolTip::palette();
  }

  void TearDown() override
  {
    // The windows go first, so that none is left to react when the application's palettes and font
    // change back.
    FormTest::TearDown();
    QApplication::setPalette(m_desktop);
    QToolTip::setPalette(m_tooltips);
    QApplication::setFont(m_font);
  }

  // Starts the windows under the palette and shows every view in turn: the
  // converter, the nine calculations, an opened list, the options and info
  // pages, the area window and the friction window.
  void forEachView(const QPalette& desktop, const std::function<void(const QString&, QWidget*)>& look)
  {
    // Without the file each pass starts from the default settings, so nothing kept from an earlier
    // pass can change what the views show.
    QFile::remove(settingsPath());
    // Must come before start(), which makes the windows: the tests are about a palette that is
    // already there at that moment.
    QApplication::setPalette(desktop);
    start();
    look(QStringLiteral("converter"), Form1);
    QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
    for (int i = 0; i < Form1->CB_BerArten->count(); ++i) {
      clickEntry(Form1->CB_BerArten, Form1->CB_BerArten->itemText(i));
      look(QStringLiteral("calculation %1").arg(i + 1), Form1);
    }
    Form1->CB_BerArten->showPopup();
    // The opened list lives in a window of its own, so a look at Form1 would not include it.
    look(QStringLiteral("list of calculations"), Form1->CB_BerArten->view()->window());
    Form1->CB_BerArten->hidePopup();
    QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
    look(QStringLiteral("options"), Form1);
    QTest::mouseClick(Form1->Lab_Info, Qt::LeftButton);
    look(QStringLiteral("info"), Form1);
    QTest::mousePress(Form1->Lab_DisclaimTxt, Qt::LeftButton);
    clickEntry(Form1->CB_BerArten, QStringLiteral("Saugkraft"));
    QTest::mouseClick(Form1->Btn_FlaecheBer, Qt::LeftButton);
    look(QStringLiteral("area window"), Form2);
    // Form1 is looked at again because a newly opened window can make it inactive, and ColoursOf
    // then reads another colour group.
    look(QStringLiteral("calculation with the area window open"), Form1);
    QTest::mouseClick(Form1->Img_ReibInfoKraft, Qt::LeftButton, {}, QPoint(4, 4));
    look(QStringLiteral("friction window"), Form3);
  }

  QPalette m_desktop;
  QPalette m_tooltips;
  // Read when the fixture is constructed, before SetUp and before any window of the test is made.
  QFont m_font = QApplication::font();
  QString m_missing = QDir::temp().filePath(QStringLiteral("no-such-folder-29/sheet.pdf"));
};

// The dark palette alone would pass: its 240 text on its 53 grey has a contrast of about 10.8.
// What fails is a mixture, such as that text on a white background, at about 1.14.
TEST_F(DarkDesktop, EveryTextStaysLegible)
{
  forEachView(DarkPalette(), [](const QString& view, QWidget* window) {
    SCOPED_TRACE(view.toStdString());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
      if (!widget->isVisible()) continue;
      const std::optional<Pair> pair = ColoursOf(widget);
      if (!pair || IsFixedPair(*pair)) continue;
      EXPECT_GE(Contrast(pair->text, pair->background), 4.5)
          << widget->objectName().toStdString() << ": " << pair->text.name().toStdString() << " on "
          << pair->background.name().toStdString();
    }
  });
  // A hint is no child of the windows and has its own palette, so the loop above cannot cover it.
  EXPECT_GE(
      Contrast(QToolTip::palette().color(QPalette::ToolTipText), QToolTip::palette().color(QPalette::ToolTipBase)),
      4.5);
}

TEST_F(DarkDesktop, WindowsLookAsUnderALightDesktop)
{
  QList<QImage> light;
  QStringList views;
  const auto grab = [](QWidget* window) {
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();  // no blinking cursor
    return window->grab().toImage();
  };
  forEachView(m_desktop, [&](const QString& view, QWidget* window) {
    views << view;
    light << grab(window);
  });
  // start() creates a new set of windows, so the first set has to be gone before the second pass.
  Form1->close();
  DestroyForms();
  int i = 0;
  forEachView(DarkPalette(), [&](const QString& view, QWidget* window) {
    const QImage dark = grab(window);
    // The pictures are matched by position only, so the names must come in the same order in both
    // passes. value() returns an empty entry past the end, which fails the comparison.
    EXPECT_EQ(view, views.value(i));
    EXPECT_TRUE(dark == light.value(i)) << view.toStdString();
    SaveShot(window, QStringLiteral("dark-") + QString::number(i));
    const QString folder = qEnvironmentVariable("FENWOLD_SHOTS");
    // SaveShot can only grab a live window; the light one no longer exists, so its stored picture
    // is written directly.
    if (!folder.isEmpty()) light.value(i).save(QDir(folder).filePath(QStringLiteral("light-%1.png").arg(i)));
    ++i;
  });
}

// The hint, the right-click menu, the message box and the file and print
// dialogs under a dark desktop: each has the window's font and the window's
// colours, not the desktop's larger font and dark colours.
TEST_F(DarkDesktop, HintsMenusAndDialogsTakeTheWindowsLook)
{
  QFile::remove(settingsPath());
  QApplication::setPalette(DarkPalette());
  start();
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  // A modal window as it opens: what check sees of it, then it is closed.
  const auto whenModal = [](const std::function<void(QWidget*)>& check) {
    // The zero timer fires in the next event loop to run, which is the dialog's own. It must
    // therefore be queued before the call that opens the dialog. The check is copied because it
    // outlives this call.
    QTimer::singleShot(0, [check] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      check(modal);
      // A check may already have closed the dialog, as the failed write below does with accept();
      // one still open is rejected so that the call waiting on it returns.
      if (modal->isVisible()) static_cast<QDialog*>(modal)->reject();
    });
  };
  const auto expectWindowsLook = [](const QWidget* shown) {
    ASSERT_NE(shown, nullptr);
    SCOPED_TRACE(shown->metaObject()->className());
    // QFontInfo describes the font really used, so sizes given in points and in pixels can be
    // compared.
    const QFontInfo font(shown->font());
    const QFontInfo windows(Form1->font());
    EXPECT_EQ(font.family(), windows.family());
    EXPECT_EQ(font.pixelSize(), windows.pixelSize());
    for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button,
                            QPalette::ButtonText})
      EXPECT_EQ(shown->palette().color(role), Form1->palette().color(role)) << role;
  };

  QToolTip::showText(Form1->Ed_EvakInputVerm->mapToGlobal(QPoint(4, 4)), QStringLiteral("Werte > 0"),
                     Form1->Ed_EvakInputVerm);
  const QWidget* hint = nullptr;
  // QTipLabel is a private class of Qt, so the hint can only be found by its class name among the
  // top-level windows.
  for (const QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("QTipLabel") && top->isVisible()) hint = top;
  expectWindowsLook(hint);
  EXPECT_EQ(hint->palette().color(QPalette::ToolTipBase), QToolTip::palette().color(QPalette::ToolTipBase));
  EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), Form1->palette().color(QPalette::ToolTipText));
  QToolTip::hideText();

  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(4, 4), Form1->Ed_EvakResult->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(Form1->Ed_EvakResult, &rightClick);
  QCoreApplication::processEvents();
  QWidget* menu = QApplication::activePopupWidget();
  // The cast gives null for no popup or one of another kind, and the null check then reports it.
  expectWindowsLook(qobject_cast<QMenu*>(menu));
  if (menu) menu->close();

  whenModal(expectWindowsLook);
  Form1->SaveSheetPdfAs();
  whenModal(expectWindowsLook);
  Form1->PrintSheet();
  // A failed write is told in a message box.
  whenModal([&](QWidget* dialog) {
    // Queued before accept(), so that it fires once the message box has replaced the file dialog
    // as the active modal window.
    whenModal(expectWindowsLook);
    // This is the object name of the input field in Qt's own file dialog. The path lies in a
    // folder that does not exist, so the write fails.
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(m_missing);
    static_cast<QDialog*>(dialog)->accept();
  });
  Form1->SaveSheetPdfAs();
}

}  // namespace
