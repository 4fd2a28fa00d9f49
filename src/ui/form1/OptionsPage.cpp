/*
 * Creates the controls of the options page in three group boxes and two buttons, and rewrites
 * their captions when the language changes. The constructor makes only an empty named widget;
 * BuildControls() fills it later, and the window then copies the pointers into its own members.
 * Captions start in German, and retranslate() replaces them using the same German texts as lookup
 * keys. Flags, highlighted flags and radio buttons are stored by language number minus one,
 * whatever row they are shown in, which is the index the window's handlers use.
 */
#include "form1/OptionsPage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <functional>

#include "Controls.h"
#include "Pictures.h"
#include "form1/CalculatorTexts.h"
#include "texts/LanguageUnit.h"

namespace {

// The flags stand in the order of their captions: Deutsch, English, Español,
// Française, Italiano, Nederlandse; the language number of each row.
constexpr int kLanguageOfRow[6] = {1, 2, 3, 5, 4, 6};

constexpr QSize kFlagSize(33, 22);

QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& caption, const QRect& box)
{
  auto* group = new TGroupBox(parent, name, ui::CalibriFont(12, true));
  group->setTitle(caption);
  group->setGeometry(box);
  return group;
}

}  // namespace

OptionsPage::OptionsPage(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("TS_Options"));
}

void OptionsPage::BuildControls()
{
  // GB_Language is the first control made, so a non-null pointer marks the page as built. A
  // further call would otherwise lay a second set of controls over the first and redirect the
  // members to it.
  if (GB_Language) return;
  QWidget* page = this;
  GB_Language = makeGroup(page, QStringLiteral("GB_Language"), QStringLiteral("SPRACHE"), QRect(4, 7, 233, 219));
  auto* languageGroup = new QButtonGroup(GB_Language);
  // Built row by row, so the tab order follows the rows.
  for (int row = 0; row < 6; ++row) {
    const int language = kLanguageOfRow[row];
    // Position and storage differ: row 3 holds language 5, so its controls sit at y = 28 + 3 * 31
    // = 121 but go into slot 4.
    const std::size_t i = std::size_t(language - 1);
    const QString code = QString::fromStdString(fenwold::LanguageCode(language));
    const int y = 28 + row * 31;
    // The name has to end in the two-letter code, because the window's mouse handlers read the
    // language from the last two characters. The same holds for the RB_ names below.
    FlagImages[i] = new TLabel(GB_Language, QStringLiteral("Img_") + code);
    FlagImages[i]->setGeometry(QRect(QPoint(16, y), kFlagSize));
    ui::SetPicture(FlagImages[i], QStringLiteral("flag_") + code.toLower());
    FlagImages[i]->setCursor(Qt::PointingHandCursor);
    // The highlighted twin lies on top; the flag under it keeps the mouse.
    FlagImagesFull[i] = new TLabel(GB_Language, QStringLiteral("Img_") + code + QStringLiteral("Full"));
    FlagImagesFull[i]->setGeometry(FlagImages[i]->geometry());
    ui::SetPicture(FlagImagesFull[i], QStringLiteral("flag_") + code.toLower() + QStringLiteral("_full"));
    // Mouse events go through to the plain flag below. The twin's own name ends in "Full", from
    // which no language code could be read.
    FlagImagesFull[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    FlagImagesFull[i]->hide();
    LanguageButtons[i] = new QRadioButton(QString::fromStdString(fenwold::LanguageCaption(language)), GB_Language);
    LanguageButtons[i]->setObjectName(QStringLiteral("RB_") + code);
    ui::SetFont(LanguageButtons[i], ui::CalibriFont(15));
    LanguageButtons[i]->setGeometry(62, y, 150, 22);
    // The group is exclusive, so checking one language button unchecks the one before; the window
    // relies on this when it calls setChecked(true) on the new language alone.
    languageGroup->addButton(LanguageButtons[i]);
  }
  // The named members are second pointers to the same controls. Their order here follows the
  // language numbers, not the rows: Img_IT is slot 3 although its flag stands in the fifth row.
  Img_DE = FlagImages[0], Img_GB = FlagImages[1], Img_ES = FlagImages[2];
  Img_IT = FlagImages[3], Img_FR = FlagImages[4], Img_NL = FlagImages[5];
  Img_DEFull = FlagImagesFull[0], Img_GBFull = FlagImagesFull[1], Img_ESFull = FlagImagesFull[2];
  Img_ITFull = FlagImagesFull[3], Img_FRFull = FlagImagesFull[4], Img_NLFull = FlagImagesFull[5];
  RB_DE = LanguageButtons[0], RB_GB = LanguageButtons[1], RB_ES = LanguageButtons[2];
  RB_IT = LanguageButtons[3], RB_FR = LanguageButtons[4], RB_NL = LanguageButtons[5];
  Shp_OptionsVLine = new TShape(page, QStringLiteral("Shp_OptionsVLine"), QColor(200, 200, 200));
  Shp_OptionsVLine->setGeometry(256, 10, 1, 215);
  Shp_OptionsHLine = new TShape(page, QStringLiteral("Shp_OptionsHLine"), QColor(200, 200, 200));
  Shp_OptionsHLine->setGeometry(270, 114, 300, 1);

  GB_EinheitenSystem = makeGroup(page, QStringLiteral("GB_EinheitenSystem"),
                                 QStringLiteral("EINHEITENSYSTEM (DEFAULT)"), QRect(286, 7, 275, 98));
  auto* systemGroup = new QButtonGroup(GB_EinheitenSystem);
  // Holds the addresses of the member pointers, so that the loop can assign each member as well as
  // name and place its button. The buttons come out at y = 24, 47 and 70.
  const struct {
    QRadioButton** button;
    const char* name;
    const char* caption;
  } systems[] = {{&RB_metrisch, "RB_metrisch", "metrisch"},
                 {&RB_imperial, "RB_imperial", "imperial"},
                 {&RB_mixed, "RB_mixed", "gemischt"}};
  for (int i = 0; i < 3; ++i) {
    *systems[i].button = new QRadioButton(QString::fromLatin1(systems[i].caption), GB_EinheitenSystem);
    (*systems[i].button)->setObjectName(QString::fromLatin1(systems[i].name));
    ui::SetFont((*systems[i].button), ui::CalibriFont(15));
    (*systems[i].button)->setGeometry(16, 24 + i * 23, 240, 22);
    systemGroup->addButton(*systems[i].button);
  }
  RB_metrisch->setChecked(true);

  GB_Berechnung =
      makeGroup(page, QStringLiteral("GB_Berechnung"), QStringLiteral("BERECHNUNGSOPTIONEN"), QRect(287, 131, 274, 88));
  Lab_Runden = new TLabel(GB_Berechnung, QStringLiteral("Lab_Runden"), QStringLiteral("Ergebnisse runden auf:"));
  ui::SetFont(Lab_Runden, ui::CalibriFont(15));
  Lab_Runden->setGeometry(16, 24, 240, 20);
  CB_Nachkomma = new TComboBox(GB_Berechnung, QStringLiteral("CB_Nachkomma"));
  ui::SetFont(CB_Nachkomma, ui::CalibriFont(15));
  // Each entry is the bare number, since the window selects the current count of decimals by
  // searching for its text. A count outside 1 to 9 is not found and leaves the box without a
  // selection.
  for (int n = 1; n <= 9; ++n) CB_Nachkomma->addItem(QString::number(n));
  CB_Nachkomma->setGeometry(16, 50, 48, 24);
  Lab_Nachkomma = new TLabel(GB_Berechnung, QStringLiteral("Lab_Nachkomma"), QStringLiteral("Nachkommastellen"));
  ui::SetFont(Lab_Nachkomma, ui::CalibriFont(15));
  Lab_Nachkomma->setGeometry(72, 52, 190, 20);

  Btn_OptionsOK = new QPushButton(QStringLiteral("OK"), page);
  Btn_OptionsOK->setObjectName(QStringLiteral("Btn_OptionsOK"));
  Btn_OptionsOK->setGeometry(433, 243, 68, 21);
  Btn_Abbruch = new QPushButton(QStringLiteral("Abbruch"), page);
  Btn_Abbruch->setObjectName(QStringLiteral("Btn_Abbruch"));
  Btn_Abbruch->setGeometry(508, 243, 68, 21);
  for (QPushButton* button : {Btn_OptionsOK, Btn_Abbruch}) ui::SetFont(button, ui::CalibriFont(12));
}

// BuildControls() must have run, as the pointers are null until then. The keys have to match the
// German entries of the text table exactly. The language buttons are left out, so each keeps the
// caption it was built with whatever language is previewed; "OK" stays as it is too.
void OptionsPage::retranslate(int language)
{
  GB_Language->setTitle(calctext::Text("SPRACHE", language));
  GB_Berechnung->setTitle(calctext::Text("BERECHNUNGSOPTIONEN", language));
  Lab_Runden->setText(calctext::Text("Ergebnisse runden auf:", language));
  Lab_Nachkomma->setText(calctext::Text("Nachkommastellen", language));
  Btn_Abbruch->setText(calctext::Text("Abbruch", language));
  Btn_Abbruch->setToolTip(calctext::Text("Esc: schließen, ohne zu übernehmen", language));
  GB_EinheitenSystem->setTitle(calctext::Text("EINHEITENSYSTEM (DEFAULT)", language));
  RB_metrisch->setText(calctext::Text("metrisch", language));
  RB_imperial->setText(calctext::Text("imperial", language));
  RB_mixed->setText(calctext::Text("gemischt", language));
}
