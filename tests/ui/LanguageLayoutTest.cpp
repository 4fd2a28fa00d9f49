// Every view of the main window in every language, after a real language
// change: each caption, button and list entry readable in full, nothing
// leaving its box, no two controls of a box on top of each other. With
// FENWOLD_SHOTS set to a folder, a picture of each view is saved there.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>

#include "Controls.h"
#include "FormFixture.h"

namespace {

using LanguageLayout = FormTest;

std::string NameOf(const QWidget* widget)
{
  return widget->objectName().toStdString();
}

// The text of one control fits its control.
void ExpectReadable(QWidget* widget)
{
  const std::string name = NameOf(widget);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->text().isEmpty() || Qt::mightBeRichText(label->text())) return;
    if (label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name << ": " << label->text().toStdString();
    } else {
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
          << name << ": " << label->text().toStdString();
    }
  } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
    for (int k = 0; k < box->count(); ++k)
      EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(k)) + 26, box->width())
          << name << ": " << box->itemText(k).toStdString();
  } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
    EXPECT_LE(push->fontMetrics().horizontalAdvance(push->text()) + 8, push->width())
        << name << ": " << push->text().toStdString();
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    EXPECT_LE(button->sizeHint().width(), button->width()) << name << ": " << button->text().toStdString();
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    const auto* captioned = qobject_cast<TGroupBox*>(group);
    const QFont captionFont = captioned ? captioned->captionFont() : group->font();
    EXPECT_LE(QFontMetrics(captionFont).horizontalAdvance(group->title()) + 16, group->width())
        << name << ": " << group->title().toStdString();
  }
}

QList<QWidget*> VisibleChildren(const QWidget* container)
{
  QList<QWidget*> children;
  for (QObject* object : container->children())
    if (auto* widget = qobject_cast<QWidget*>(object); widget && !widget->isHidden()) children << widget;
  return children;
}

// The converter's width grips sit on the right edge of their value fields.
bool IsGripPair(const QWidget* a, const QWidget* b)
{
  return a->objectName().startsWith(QLatin1String("Img_Resize")) ||
         b->objectName().startsWith(QLatin1String("Img_Resize"));
}

// A page or group box: its controls readable, inside it, apart from each other.
void ExpectTidy(QWidget* container)
{
  const QList<QWidget*> children = VisibleChildren(container);
  for (int i = 0; i < children.size(); ++i) {
    QWidget* a = children[i];
    ExpectReadable(a);
    EXPECT_TRUE(container->rect().contains(a->geometry())) << NameOf(a) << " leaves " << NameOf(container);
    for (int j = i + 1; j < children.size(); ++j) {
      if (IsGripPair(a, children[j])) continue;
      EXPECT_FALSE(a->geometry().intersects(children[j]->geometry()))
          << NameOf(a) << " overlaps " << NameOf(children[j]);
    }
    if (qobject_cast<QGroupBox*>(a) || a->metaObject() == &QWidget::staticMetaObject) ExpectTidy(a);
  }
}

// The header lies over its background band: its texts are checked, not its overlaps.
void ExpectHeaderReadable()
{
  for (QWidget* widget : VisibleChildren(Form1))
    if (widget != Form1->PageControl1) ExpectReadable(widget);
}

void CheckView(const QString& view, int language)
{
  SCOPED_TRACE(view.toStdString());
  QCoreApplication::processEvents();
  ExpectHeaderReadable();
  ExpectTidy(Form1->PageControl1->currentWidget());
  SaveShot(Form1, QStringLiteral("%1_%2").arg(language).arg(view));
}

TEST_F(LanguageLayout, EveryViewIsReadableInEveryLanguage)
{
  start();
  for (int language = 1; language <= 6; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    Form1->FSprache = language;
    Form1->ApplyLanguage();

    QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
    CheckView(QStringLiteral("converter"), language);

    QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
    for (int page = 0; page < Form1->PageControl2->count(); ++page) {
      Form1->PageControl2->setCurrentIndex(page);
      CheckView(Form1->PageControl2->currentWidget()->objectName(), language);
    }

    QTest::mouseClick(Form1->Lab_Info, Qt::LeftButton);
    CheckView(QStringLiteral("info"), language);
    QTest::mousePress(Form1->Lab_DisclaimTxt, Qt::LeftButton);

    // The options page with every flag lit: the highlighted twins cover their
    // flags exactly, so they are left out of the overlap check.
    QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
    for (TLabel* highlighted : Form1->FlagImagesFull) highlighted->hide();
    CheckView(QStringLiteral("options"), language);
    QTest::mouseClick(Form1->Btn_Abbruch, Qt::LeftButton);
  }
}

}  // namespace
