// Switching the language on the options page, as a user: the preview of the
// page, cancel, and what OK puts onto the rest of the window.
#include <QCollator>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <algorithm>
#include <memory>

#include "CalcPageFixture.h"
#include "FlaechenBerUnit.h"
#include "ReibwertUnit.h"
#include "texts/LanguageUnit.h"

namespace {

// A row of the language table as the window shows it.
QString row(const char* germanKey, int language)
{
  return QString::fromStdString(fenwold::LangText(germanKey, language));
}

class Language : public CalcPageTest {
 protected:
  void SetUp() override
  {
    CalcPageTest::SetUp();
    Form1->ApplyLanguage();  // every control in German, whatever the machine gives
  }

  // Opens the options page, picks a language by its flag, and confirms.
  void switchTo(const char* code, bool confirm = true)
  {
    QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
    QTest::mousePress(find<QWidget>((std::string("Img_") + code).c_str()), Qt::LeftButton);
    QTest::mouseClick(confirm ? Form1->Btn_OptionsOK : Form1->Btn_Abbruch, Qt::LeftButton);
  }

  static QStringList entries(const QComboBox* box)
  {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
  }
};

TEST_F(Language, GermanToEnglishKeepsEveryChoiceInTheNewTexts)
{
  chooseEntry(Form1->CB_BerArten, QStringLiteral("Schlauchverteilung"));
  QTest::mouseClick(Form1->RB_SchlVertNebenHaupt, Qt::LeftButton, {},
                    QPoint(8, Form1->RB_SchlVertNebenHaupt->height() / 2));
  ASSERT_TRUE(Form1->RB_SchlVertNebenHaupt->isChecked());
  chooseEntry(Form1->CB_BerArten, QStringLiteral("Anzahl Sauggreifer"));
  chooseEntry(Form1->CB_AnzInputSizeDFl, QStringLiteral("Fläche"));
  chooseEntry(Form1->CB_BerArten, QStringLiteral("Saugkraft"));
  chooseEntry(Form1->CB_KraftInputFl, QStringLiteral("Fläche"));
  Form1->CB_VakErzeuger->setCurrentIndex(Form1->CB_VakErzeuger->findText(QStringLiteral("Gebläse")));
  typeInto(Form1->Ed_KraftInputReib, QStringLiteral("0,7"));
  const QString force = Form1->Ed_KraftResHorz->text();

  switchTo("GB");

  EXPECT_EQ(Form1->FSprache, 2);
  // The calculation keeps its entry, placed where English order puts it.
  EXPECT_EQ(Form1->CB_BerArten->currentText(), QStringLiteral("Suction force"));
  QStringList sorted = entries(Form1->CB_BerArten);
  std::sort(sorted.begin(), sorted.end(), QCollator());
  EXPECT_EQ(entries(Form1->CB_BerArten), sorted);
  EXPECT_TRUE(entries(Form1->CB_BerArten).contains(QStringLiteral("Evacuation time (for pumps)")));
  EXPECT_EQ(Form1->PageControl2->currentWidget(), Form1->TS_Saugkraft);

  EXPECT_EQ(Form1->CB_VakErzeuger->currentText(), QStringLiteral("Blower"));
  EXPECT_EQ(Form1->CB_KraftInputFl->currentIndex(), 1);
  EXPECT_EQ(Form1->CB_KraftInputFl->currentText(), QStringLiteral("Area"));
  EXPECT_EQ(Form1->CB_KraftInputFl->itemText(0), QStringLiteral("Ø"));
  EXPECT_EQ(Form1->CB_AnzInputSizeDFl->currentIndex(), 1);
  EXPECT_EQ(Form1->CB_AnzInputSizeDFl->currentText(), QStringLiteral("Area"));
  // The hose captions follow the chosen direction.
  EXPECT_EQ(Form1->Lab_SchlVertInputDurch->text(), QStringLiteral("Inner-Ø sub hose:"));
  EXPECT_EQ(Form1->Lab_SchlVertResult->text(), QStringLiteral("Inner-Ø main hose"));

  // Inputs and results keep their texts; no calculation ran.
  EXPECT_EQ(Form1->Ed_KraftInputReib->text(), QStringLiteral("0,7"));
  EXPECT_EQ(Form1->Ed_KraftResHorz->text(), force);

  EXPECT_EQ(Form1->Lab_BerArt->text(), QStringLiteral("CALCULATION:"));
  EXPECT_EQ(Form1->Lab_Vakuumrechner->text(), QStringLiteral("Vacuum Calculator"));
  EXPECT_EQ(Form1->GB_KraftResult->title(), QStringLiteral("RESULTS PANEL "));
  EXPECT_EQ(Form1->Lab_Einheit->text(), QStringLiteral("UNIT:"));
  EXPECT_EQ(Form2->windowTitle(), QStringLiteral("Area calculation"));
  EXPECT_EQ(Form3->windowTitle(), QStringLiteral("Coefficient of friction:"));
  EXPECT_EQ(Form2->findChild<QLabel*>(QStringLiteral("Lab_FlaecheBetraegt"))->text(), QStringLiteral("The Area is:"));
  EXPECT_EQ(Form3->findChild<QLabel*>(QStringLiteral("Lab_Grip1"))->text(), QStringLiteral("Perfect grip"));
  EXPECT_EQ(Form1->Btn_Abbruch->text(), QStringLiteral("Cancel"));

  // The mode's page is in front again with its colours and bar.
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Calculator);
  EXPECT_EQ(Form1->Shp_Headline->x(), Form1->Lab_Vakuumrechner->x());
  EXPECT_FALSE(Form1->Shp_Headline->isHidden());
}

TEST_F(Language, BlankGeneratorAndUnknownTextSurviveAsTheyCan)
{
  Form1->CB_VakErzeuger->setCurrentIndex(0);  // the blank " " entry
  switchTo("FR");
  EXPECT_EQ(Form1->CB_VakErzeuger->currentIndex(), 0);
  EXPECT_EQ(Form1->CB_VakErzeuger->currentText(), QStringLiteral(" "));

  // Nothing selected: nothing to find in any language, nothing selected after.
  Form1->CB_VakErzeuger->setCurrentIndex(-1);
  switchTo("NL");
  EXPECT_EQ(Form1->CB_VakErzeuger->currentIndex(), -1);
  EXPECT_EQ(Form1->CB_VakErzeuger->count(), 4);
}

TEST_F(Language, PickedAndCancelledShowsOnlyOnTheOptionsPage)
{
  QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
  EXPECT_TRUE(Form1->RB_DE->isChecked());
  EXPECT_FALSE(Form1->Img_DEFull->isHidden());

  QTest::mousePress(Form1->Img_FR, Qt::LeftButton);
  EXPECT_EQ(Form1->FOptSprache, 5);
  EXPECT_TRUE(Form1->RB_FR->isChecked());
  EXPECT_FALSE(Form1->Img_FRFull->isHidden());
  EXPECT_TRUE(Form1->Img_DEFull->isHidden());
  const auto french = [](const char* key) { return row(key, 5); };
  EXPECT_EQ(Form1->GB_Language->title(), french("SPRACHE"));
  EXPECT_EQ(Form1->Btn_Abbruch->text(), french("Abbruch"));

  QTest::mouseClick(Form1->Btn_Abbruch, Qt::LeftButton);
  EXPECT_EQ(Form1->FSprache, 1);
  // The page and the calculator's three buttons keep the preview...
  EXPECT_EQ(Form1->GB_EinheitenSystem->title(), french("EINHEITENSYSTEM (DEFAULT)"));
  EXPECT_EQ(Form1->RB_CalcMetric->text(), french("metrisch"));
  EXPECT_EQ(Form1->RB_CalcImperial->text(), QStringLiteral("impérial"));
  EXPECT_EQ(Form1->RB_CalcMixed->text(), french("gemischt"));
  // ...everything else stays German.
  EXPECT_EQ(Form1->Lab_Vakuumrechner->text(), QStringLiteral("Vakuumrechner"));
  EXPECT_EQ(Form1->Lab_BerArt->text(), QStringLiteral("BERECHNUNGSART:"));
  EXPECT_EQ(Form1->CB_BerArten->currentText(), QStringLiteral("Evakuierungszeit (für Pumpen)"));
  EXPECT_EQ(Form1->GB_EvakInput->title(), QStringLiteral("EINGABEBEREICH"));
  EXPECT_EQ(Form1->Lab_Optionen->text(), QStringLiteral("Optionen"));

  // Opening the page again previews the current language.
  QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
  EXPECT_TRUE(Form1->RB_DE->isChecked());
  EXPECT_TRUE(Form1->Img_FRFull->isHidden());
  EXPECT_EQ(Form1->GB_Language->title(), QStringLiteral("SPRACHE"));
  EXPECT_EQ(Form1->RB_CalcMetric->text(), QStringLiteral("metrisch"));
}

TEST_F(Language, RadioButtonPressPicksAndFlagsLightUnderTheMouse)
{
  QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
  QTest::mousePress(Form1->RB_IT, Qt::RightButton);
  EXPECT_EQ(Form1->FOptSprache, 4);
  EXPECT_TRUE(Form1->RB_IT->isChecked());
  EXPECT_EQ(Form1->Lab_Runden->text(), row("Ergebnisse runden auf:", 4));

  // Hovering lights a flag; leaving dims it unless its language is picked.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(Form1->Img_NL, &enter);
  EXPECT_FALSE(Form1->Img_NLFull->isHidden());
  QCoreApplication::sendEvent(Form1->Img_NL, &leave);
  EXPECT_TRUE(Form1->Img_NLFull->isHidden());
  QCoreApplication::sendEvent(Form1->Img_IT, &enter);
  QCoreApplication::sendEvent(Form1->Img_IT, &leave);
  EXPECT_FALSE(Form1->Img_ITFull->isHidden());

  QTest::mouseClick(Form1->Btn_OptionsOK, Qt::LeftButton);
  EXPECT_EQ(Form1->FSprache, 4);
  EXPECT_EQ(Form1->Lab_BerArt->text(), row("BERECHNUNGSART:", 4));
}

TEST_F(Language, ControlsWithoutALanguageCodeDoNothing)
{
  QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
  Form1->RB_DEMouseDown(Form1->Lab_Info);  // "fo": no language
  Form1->Img_DEMouseDown(nullptr);
  Form1->SelectOptionLanguage(7);
  EXPECT_EQ(Form1->FOptSprache, 1);
  EXPECT_TRUE(Form1->RB_DE->isChecked());
}

// The range hints of the four vacuum inputs follow the default unit system;
// under mixed units they keep what the last change under the others gave.
TEST_F(Language, VacuumHintsFollowTheDefaultUnitSystem)
{
  QLineEdit* const vacuumInputs[] = {Form1->Ed_EvakInputVak, Form1->Ed_DurchInputDruck, Form1->Ed_KraftInputDruck,
                                     Form1->Ed_SVInputVak};
  const struct {
    const char* code;
    QRadioButton* system;
    const char* hint;
  } steps[] = {
      {"GB", Form1->RB_metrisch, "Values from -0.1 to -0.98"}, {"DE", Form1->RB_imperial, "Werte von -3 bis -28"},
      {"GB", Form1->RB_mixed, "Werte von -3 bis -28"},         {"DE", Form1->RB_mixed, "Werte von -3 bis -28"},
      {"GB", Form1->RB_imperial, "Values from -3 to -28"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.code + std::string(" ") + step.system->objectName().toStdString());
    QTest::mousePress(Form1->Lab_Optionen, Qt::LeftButton);
    QTest::mouseClick(step.system, Qt::LeftButton, {}, QPoint(8, step.system->height() / 2));
    QTest::mousePress(find<QWidget>((std::string("Img_") + step.code).c_str()), Qt::LeftButton);
    QTest::mouseClick(Form1->Btn_OptionsOK, Qt::LeftButton);
    for (const QLineEdit* field : vacuumInputs)
      EXPECT_EQ(tip(field), QString::fromUtf8(step.hint)) << field->objectName().toStdString();
  }
  // The other hints never depend on the system.
  EXPECT_EQ(tip(Form1->Ed_EvakInputVerm), QStringLiteral("Values > 0"));
  EXPECT_EQ(tip(Form1->Ed_DurchInputAnz), QStringLiteral("Integers > 0"));
  EXPECT_EQ(tip(Form1->Ed_HaltInputReib), QStringLiteral("Values from 0.1 to 1"));
  EXPECT_EQ(tip(Form1->Ed_SchlVertInputAnz), QStringLiteral("Integers > 0"));
  EXPECT_EQ(tip(Form1->Ed_AnzInputMasse), QString());
}

TEST_F(Language, UnitConverterModeComesBackWithItsPage)
{
  QTest::mouseClick(Form1->Lab_EinheitenRechner, Qt::LeftButton);
  switchTo("ES");
  EXPECT_EQ(Form1->PageControl1->currentWidget(), Form1->TS_Einheit);
  EXPECT_EQ(ui::TextColor(Form1->Lab_EinheitenRechner), QColor(0, 0, 0));
  EXPECT_EQ(ui::TextColor(Form1->Lab_Vakuumrechner), QColor(100, 100, 100));
  EXPECT_EQ(Form1->Shp_Headline->x(), Form1->Lab_EinheitenRechner->x());
  EXPECT_EQ(Form1->Shp_Headline->width(), Form1->Lab_EinheitenRechner->width());
  EXPECT_EQ(Form1->Lab_BerArt->text(), row("BERECHNUNGSART:", 3));
  EXPECT_EQ(Form1->Img_Favoriten->toolTip(),
            row("zu Favoriten hinzufügen", 3) + QStringLiteral("\n") + row("Taste: Leertaste oder Eingabetaste", 3));
}

// Qt's own texts follow the language: the standard context menu of a field,
// after each switch on the options page. English after French shows that
// the French translation was replaced, not stacked.
TEST_F(Language, FieldContextMenuSpeaksTheChosenLanguage)
{
  const auto undoText = [] {
    const std::unique_ptr<QMenu> menu(Form1->Ed_EvakInputVerm->createStandardContextMenu());
    QString undo = menu->actions().value(0)->text();
    return undo.left(undo.indexOf(QLatin1Char('\t'))).remove(QLatin1Char('&'));
  };
  EXPECT_EQ(undoText(), QStringLiteral("Rückgängig"));
  const struct {
    const char* code;
    const char* undo;
  } steps[] = {{"FR", "Annuler"}, {"GB", "Undo"}, {"NL", "Ongedaan maken"}, {"DE", "Rückgängig"}};
  for (const auto& step : steps) {
    switchTo(step.code);
    EXPECT_EQ(undoText(), QString::fromUtf8(step.undo)) << step.code;
  }
}

}  // namespace
