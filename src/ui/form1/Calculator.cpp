// The vacuum calculator page: its header (calculation choice and unit-system
// buttons), the nine calculation pages, the hidden vacuum-generator choice and
// the start-up's imperial vacuum defaults.
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <algorithm>

#include "CalcUnit.h"
#include "Controls.h"
#include "access/Naming.h"
#include "form1/CalculatorTexts.h"
#include "pages/CalcPage.h"
#include "texts/LanguageUnit.h"
#include "vacuum/CalcSchl.h"

namespace {

// Builds the calculator's frame, fills it with the calculation pages and keeps the choice box, the
// visible page and the captions in step. buildCalculatorPage() has to run before buildCalcPages(),
// which adds its pages to the stack made there. A calculation is known by its number from 1 to 9,
// held in FAktBerArt; the sorted box is matched by name, and the stack shows the page at number
// minus one. Generator choice and imperial defaults write into input fields of the pages, and
// their start-up entry points postpone themselves until the late pages exist.
QRadioButton* makeSystemButton(QWidget* parent, const char* name, const QRect& geometry)
{
  auto* button = new QRadioButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  ui::SetFont(button, ui::CalibriFont(12));
  button->setGeometry(geometry);
  return button;
}

// Entry 1 of the generator list is blank; entries 2 to 4 name a kind.
constexpr int kFirstGeneratorKind = 2;

}  // namespace

void TForm1::buildCalculatorPage()
{
  QWidget* page = TS_Calculator;
  Pan_ZwischenHead = new QWidget(page);
  Pan_ZwischenHead->setObjectName(QStringLiteral("Pan_ZwischenHead"));
  Pan_ZwischenHead->setGeometry(0, 0, 596, 34);

  Lab_BerArt = new TLabel(Pan_ZwischenHead, QStringLiteral("Lab_BerArt"));
  ui::SetFont(Lab_BerArt, ui::CalibriFont(12, true));
  Lab_BerArt->setGeometry(4, 6, 104, 22);
  Lab_BerArt->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  CB_BerArten = new TComboBox(Pan_ZwischenHead, QStringLiteral("CB_BerArten"));
  ui::SetFont(CB_BerArten, ui::CalibriFont(15));
  CB_BerArten->setGeometry(110, 5, 268, 24);

  // The unit systems: one group, for the arrow keys and for a screen reader.
  auto* systems = new QWidget(Pan_ZwischenHead);
  systems->setObjectName(QStringLiteral("Pan_CalcSystems"));
  systems->setGeometry(380, 6, 213, 22);
  accessible::NameByKey(systems, "Einheitensystem:");
  // Three buttons of 71 pixels fill the panel's 213. Sharing this parent makes them exclude one
  // another, so checking one clears the others.
  RB_CalcMetric = makeSystemButton(systems, "RB_CalcMetric", QRect(0, 0, 71, 22));
  RB_CalcImperial = makeSystemButton(systems, "RB_CalcImperial", QRect(71, 0, 71, 22));
  RB_CalcMixed = makeSystemButton(systems, "RB_CalcMixed", QRect(142, 0, 71, 22));
  RB_CalcMetric->setChecked(true);

  PageControl2 = new QStackedWidget(page);
  PageControl2->setObjectName(QStringLiteral("PageControl2"));
  PageControl2->setGeometry(0, 36, 596, 244);

  // Runs once all the controls it writes to exist. Filling the box from code does not emit
  // activated, so CB_BerArtenChange() answers only to the user.
  retranslateCalculator();
  connect(CB_BerArten, &QComboBox::activated, this, [this] { CB_BerArtenChange(); });
}

void TForm1::buildCalcPages()
{
  // Each calculation page builds its own controls; the window then names them.
  for (const fenwold::calc::PageDescription& description : fenwold::calc::kPages) {
    pages::CalcPage* calcPage = pages::MakeCalcPage(description.id, m_pageHost, PageControl2);
    // The stack's order is that of kPages, while CalcPages is indexed by id: id 1 goes to place 0.
    // CB_BerArtenChange() uses number minus one as the stack index, so kPages must list the ids in
    // ascending order without gaps.
    PageControl2->addWidget(calcPage);
    CalcPages[std::size_t(description.id) - 1] = calcPage;
  }
  // Needs every page in CalcPages, so it stays after the loop.
  NameCalcPageControls();
  addResultGrips();
}

void TForm1::NameCalcPageControls()
{
  using fenwold::calc::PageId;
  const pages::CalcPage* page = nullptr;
// The member's name is also the object name searched for: an entry (TLabel, Lab_X) becomes Lab_X =
// page->Find<TLabel>("Lab_X"). Renaming a member therefore means renaming the control's object
// too. The search uses whatever page points to at that moment, so page is set before each list.
#define FENWOLD_NAME_CONTROL(Type, Name) Name = page->Find<Type>(#Name);
  // Must follow the order of the page ids, since entry i receives CalcPages[i].
  QWidget** const tabs[] = {&TS_Evak,         &TS_Durchmesser, &TS_Saugkraft,    &TS_Saugverm,     &TS_Schlauch,
                            &TS_AnzahlSauger, &TS_Haltekraft,  &TS_SchlauchVert, &TS_Druckschlauch};
  for (std::size_t i = 0; i < CalcPages.size(); ++i) *tabs[i] = CalcPages[i];
  page = &CalcPageOf(PageId::Evak);
  FENWOLD_EVAK_PAGE_CONTROLS(FENWOLD_NAME_CONTROL)
  page = &CalcPageOf(PageId::Durch);
  FENWOLD_DURCH_PAGE_CONTROLS(FENWOLD_NAME_CONTROL)
  page = &CalcPageOf(PageId::Kraft);
  FENWOLD_KRAFT_PAGE_CONTROLS(FENWOLD_NAME_CONTROL)
  page = &CalcPageOf(PageId::SV);
  FENWOLD_SV_PAGE_CONTROLS(FENWOLD_NAME_CONTROL)
  page = &CalcPageOf(PageId::Schl);
  FENWOLD_SCHL_PAGE_CONTROLS(FENWOLD_NAME_CONTROL)
  page = &CalcPageOf(PageId::Anz);
  FENWOLD_ANZ_PAGE_CONTROLS(FENWOLD_NAME_CONTROL)
  page = &CalcPageOf(PageId::Halt);
  FENWOLD_HALT_PAGE_CONTROLS(FENWOLD_NAME_CONTROL)
  page = &CalcPageOf(PageId::SchlVert);
  FENWOLD_SCHLVERT_PAGE_CONTROLS(FENWOLD_NAME_CONTROL)
  for (std::size_t i = 0; i < Shp_Sub.size(); ++i)
    Shp_Sub[i] = page->Find<TShape>(QStringLiteral("Shp_Sub%1").arg(i + 1).toLatin1().constData());
  // Moves on only after the Shp_Sub shapes are found, as they are searched for on the SchlVert
  // page.
  page = &CalcPageOf(PageId::DrSchl);
  FENWOLD_DRSCHL_PAGE_CONTROLS(FENWOLD_NAME_CONTROL)
#undef FENWOLD_NAME_CONTROL
}

void TForm1::retranslateCalculator()
{
  ShowVacuumHeading();
  RB_CalcMetric->setText(calctext::Text("metrisch", FSprache));
  RB_CalcImperial->setText(calctext::Text("imperial", FSprache));
  RB_CalcMixed->setText(calctext::Text("gemischt", FSprache));
  FillCalcTypeBox();
}

void TForm1::ShowVacuumHeading()
{
  Lab_BerArt->setText(calctext::Text("BERECHNUNGSART:", FSprache));
}

void TForm1::FillCalcTypeBox()
{
  // Sorted as a reader of the shown language expects, whatever the system's
  // locale: by code point "Distribución" would come before "Diámetro".
  QStringList names;
  for (int k : fenwold::CalcTypeOrder(FSprache)) names << calctext::CalcTypeName(k, FSprache);
  CB_BerArten->clear();
  CB_BerArten->addItems(names);
  // The place of a calculation differs between languages, so the current one is found again by its
  // name.
  CB_BerArten->setCurrentIndex(CB_BerArten->findText(calctext::CalcTypeName(FAktBerArt, FSprache)));
}

void TForm1::CB_BerArtenChange()
{
  // The list is sorted: the calculation is found by its name, not its place.
  int k = 0;
  for (int i = 1; i <= calctext::kCalcTypeCount; ++i)
    if (CB_BerArten->currentText() == calctext::CalcTypeName(i, FSprache)) k = i;
  // No name matched, for instance with nothing selected: calculation and page stay as they are.
  if (k == 0) return;
  FAktBerArt = k;
  // Calculation 4 shows the page at index 3.
  PageControl2->setCurrentIndex(k - 1);
}

// ---- Vacuum generator ---------------------------------------------------------

QString TForm1::VakErzeugerToGerman(const QString& text) const
{
  QString german;
  // Starts at 2 so that the blank entry never counts as a kind. Text that matches no name in the
  // shown language gives an empty result, which ApplyVakErzeuger() takes as nothing to do.
  for (int k = kFirstGeneratorKind; k <= calctext::kGeneratorCount; ++k)
    if (text == calctext::GeneratorName(k, FSprache)) german = calctext::GeneratorName(k, 1);
  return german;
}

void TForm1::ApplyVakErzeuger(const QString& generatorText)
{
  const QString german = VakErzeugerToGerman(generatorText);
  if (german.trimmed().isEmpty()) return;
  // The velocity is looked up by the German name, hence the translation back. An empty answer
  // leaves the field's number alone.
  const std::string velocity = fenwold::GeneratorVelocityText(german.toStdString());
  if (!velocity.empty()) Ed_SchlInputGeschw->setText(QString::fromStdString(velocity));
}

void TForm1::CB_VakErzeugerChange()
{
  ApplyVakErzeuger(CB_VakErzeuger->currentText());
}

void TForm1::SelectVakErzeugerIndex(int index)
{
  // Until the late pages are built the call is queued with its index and runs again later; the box
  // and the velocity field are not touched before that.
  if (!LatePagesBuilt()) return OnLatePages([this, index] { SelectVakErzeugerIndex(index); });
  // An index outside the list selects nothing and leaves the velocity alone.
  if (index < 0 || index >= CB_VakErzeuger->count()) return;
  CB_VakErzeuger->setCurrentIndex(index);
  // Selecting from code does not emit activated, so the velocity is applied here.
  ApplyVakErzeuger(CB_VakErzeuger->currentText());
}

// ---- Imperial defaults of the vacuum inputs ------------------------------------

void TForm1::SetImperialVacuumDefaults()
{
  // Postponed like the generator choice, because the boxes and fields below belong to the
  // calculation pages.
  if (!LatePagesBuilt()) return OnLatePages([this] { SetImperialVacuumDefaults(); });
  const std::pair<QComboBox*, QLineEdit*> pairs[] = {{CB_AnzInputDruck, Ed_AnzInputDruck},
                                                     {CB_EvakInputDruck, Ed_EvakInputVak},
                                                     {CB_DurchInputDruck, Ed_DurchInputDruck},
                                                     {CB_KraftInputDruck, Ed_KraftInputDruck},
                                                     {CB_SVInputVak, Ed_SVInputVak}};
  // Written with a comma whatever the decimal separator.
  const struct {
    const char* unit;
    const char* text;
  } passes[] = {{"inHg", "-17,7"}, {"inH2O", "-240"}};
  for (const auto& pass : passes) {
    for (const auto& [box, field] : pairs) {
      // Only a box showing one of the two units has its field overwritten: inHg gives -17,7 and
      // inH2O gives -240, while a box on another unit keeps its number. The unit is compared
      // exactly, letter case included.
      if (box->currentText() == QLatin1String(pass.unit)) field->setText(QLatin1String(pass.text));
    }
  }
}
