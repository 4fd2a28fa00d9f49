/*
 * Drives the unit converter page of Form1 with simulated clicks and typing, then checks the texts,
 * tooltips, favourites and the selection record AktCBEintraegeD that come out of it. Tests pick a
 * category first and the two units after it, because a category change empties the unit choice.
 * Typing in one value field fills the other, and FFavoriten keeps stored pairs as number triples
 * that the Favoriten category offers again. A language change goes through setLanguage(), which
 * sets FSprache and then rebuilds texts and boxes.
 */
#include <QAbstractItemView>
#include <QDir>
#include <QLineEdit>
#include <QStackedWidget>

#include "Controls.h"
#include "FormFixture.h"
#include "LayoutCheck.h"
#include "converter/UnitCatalogue.h"
#include "converter/UnitSelection.h"

namespace {

// The unit converter page as a German-speaking user sees it.
class Converter : public FormTest {
 protected:
  // Language 1 gives the German entry texts that the tests pick by. The window has to be active
  // before setLanguage() moves the focus, since Qt gives the keyboard focus to a widget of the
  // active window. A failed ASSERT leaves this helper alone; the calling test still runs on.
  void startConverter(int language = 1)
  {
    start();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    setLanguage(language);
  }

  // What a confirmed language change does to this page (focus on the OK button,
  // so away from the value fields).
  static void setLanguage(int language)
  {
    Form1->CB_Einheiten->setFocus();
    // Neither of the two calls below takes the language as an argument, so FSprache must hold the
    // new number before they run.
    Form1->FSprache = language;
    Form1->retranslateConverter();
    Form1->RefillUnitConverter();
  }

  // Picks an entry with the mouse from the opened list, as a user does.
  static void choose(QComboBox* box, const QString& text)
  {
    clickEntry(box, text);
    // The blank favourites entry leaves its box without a choice.
    if (!text.trimmed().isEmpty()) {
      ASSERT_EQ(box->currentText(), text);
    }
  }

  static QStringList entries(const QComboBox* box)
  {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
    return list;
  }

  // The category has to come first: choosing it refills both unit boxes, so a unit picked earlier
  // would be lost. The texts must be those of the language now set, for example "Meter [m]" in
  // German but "Meters [m]" in English.
  static void choosePair(const QString& category, const QString& start, const QString& target)
  {
    choose(Form1->CB_Einheiten, category);
    choose(Form1->CB_Start, start);
    choose(Form1->CB_Ziel, target);
  }

  // The states as the tests meet them: 0 offers to add the chosen pair, 1 offers to remove it, 2
  // is the disabled add icon (no complete pair, or one already stored), 3 is shown in the
  // favourites category while no pair is chosen.
  static int iconState() { return Form1->FavoriteIconState(); }
  // Sends press and release together. A test that needs the moment between them has to send the
  // two events itself.
  static void clickIcon() { QTest::mouseClick(Form1->Img_Favoriten, Qt::LeftButton); }
};

TEST_F(Converter, TypingInEitherFieldConvertsToTheOther)
{
  startConverter();
  choose(Form1->CB_Einheiten, QStringLiteral("Distanz"));
  EXPECT_EQ(Form1->AktCBEintraegeD.Einheit, "Distanz");
  // The unit names are sorted, so "Dezimeter [dm]" stands at index 0 and "Zentimeter [cm]" at
  // index 14, the last of the 15.
  EXPECT_EQ(Form1->CB_Start->count(), 15);
  EXPECT_EQ(Form1->CB_Start->itemText(0), QStringLiteral("Dezimeter [dm]"));
  EXPECT_EQ(Form1->CB_Ziel->itemText(14), QStringLiteral("Zentimeter [cm]"));

  choose(Form1->CB_Start, QStringLiteral("Meter [m]"));
  EXPECT_EQ(Form1->AktCBEintraegeD.Startgroesse, "Meter [m]");
  // The two factors are reciprocal: a metre counts 1000 on the way in and 0,001 on the way back,
  // which fits the millimetre as the common base. The comparison is exact, so a factor that is
  // merely close fails.
  EXPECT_EQ(Form1->AktCBEintraegeD.FromFaktor, 1000.0);
  EXPECT_EQ(Form1->AktCBEintraegeD.ToFaktorReverse, 0.001);
  EXPECT_EQ(Form1->Lab_StartUnit->text(), QStringLiteral("m"));

  // With only one unit chosen, typing changes nothing on the other side.
  typeInto(Form1->Ed_Startwert, QStringLiteral("5"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QString());

  choose(Form1->CB_Ziel, QStringLiteral("Fuß [ft]"));
  EXPECT_EQ(Form1->Lab_ZielUnit->text(), QStringLiteral("ft"));

  // Each row is typed into the start field with metre to foot chosen. 1 m is 1000 / 304,8 = 3,2808
  // ft: the field shows four decimals, the tooltip 15 significant digits. Point and comma both
  // separate decimals, and "7," already counts as 7. Text that is no number gives "---" without a
  // tooltip, while a lone sign, with or without a comma, is an unfinished entry and leaves the
  // target empty.
  const struct {
    const char* typed;
    const char* target;
    const char* tooltip;
  } forward[] = {
      {"1", "3,2808", "3,28083989501312"},
      {"1.5", "4,9213", "4,92125984251968"},
      {"7,", "22,9659", "22,9658792650918"},
      {"abc", "---", ""},
      {"-", "", ""},
      {"-,", "", ""},
  };
  for (const auto& row : forward) {
    typeInto(Form1->Ed_Startwert, QString::fromUtf8(row.typed));
    EXPECT_EQ(Form1->Ed_Zielwert->text(), QString::fromUtf8(row.target)) << row.typed;
    EXPECT_EQ(Form1->Ed_Zielwert->toolTip(), QString::fromUtf8(row.tooltip)) << row.typed;
  }

  // The reverse direction follows the same rules: 10 ft times 0,3048 is 3,048 m, invalid text
  // gives "---", and an emptied field empties its partner.
  typeInto(Form1->Ed_Zielwert, QStringLiteral("10"));
  EXPECT_EQ(Form1->Ed_Startwert->text(), QStringLiteral("3,048"));
  typeInto(Form1->Ed_Zielwert, QStringLiteral("x1"));
  EXPECT_EQ(Form1->Ed_Startwert->text(), QStringLiteral("---"));
  typeInto(Form1->Ed_Zielwert, QString());
  EXPECT_EQ(Form1->Ed_Startwert->text(), QString());

  // The please-select entry empties both unit boxes and both value fields.
  typeInto(Form1->Ed_Startwert, QStringLiteral("1"));
  choose(Form1->CB_Einheiten, QStringLiteral("- Bitte wählen -"));
  EXPECT_EQ(Form1->CB_Start->count(), 0);
  EXPECT_EQ(Form1->CB_Ziel->count(), 0);
  EXPECT_EQ(Form1->Ed_Startwert->text(), QString());
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QString());
  EXPECT_EQ(Form1->Lab_StartUnit->text(), QString());
  EXPECT_EQ(iconState(), 2);
}

// Only the side whose unit changes is recalculated, whichever field was typed in last. 10 ft stay
// while the start side goes from 3,048 m to 304,8 cm; then 304,8 cm stay while the target becomes
// 304,8 / 2,54 = 120 inches.
TEST_F(Converter, ChangingAUnitKeepsTheOtherSidesValue)
{
  startConverter();
  choosePair(QStringLiteral("Distanz"), QStringLiteral("Meter [m]"), QStringLiteral("Fuß [ft]"));
  typeInto(Form1->Ed_Zielwert, QStringLiteral("10"));
  EXPECT_EQ(Form1->Ed_Startwert->text(), QStringLiteral("3,048"));

  choose(Form1->CB_Start, QStringLiteral("Zentimeter [cm]"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("10"));
  EXPECT_EQ(Form1->Ed_Startwert->text(), QStringLiteral("304,8"));
  EXPECT_EQ(Form1->Lab_StartUnit->text(), QStringLiteral("cm"));

  choose(Form1->CB_Ziel, QStringLiteral("Inch [in]"));
  EXPECT_EQ(Form1->Ed_Startwert->text(), QStringLiteral("304,8"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("120"));

  // A new category empties values and symbols.
  choose(Form1->CB_Einheiten, QStringLiteral("Masse"));
  EXPECT_EQ(Form1->Ed_Startwert->text(), QString());
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QString());
  EXPECT_EQ(Form1->Lab_ZielUnit->text(), QString());
  // The record is reset together with the fields, so no factor of the old category can reach a
  // value typed before new units are chosen.
  EXPECT_EQ(Form1->AktCBEintraegeD.FromFaktor, 0.0);
}

// A converted value wider than its field is read from its first digit, while
// the field being typed in keeps its cursor at the end of the typing.
TEST_F(Converter, LongConvertedValueShowsItsFirstDigit)
{
  startConverter();
  choosePair(QStringLiteral("Distanz"), QStringLiteral("Kilometer [km]"), QStringLiteral("Millimeter [mm]"));
  // A kilometre is a million millimetres, so seven typed digits grow to thirteen. The ASSERT comes
  // first because the cursor checks mean little without the long value.
  typeInto(Form1->Ed_Startwert, QStringLiteral("4166666"));
  ASSERT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("4166666000000"));
  EXPECT_EQ(Form1->Ed_Zielwert->cursorPosition(), 0);
  EXPECT_EQ(Form1->Ed_Startwert->cursorPosition(), 7);
  typeInto(Form1->Ed_Zielwert, QStringLiteral("123456789012"));
  // The exact value is 123456,789012; rounded to four decimals it is 123456,7890, and the trailing
  // zero is dropped.
  EXPECT_EQ(Form1->Ed_Startwert->text(), QStringLiteral("123456,789"));
  EXPECT_EQ(Form1->Ed_Startwert->cursorPosition(), 0);
}

// The value fields hold 50 characters; the reference pressure takes any
// length (the program writes back what it reads of a long text).
TEST_F(Converter, OnlyTheValueFieldsAreLimitedTo50Characters)
{
  startConverter();
  choosePair(QStringLiteral("Volumen"), QStringLiteral("Normliter [Nl]"), QStringLiteral("Liter [l]"));
  // Two characters plus 58 ones make 60, ten more than a value field takes, so the surplus has to
  // be cut off.
  const QString sixty = QStringLiteral("0,") + QString(58, QLatin1Char('1'));
  for (QLineEdit* field : {Form1->Ed_Startwert, Form1->Ed_Zielwert}) {
    typeInto(field, sixty);
    EXPECT_EQ(field->text().size(), 50) << field->objectName().toStdString();
  }
  // 32767 is the length a QLineEdit allows by default, so this holds as long as no shorter limit
  // is set on the field.
  EXPECT_GE(Form1->Ed_EinhDruck->maxLength(), 32767);
}

// These scales differ in their zero point, so a single factor cannot convert them: 100 °C is 100 *
// 1,8 + 32 = 212 °F. At -40 both scales agree, which checks the sign, and 32 °F checks the way
// back to 273,15 K.
TEST_F(Converter, TemperaturesConvertByFormula)
{
  startConverter();
  choosePair(QStringLiteral("Temperatur"), QStringLiteral("Celsius [°C]"), QStringLiteral("Fahrenheit [°F]"));
  typeInto(Form1->Ed_Startwert, QStringLiteral("100"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("212"));
  typeInto(Form1->Ed_Startwert, QStringLiteral("-40"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("-40"));
  choose(Form1->CB_Start, QStringLiteral("Kelvin [°K]"));
  typeInto(Form1->Ed_Zielwert, QStringLiteral("32"));
  EXPECT_EQ(Form1->Ed_Startwert->text(), QStringLiteral("273,15"));
}

TEST_F(Converter, NormliterNeedsTheReferencePressure)
{
  startConverter();
  choose(Form1->CB_Einheiten, QStringLiteral("Volumen"));
  EXPECT_TRUE(Form1->Pan_EinhDruck->isHidden());
  choose(Form1->CB_Start, QStringLiteral("Normliter [Nl]"));
  // One norm-litre unit is enough to show the panel, even before a target is chosen. The pressure
  // starts at 1.
  EXPECT_FALSE(Form1->Pan_EinhDruck->isHidden());
  EXPECT_EQ(Form1->Ed_EinhDruck->text(), QStringLiteral("1"));
  EXPECT_EQ(Form1->Lab_EinhDruck->text(), QStringLiteral("Druck P(abs.)"));
  choose(Form1->CB_Ziel, QStringLiteral("Liter [l]"));

  // The expected values follow the square root of the pressure. At 4 the root is 2, so 10 Nl give
  // 10 / 2 = 5 l, and 10 l typed in the target give 10 * 2 = 20 Nl.
  typeInto(Form1->Ed_EinhDruck, QStringLiteral("4"));
  typeInto(Form1->Ed_Startwert, QStringLiteral("10"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("5"));
  typeInto(Form1->Ed_Zielwert, QStringLiteral("10"));
  EXPECT_EQ(Form1->Ed_Startwert->text(), QStringLiteral("20"));

  // Above 20 bar the field holds 20, and the target follows the start value
  // although the user last typed in the target field.
  typeInto(Form1->Ed_EinhDruck, QStringLiteral("25"));
  EXPECT_EQ(Form1->Ed_EinhDruck->text(), QStringLiteral("20"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("4,4721"));
  // A negative pressure is raised to 0, and the target then shows 0 instead of the result of a
  // division by zero.
  typeInto(Form1->Ed_EinhDruck, QStringLiteral("-3"));
  EXPECT_EQ(Form1->Ed_EinhDruck->text(), QStringLiteral("0"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("0"));
  // "2" converts; the separator after it waits for the decimals.
  typeInto(Form1->Ed_EinhDruck, QStringLiteral("2,"));
  EXPECT_EQ(Form1->Ed_EinhDruck->text(), QStringLiteral("2,"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("14,1421"));
  typeInto(Form1->Ed_EinhDruck, QStringLiteral("1.5"));
  EXPECT_EQ(Form1->Ed_EinhDruck->text(), QStringLiteral("1,5"));

  // A category change leaves the panel; the next unit choice decides.
  choose(Form1->CB_Einheiten, QStringLiteral("Volumen"));
  EXPECT_FALSE(Form1->Pan_EinhDruck->isHidden());
  choose(Form1->CB_Ziel, QStringLiteral("Normliter [Nl]"));
  // The start unit is now an ordinary litre, but the target is still Normliter, so the panel has
  // to stay. It goes once neither side needs the pressure.
  choose(Form1->CB_Start, QStringLiteral("Liter [l]"));
  EXPECT_FALSE(Form1->Pan_EinhDruck->isHidden());
  choose(Form1->CB_Ziel, QStringLiteral("Milliliter [ml]"));
  EXPECT_TRUE(Form1->Pan_EinhDruck->isHidden());
}

// A favourite pair fills the other box too; the pressure panel then follows
// both units, not only the one the user picked.
TEST_F(Converter, FavouritePairWithNormLitresShowsThePressure)
{
  startConverter();
  // Each entry reads category;start unit;target unit. The first is the Volumen pair Normliter and
  // Liter, the second a Temperatur pair that starts with Celsius and needs no pressure.
  Form1->FFavoriten = {QStringLiteral("8;19;9"), QStringLiteral("7;1;2")};
  choosePair(QStringLiteral("Volumen"), QStringLiteral("Normliter [Nl]"), QStringLiteral("Liter [l]"));
  typeInto(Form1->Ed_EinhDruck, QStringLiteral("4"));
  choose(Form1->CB_Einheiten, QStringLiteral("Favoriten"));
  choose(Form1->CB_Start, QStringLiteral("Celsius [°C]"));
  EXPECT_TRUE(Form1->Pan_EinhDruck->isHidden());
  // The blank entry gives up the Celsius pair first, so that the target box offers the litre of
  // the other favourite again.
  choose(Form1->CB_Start, QStringLiteral(" "));
  choose(Form1->CB_Ziel, QStringLiteral("Liter [l]"));
  ASSERT_EQ(Form1->CB_Start->currentText(), QStringLiteral("Normliter [Nl]"));
  EXPECT_FALSE(Form1->Pan_EinhDruck->isHidden());
  // The 4 typed before the category change still counts: 10 / sqrt(4) = 5.
  typeInto(Form1->Ed_Startwert, QStringLiteral("10"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("5"));
  choose(Form1->CB_Ziel, QStringLiteral(" "));
  choose(Form1->CB_Start, QStringLiteral("Celsius [°C]"));
  EXPECT_TRUE(Form1->Pan_EinhDruck->isHidden());
}

TEST_F(Converter, FavouriteIsAddedChosenAndRemoved)
{
  startConverter();
  EXPECT_EQ(iconState(), 2);
  choosePair(QStringLiteral("Distanz"), QStringLiteral("Meilen [mile]"), QStringLiteral("Kilometer [km]"));
  EXPECT_EQ(iconState(), 0);
  EXPECT_EQ(Form1->Img_Favoriten->toolTip(),
            QStringLiteral("zu Favoriten hinzufügen\nTaste: Leertaste oder Eingabetaste"));

  // The icon sinks by a pixel while pressed.
  const QPoint rest = Form1->Img_Favoriten->pos();
  // Press and release are sent apart so that the sunken position and FDownClicked can be seen in
  // between. The release puts the icon back and stores the favourite.
  QTest::mousePress(Form1->Img_Favoriten, Qt::LeftButton);
  EXPECT_EQ(Form1->Img_Favoriten->pos(), rest + QPoint(1, 1));
  EXPECT_TRUE(Form1->FDownClicked);
  QTest::mouseRelease(Form1->Img_Favoriten, Qt::LeftButton);
  EXPECT_EQ(Form1->Img_Favoriten->pos(), rest);
  EXPECT_FALSE(Form1->FDownClicked);
  EXPECT_EQ(Form1->FFavoriten, QStringList{QStringLiteral("2;7;5")});
  // The pair is still chosen but now stored, so the icon turns from 0 to 2 and the same favourite
  // cannot be added twice.
  EXPECT_EQ(iconState(), 2);

  // A disabled icon neither sinks nor adds.
  clickIcon();
  EXPECT_EQ(Form1->Img_Favoriten->pos(), rest);
  EXPECT_EQ(Form1->FFavoriten.size(), 1);

  choose(Form1->CB_Einheiten, QStringLiteral("Favoriten"));
  // The favourites category lists just the units of stored pairs, after a blank entry that undoes
  // a choice.
  EXPECT_EQ(entries(Form1->CB_Start), (QStringList{QStringLiteral(" "), QStringLiteral("Meilen [mile]")}));
  EXPECT_EQ(entries(Form1->CB_Ziel), (QStringList{QStringLiteral(" "), QStringLiteral("Kilometer [km]")}));
  EXPECT_EQ(iconState(), 3);
  EXPECT_EQ(Form1->Img_Favoriten->toolTip(),
            QStringLiteral("von Favoriten entfernen\nTaste: Leertaste oder Eingabetaste"));

  // The only partner of the start unit is chosen with it.
  choose(Form1->CB_Start, QStringLiteral("Meilen [mile]"));
  EXPECT_EQ(Form1->CB_Ziel->currentText(), QStringLiteral("Kilometer [km]"));
  EXPECT_EQ(iconState(), 1);
  EXPECT_EQ(Form1->AktCBEintraegeD.Einheit, "Favoriten");
  EXPECT_EQ(Form1->AktCBEintraegeD.Zielgroesse, "Kilometer [km]");
  typeInto(Form1->Ed_Startwert, QStringLiteral("1"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("1,6093"));
  EXPECT_EQ(Form1->Ed_Zielwert->toolTip(), QStringLiteral("1,609344"));

  // The blank entry gives the start side up again.
  choose(Form1->CB_Start, QStringLiteral(" "));
  EXPECT_EQ(iconState(), 3);
  EXPECT_EQ(Form1->Ed_Startwert->text(), QString());
  choose(Form1->CB_Start, QStringLiteral("Meilen [mile]"));
  EXPECT_EQ(iconState(), 1);

  // Removing the last favourite leaves both unit boxes without any entry, even the blank one, and
  // empties the value fields.
  clickIcon();
  EXPECT_TRUE(Form1->FFavoriten.isEmpty());
  EXPECT_EQ(Form1->CB_Start->count(), 0);
  EXPECT_EQ(Form1->CB_Ziel->count(), 0);
  EXPECT_EQ(Form1->Ed_Startwert->text(), QString());
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QString());
  EXPECT_EQ(iconState(), 3);
}

// Both categories have a foot pound and a kilopond metre with the same texts but slightly
// different factors. The fourth decimal, 0,1383 for torque and 0,1384 for energy, tells which
// favourite was used.
TEST_F(Converter, SameNamedFavouritesOfTorqueAndEnergy)
{
  startConverter();
  for (const char* category : {"Drehmoment", "Energie"}) {
    choosePair(QString::fromUtf8(category), QStringLiteral("Foot Pound [ft lbf]"),
               QStringLiteral("Kilopond Meter [kp m]"));
    clickIcon();
  }
  EXPECT_EQ(Form1->FFavoriten, (QStringList{QStringLiteral("3;1;2"), QStringLiteral("5;1;4")}));

  choose(Form1->CB_Einheiten, QStringLiteral("Favoriten"));
  choose(Form1->CB_Start, QStringLiteral("Foot Pound [ft lbf]"));
  // Two partners with the same name are both listed, so the target has to be picked by hand here;
  // with a single partner it is chosen along with the start unit.
  EXPECT_EQ(entries(Form1->CB_Ziel), (QStringList{QStringLiteral(" "), QStringLiteral("Kilopond Meter [kp m]"),
                                                  QStringLiteral("Kilopond Meter [kp m]")}));
  choose(Form1->CB_Ziel, QStringLiteral("Kilopond Meter [kp m]"));
  // The torque favourite comes first and gives the factors.
  typeInto(Form1->Ed_Startwert, QStringLiteral("1"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("0,1383"));

  clickIcon();
  // Exactly the pair that gave the factors has to go. Removing by name alone could take the energy
  // entry as well or instead.
  EXPECT_EQ(Form1->FFavoriten, QStringList{QStringLiteral("5;1;4")});
  // The energy favourite, found by its names alone, can be removed too.
  choose(Form1->CB_Start, QStringLiteral("Foot Pound [ft lbf]"));
  EXPECT_EQ(Form1->CB_Ziel->currentText(), QStringLiteral("Kilopond Meter [kp m]"));
  typeInto(Form1->Ed_Startwert, QStringLiteral("1"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("0,1384"));
  clickIcon();
  EXPECT_TRUE(Form1->FFavoriten.isEmpty());
}

TEST_F(Converter, AnotherLanguageKeepsCategoryUnitsAndValues)
{
  startConverter();
  choosePair(QStringLiteral("Distanz"), QStringLiteral("Meter [m]"), QStringLiteral("Fuß [ft]"));
  typeInto(Form1->Ed_Startwert, QStringLiteral("1"));
  // This is a copy, not a reference, so it keeps the state from before the language change.
  const auto record = Form1->AktCBEintraegeD;

  setLanguage(2);
  EXPECT_EQ(Form1->CB_Einheiten->currentText(), QStringLiteral("Distance"));
  EXPECT_EQ(Form1->CB_Start->currentText(), QStringLiteral("Meters [m]"));
  EXPECT_EQ(Form1->CB_Ziel->currentText(), QStringLiteral("Feet [ft]"));
  EXPECT_EQ(Form1->Ed_Startwert->text(), QStringLiteral("1"));
  EXPECT_EQ(Form1->Ed_Zielwert->text(), QStringLiteral("3,2808"));
  EXPECT_EQ(Form1->Ed_Zielwert->toolTip(), QStringLiteral("3,28083989501312"));
  EXPECT_EQ(Form1->Lab_StartUnit->text(), QStringLiteral("m"));
  EXPECT_EQ(Form1->Lab_Startwert->text(), QStringLiteral("Input Value"));
  // The record keeps the German name "Meter [m]" while the box shows "Meters [m]". Its texts
  // therefore serve as language-independent keys and must not be compared with what the boxes
  // display.
  EXPECT_EQ(Form1->AktCBEintraegeD.Startgroesse, record.Startgroesse);
  EXPECT_EQ(Form1->AktCBEintraegeD.ToFaktor, record.ToFaktor);
  EXPECT_EQ(Form1->CB_Start->count(), 15);
  // The entries are sorted anew in the new language.
  EXPECT_EQ(Form1->CB_Start->itemText(0), QStringLiteral("Centimeters  [cm]"));

  // The symbols follow the names of the new language.
  choosePair(QStringLiteral("Bits n Bytes"), QStringLiteral("kilobyte [KB]"), QStringLiteral("bit [b]"));
  // A byte is an octet in this language, so the symbol has to change from KB to ko along with the
  // entry name.
  setLanguage(5);
  EXPECT_EQ(Form1->CB_Start->currentText(), QStringLiteral("kilo-octet [ko]"));
  EXPECT_EQ(Form1->Lab_StartUnit->text(), QStringLiteral("ko"));

  // Without a category, the rebuild chooses the please-select entry.
  Form1->ClearConverterSelection();
  setLanguage(1);
  EXPECT_EQ(Form1->CB_Einheiten->currentText(), QStringLiteral("- Bitte wählen -"));
  EXPECT_EQ(Form1->CB_Einheiten->itemText(0), QStringLiteral("- Bitte wählen -"));
}

TEST_F(Converter, ReturningToTheConverterRefreshesTheCategoryBox)
{
  start();
  // Only the field is set, without setLanguage(), so the category box can get its new texts from
  // nothing but the return to the page.
  Form1->FSprache = 1;
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
  EXPECT_EQ(Form1->CB_Einheiten->count(), 17);
  // No category has been chosen yet, so the refilled box stays without a current entry. With a
  // category chosen, as in the second round, the refill has to find it again under its new name.
  EXPECT_EQ(Form1->CB_Einheiten->currentIndex(), -1);

  choose(Form1->CB_Einheiten, QStringLiteral("Kraft"));
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);
  Form1->FSprache = 2;
  QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
  EXPECT_EQ(Form1->CB_Einheiten->currentText(), QStringLiteral("Force"));
  EXPECT_EQ(Form1->AktCBEintraegeD.Einheit, "Kraft");
}

TEST_F(Converter, PageFitsItsAreaInEveryLanguage)
{
  startConverter();
  choose(Form1->CB_Einheiten, QStringLiteral("Volumen"));
  choose(Form1->CB_Start, QStringLiteral("Normliter [Nl]"));
  ASSERT_GE(Form1->TS_Einheit->height(), 240);
  // Norm litres show the reference-pressure panel, so its controls are checked too.
  ASSERT_FALSE(Form1->Pan_EinhDruck->isHidden());
  for (int language = 1; language <= 6; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    setLanguage(language);
    ExpectTidy(Form1->TS_Einheit);
  }
  // Every category and unit name can be read whole in the closed boxes.
  const QFontMetrics metrics(Form1->CB_Start->font());
  // The 30 pixels are kept free for the frame and the arrow of the closed box. The width of
  // CB_Start is the measure for the category names too.
  const int room = Form1->CB_Start->width() - 30;
  for (int language = 1; language <= 6; ++language) {
    for (const std::string& name : fenwold::CategoryBoxEntries(language))
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(name)), room) << name;
    // Categories count from 2 here, and kCategoryCount is itself included.
    for (int category = 2; category <= fenwold::kCategoryCount; ++category)
      for (const std::string& name : fenwold::UnitBoxEntries(category, language))
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(name)), room) << name;
  }
  setLanguage(1);
  // Pictures are written just when this variable is set; an ordinary run ends with the checks
  // above.
  if (!qEnvironmentVariable("FENWOLD_SHOTS").isEmpty()) {
    choose(Form1->CB_Ziel, QStringLiteral("Kubik Meter [m³]"));
    typeInto(Form1->Ed_Startwert, QStringLiteral("1000"));
    SaveShot(Form1, QStringLiteral("converter"));
  }
}

}  // namespace
