/*
 * Checks the frame around the calculation pages: the list that picks a calculation, the page it
 * brings up, and the unit-system buttons. The list tests set FSprache, call
 * retranslateCalculator() and read the entries back from CB_BerArten. They compare them with a
 * written-out German list, with pairs that a code-point sort would swap, and with the order a
 * QCollator gives. Because the list is sorted by text, an entry's place in it says nothing about
 * the calculation's number, so entries are picked by name.
 */
#include <QCollator>
#include <QLocale>
#include <QRadioButton>
#include <QStackedWidget>
#include <algorithm>

#include "Controls.h"
#include "FormFixture.h"
#include "texts/LanguageUnit.h"

namespace {

using CalcFrame = FormTest;

TEST_F(CalcFrame, CalculationListIsSortedAndPicksThePageByName)
{
  start();
  Form1->FSprache = 1;
  Form1->retranslateCalculator();
  QTest::mouseClick(Form1->Lab_Vakuumrechner, Qt::LeftButton);

  const QStringList german{"Anzahl Sauggreifer",           "Druckluftschlauch",  "Evakuierungszeit (für Pumpen)",
                           "Saugerdurchmesser / -fläche",  "Saugkraft",          "Saugvermögen (für Pumpen)",
                           "Schlauchdurchmesser (Vakuum)", "Schlauchverteilung", "Theoretische Haltekraft"};
  QStringList shown;
  for (int i = 0; i < Form1->CB_BerArten->count(); ++i) shown << Form1->CB_BerArten->itemText(i);
  EXPECT_EQ(shown, german);
  // The calculator opens on the evacuation time, which is third in the sorted list, so the
  // selection must not simply be the first entry.
  EXPECT_EQ(Form1->CB_BerArten->currentText(), QStringLiteral("Evakuierungszeit (für Pumpen)"));
  EXPECT_EQ(Form1->PageControl2->currentWidget(), Form1->TS_Evak);

  // The number belongs to the calculation, not to its place in the list: "Saugkraft" is number 3
  // but stands fifth. The evacuation time comes last because it is already selected at the start;
  // picking it first would change nothing.
  const struct {
    const char* name;
    int number;
    const char* page;
  } cases[] = {{"Saugkraft", 3, "TS_Saugkraft"},
               {"Anzahl Sauggreifer", 6, "TS_AnzahlSauger"},
               {"Theoretische Haltekraft", 7, "TS_Haltekraft"},
               {"Druckluftschlauch", 9, "TS_Druckschlauch"},
               {"Saugerdurchmesser / -fläche", 2, "TS_Durchmesser"},
               {"Evakuierungszeit (für Pumpen)", 1, "TS_Evak"}};
  for (const auto& c : cases) {
    pickEntry(Form1->CB_BerArten, QString::fromUtf8(c.name));
    EXPECT_EQ(Form1->FAktBerArt, c.number) << c.name;
    EXPECT_EQ(Form1->PageControl2->currentWidget()->objectName(), QLatin1String(c.page)) << c.name;
  }
}

// The list is sorted for a reader of the shown language, also where the
// system locale would sort by code point.
TEST_F(CalcFrame, CalculationListSortsInTheShownLanguageUnderACLocale)
{
  // Set before start(), so that the window is already built under the C locale.
  QLocale::setDefault(QLocale::c());
  start();
  // By code point "á" comes after "s", which would put "Diámetro" behind "Distribución"; a Spanish
  // reader expects it beside "a" and so in front.
  const struct {
    int language;
    const char* before;
    const char* after;
  } cases[] = {
      {3, "Diámetro / superficie de ventosa", "Distribución de tubos"},
      {3, "Diámetro del tubo flexible (vacio)", "Distribución de tubos"},
  };
  for (const auto& c : cases) {
    Form1->FSprache = c.language;
    Form1->retranslateCalculator();
    const int before = Form1->CB_BerArten->findText(QString::fromUtf8(c.before));
    const int after = Form1->CB_BerArten->findText(QString::fromUtf8(c.after));
    // A missing entry gives -1, which would pass as smaller than the other. A missing second entry
    // needs no check of its own, as the comparison then fails.
    ASSERT_GE(before, 0) << c.before;
    EXPECT_LT(before, after) << c.before;
  }
}

// The window sorts without loading a collator; its order is the one a
// collator of each language gives.
TEST_F(CalcFrame, CalculationListSortsAsTheLanguagesCollatorDoes)
{
  start();
  for (int language = 1; language <= 6; ++language) {
    Form1->FSprache = language;
    Form1->retranslateCalculator();
    QStringList shown;
    for (int i = 0; i < Form1->CB_BerArten->count(); ++i) shown << Form1->CB_BerArten->itemText(i);
    const std::string_view iso = fenwold::LanguageIso(language);
    QStringList collated = shown;
    std::sort(collated.begin(), collated.end(),
              QCollator(QLocale(QString::fromLatin1(iso.data(), qsizetype(iso.size())))));
    // Compares the whole list, so one swapped pair in one language is enough to fail.
    EXPECT_EQ(shown, collated) << "language " << language;
  }
}

TEST_F(CalcFrame, HeaderHoldsTheUnitSystemButtonsAndNinePages)
{
  start();
  EXPECT_TRUE(Form1->RB_CalcMetric->isChecked());
  EXPECT_FALSE(Form1->RB_CalcImperial->isChecked());
  EXPECT_FALSE(Form1->RB_CalcMixed->isChecked());
  ASSERT_EQ(Form1->PageControl2->count(), 9);
  // Pages lie in the order of their calculation numbers: number 9, the compressed-air hose, is at
  // index 8.
  EXPECT_EQ(Form1->PageControl2->widget(8), Form1->TS_Druckschlauch);
}

}  // namespace
