// What a screen reader hears, read through Qt's accessibility interfaces,
// which AT-SPI on Linux and UI Automation on Windows read in turn.
#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <map>
#include <vector>

#include "CalcPageFixture.h"
#include "FlaechenBerUnit.h"
#include "ReibwertUnit.h"
#include "pages/CalcPage.h"

namespace {

QAccessibleInterface* Interface(QWidget* widget)
{
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(iface, nullptr) << widget->objectName().toStdString();
  return iface;
}

QString Name(QWidget* widget)
{
  return Interface(widget)->text(QAccessible::Name);
}

QString Description(QWidget* widget)
{
  return Interface(widget)->text(QAccessible::Description);
}

bool Clickable(const QWidget* widget)
{
  return qobject_cast<const TLabel*>(widget) && (widget->focusPolicy() & Qt::TabFocus);
}

// The objects a user works or reads on a page: fields, list boxes, buttons,
// clickable labels and pictures, and the group boxes that hold them.
std::vector<QWidget*> Interactive(QWidget* root, bool recursive = true)
{
  const auto options = recursive ? Qt::FindChildrenRecursively : Qt::FindDirectChildrenOnly;
  std::vector<QWidget*> found;
  for (QWidget* widget : root->findChildren<QWidget*>(options)) {
    if (widget->isWindow()) continue;
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
        qobject_cast<QAbstractButton*>(widget) || qobject_cast<QGroupBox*>(widget) || Clickable(widget))
      found.push_back(widget);
  }
  return found;
}

class Accessibility : public CalcPageTest {
 protected:
  // Opens the options page, picks a language by its flag, and confirms.
  void switchTo(const char* code)
  {
    QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
    QTest::mousePress(find<QWidget>((std::string("Img_") + code).c_str()), Qt::LeftButton);
    QTest::mouseClick(Form1->Btn_OptionsOK, Qt::LeftButton);
  }

  // Each page with its interactive objects; the header and footer are a
  // page of their own.
  std::map<QString, std::vector<QWidget*>> pages() const
  {
    std::map<QString, std::vector<QWidget*>> found;
    found[QStringLiteral("frame")] = Interactive(Form1, false);
    for (const char* name : {"TS_Einheit", "Pan_ZwischenHead", "TS_Disclaimer", "TS_Options"})
      found[QString::fromLatin1(name)] = Interactive(find<QWidget>(name));
    for (pages::CalcPage* page : Form1->CalcPages) found[page->objectName()] = Interactive(page);
    found[QStringLiteral("area window")] = Interactive(Form2);
    found[QStringLiteral("friction window")] = Interactive(Form3);
    return found;
  }
};

// Every object says what it is, in German and in English: a name, not its
// value, unique on its page; a clickable label or picture is a button that a
// screen reader can press.
TEST_F(Accessibility, EveryObjectOnEveryPageSaysWhatItIs)
{
  for (const char* language : {"DE", "GB"}) {
    switchTo(language);
    for (const auto& [page, objects] : pages()) {
      std::map<QString, QString> names;  // name -> object
      for (QWidget* widget : objects) {
        const std::string where =
            std::string(language) + " " + page.toStdString() + " " + widget->objectName().toStdString();
        QAccessibleInterface* iface = Interface(widget);
        const QString name = iface->text(QAccessible::Name);
        const QString value = iface->text(QAccessible::Value);
        EXPECT_FALSE(name.trimmed().isEmpty()) << where;
        if (!value.isEmpty()) {
          EXPECT_NE(name, value) << where;
        }
        const auto [seen, unique] = names.emplace(name, widget->objectName());
        EXPECT_TRUE(unique) << where << ": named \"" << name.toStdString() << "\" like " << seen->second.toStdString();
        if (Clickable(widget)) {
          EXPECT_EQ(iface->role(), QAccessible::Button) << where;
          ASSERT_NE(iface->actionInterface(), nullptr) << where;
          EXPECT_TRUE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
              << where;
        }
      }
    }
  }
}

// A box says what it chooses and what it holds; a field with a fixed unit
// says the unit; the results of one page that share a caption say their
// heading; the friction picture says what it shows, the unit systems' group
// its name, a take-over box what it takes over.
TEST_F(Accessibility, NamesSayTheQuantityTheUnitAndTheHeading)
{
  const struct {
    const char* object;
    const char* german;
    const char* english;
  } cases[] = {
      {"CB_EvakInputVerm", "Saugvermögen Vakuumerzeuger, Einheit: l/min", "Suction capacity Vacuum-pump, unit: l/min"},
      {"CB_BerArten", "BERECHNUNGSART: Evakuierungszeit (für Pumpen)", "CALCULATION: Evacuation time (for pumps)"},
      {"Ed_EvakResult", "Evakuierungszeit (Sek.)", "Evacuation time (sec.)"},
      {"Ed_HaltRes1", "Lastfall I: (Horizontal) – Haltekraft", "Load case I: (Horizontal) – Holding force"},
      {"Img_ReibInfoHalt", "Reibwerte", "Friction coefficients"},
      {"Img_Logo", "Logo, Webseite öffnen", "Logo, open the website"},
      {"Pan_CalcSystems", "Einheitensystem", "System of units"},
      {"CB_Rechteck", "Wert übernehmen: Fläche Rechteck (mm²)", "Take over value: Area rectangle (mm²)"},
  };
  for (const char* language : {"DE", "GB"}) {
    switchTo(language);
    for (const auto& c : cases) {
      QWidget* widget = Form1->findChild<QWidget*>(QString::fromLatin1(c.object));
      if (!widget) widget = Form2->findChild<QWidget*>(QString::fromLatin1(c.object));
      ASSERT_NE(widget, nullptr) << c.object;
      EXPECT_EQ(Name(widget), QString::fromUtf8(language[0] == 'D' ? c.german : c.english)) << c.object;
    }
  }
}

// An invalid input says so and what it takes; a result without a number says
// which input keeps it from one; a result cannot be written through its
// interface.
TEST_F(Accessibility, InvalidInputsAndMissingResultsSayWhy)
{
  chooseEntry(Form1->CB_BerArten, QStringLiteral("Evakuierungszeit (für Pumpen)"));
  typeAll({{Form1->Ed_EvakInputVerm, "100"}, {Form1->Ed_EvakInputVol, "0"}, {Form1->Ed_EvakInputVak, "-0,6"}});
  ASSERT_TRUE(orange(Form1->Ed_EvakInputVol));
  EXPECT_EQ(Description(Form1->Ed_EvakInputVol),
            QStringLiteral("ungültig: Werte > 0\nEvakuierungszeit (Sek.): Kein Ergebnis"));
  EXPECT_EQ(Description(Form1->Ed_EvakInputVerm), QStringLiteral("Werte > 0\nEvakuierungszeit (Sek.): Kein Ergebnis"));
  ASSERT_EQ(Form1->Ed_EvakResult->text(), QStringLiteral("---"));
  EXPECT_EQ(Description(Form1->Ed_EvakResult),
            QStringLiteral("Kein Ergebnis, ungültige Eingabe: Zu evakuierendes Volumen"));

  typeInto(Form1->Ed_EvakInputVol, QStringLiteral("10"));
  const QString result = Form1->Ed_EvakResult->text();
  ASSERT_NE(result, QStringLiteral("---"));
  EXPECT_EQ(Description(Form1->Ed_EvakInputVol), QStringLiteral("Werte > 0\nEvakuierungszeit (Sek.): ") + result);
  EXPECT_EQ(Description(Form1->Ed_EvakResult), Form1->Ed_EvakResult->toolTip());

  QAccessibleInterface* field = Interface(Form1->Ed_EvakResult);
  EXPECT_TRUE(field->state().readOnly);
  EXPECT_EQ(field->editableTextInterface(), nullptr);
  field->setText(QAccessible::Value, QStringLiteral("999"));
  EXPECT_EQ(Form1->Ed_EvakResult->text(), result);
  QAccessibleInterface* input = Interface(Form1->Ed_EvakInputVol);
  ASSERT_NE(input->editableTextInterface(), nullptr);
  input->editableTextInterface()->replaceText(0, 2, QStringLiteral("20"));
  EXPECT_EQ(Form1->Ed_EvakInputVol->text(), QStringLiteral("20"));
}

// An input's description ends with its page's results and their units, so
// that a screen reader that stays in the input hears what the typing gave.
TEST_F(Accessibility, AnInputSaysTheResultsOfItsPage)
{
  chooseEntry(Form1->CB_BerArten, QStringLiteral("Schlauchverteilung"));
  typeAll({{Form1->Ed_SchlVertInputDurch, "20"}, {Form1->Ed_SchlVertInputAnz, "16"}});
  EXPECT_EQ(Description(Form1->Ed_SchlVertInputAnz),
            QStringLiteral("Ganzzahlen > 0\nInnen-Ø Nebenschlauch / Stck.: 5 mm"));
}

// The hose distribution's fields are named by what their labels say in
// either direction.
TEST_F(Accessibility, HoseNamesFollowTheDirection)
{
  chooseEntry(Form1->CB_BerArten, QStringLiteral("Schlauchverteilung"));
  const struct {
    QRadioButton* direction;
    const char* input;
    const char* result;
  } cases[] = {
      {Form1->RB_SchlVertNebenHaupt, "Innen-Ø Nebenschlauch", "Innen-Ø Hauptschlauch"},
      {Form1->RB_SchlVertHauptNeben, "Innen-Ø Hauptschlauch", "Innen-Ø Nebenschlauch / Stck."},
  };
  for (const auto& c : cases) {
    QTest::mouseClick(c.direction, Qt::LeftButton, {}, QPoint(8, c.direction->height() / 2));
    ASSERT_TRUE(c.direction->isChecked());
    EXPECT_EQ(Name(Form1->Ed_SchlVertInputDurch), QString::fromUtf8(c.input));
    EXPECT_EQ(Name(Form1->CB_SchlVertInputDurch), QString::fromUtf8(c.input) + QStringLiteral(", Einheit: mm"));
    EXPECT_EQ(Name(Form1->Ed_SchlVertResDurch), QString::fromUtf8(c.result));
  }
}

// A clickable label is pressed through its interface as with the keyboard.
TEST_F(Accessibility, PressingALabelButtonOpensItsPage)
{
  QAccessibleInterface* options = Interface(Form1->Lab_Optionen);
  ASSERT_NE(options->actionInterface(), nullptr);
  options->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Options);
}

}  // namespace
