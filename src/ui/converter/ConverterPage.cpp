// The unit converter page: its controls, captions and pictures.
#include "converter/ConverterPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>

#include "Controls.h"
#include "Pictures.h"
#include "form1/CalculatorTexts.h"
#include "form1/PagePictures.h"
#include "texts/LanguageUnit.h"

namespace {

// Design geometry of the page. The value fields start 82 pixels wide; the
// grip sits on the field's last pixel column, the unit symbol 17 pixels and
// the favourites icon 7 pixels right of the grip (the width appliers and the
// drag keep these distances).
constexpr int kLeft = 20;
// The boxes end at 20 + 280 = 300, which leaves 20 pixels before the value fields at 320.
constexpr int kBoxWidth = 280;
constexpr int kRowHeight = 26;
constexpr int kValueLeft = 320;
constexpr int kValueWidth = 82;
// 320 + 82 - 1 = 401. Grip, unit symbol and favourites icon are all placed from this value, so a
// new field width moves them together.
constexpr int kGripLeft = kValueLeft + kValueWidth - 1;
// Row tops are those of the boxes and fields; each caption starts 20 pixels higher. The start row
// covers 84 to 110 and the target caption begins at 138, which leaves room for the icon between
// them.
constexpr int kStartRowTop = 84;
constexpr int kTargetRowTop = 158;
constexpr int kIconSize = 20;

// The parent owns the label and deletes it, so the page's members are plain pointers. The same
// holds for the other helpers below.
TLabel* makeLabel(QWidget* parent, const char* name, const QRect& box, bool bold = false)
{
  auto* label = new TLabel(parent, QString::fromLatin1(name));
  ui::SetFont(label, ui::CalibriFont(15, bold));
  label->setGeometry(box);
  return label;
}

QComboBox* makeBox(QWidget* parent, const char* name, const QRect& box)
{
  auto* combo = new TComboBox(parent, QString::fromLatin1(name));
  // Not editable, so the box's text is one of its entries or empty; the converter looks up
  // categories and units by that text.
  combo->setEditable(false);
  ui::SetFont(combo, ui::CalibriFont(15));
  combo->setMaxVisibleItems(20);
  combo->setGeometry(box);
  return combo;
}

TEdit* makeField(QWidget* parent, const char* name, const QRect& box)
{
  auto* field = new TEdit(parent, QString::fromLatin1(name));
  ui::SetFont(field, ui::CalibriFont(15));
  field->setGeometry(box);
  return field;
}

TLabel* makeGrip(QWidget* parent, const char* name, int top)
{
  TLabel* grip = makeLabel(parent, name, QRect(kGripLeft, top, 10, kRowHeight));
  ui::SetPicture(grip, QStringLiteral("grip"));
  grip->setCursor(Qt::SizeHorCursor);
  return grip;
}

// Holds a picture for SetFavoriteIconState to copy by name and is not meant to be seen, so its
// position does not matter. Without the explicit hide it would appear together with the page.
TLabel* makeHiddenPicture(QWidget* parent, const char* name, const char* picture)
{
  TLabel* image = makeLabel(parent, name, QRect(0, 0, kIconSize, kIconSize));
  ui::SetPicture(image, QString::fromLatin1(picture));
  image->hide();
  return image;
}

}  // namespace

// Builds the controls without their translated captions, which stay empty until retranslate is
// called. The boxes are likewise left empty, and the favourites icon has no picture until the
// converter sets its state.
ConverterPage::ConverterPage(QWidget* parent) : QWidget(parent)
{
  setObjectName(QStringLiteral("TS_Einheit"));
  QWidget* page = this;

  Lab_Einheit = makeLabel(page, "Lab_Einheit", QRect(kLeft, 8, kBoxWidth, 20), true);
  CB_Einheiten = makeBox(page, "CB_Einheiten", QRect(kLeft, 28, kBoxWidth, kRowHeight));

  Lab_Startgroesse = makeLabel(page, "Lab_Startgroesse", QRect(kLeft, kStartRowTop - 20, kBoxWidth, 20));
  CB_Start = makeBox(page, "CB_Start", QRect(kLeft, kStartRowTop, kBoxWidth, kRowHeight));
  Lab_Startwert = makeLabel(page, "Lab_Startwert", QRect(kValueLeft, kStartRowTop - 20, 170, 20));
  Ed_Startwert = makeField(page, "Ed_Startwert", QRect(kValueLeft, kStartRowTop, kValueWidth, kRowHeight));
  Img_Resize1 = makeGrip(page, "Img_Resize1", kStartRowTop);
  Lab_StartUnit =
      makeLabel(page, "Lab_StartUnit", QRect(kGripLeft + pagepictures::kAfterGrip, kStartRowTop, 120, kRowHeight));

  Lab_Zielgroesse = makeLabel(page, "Lab_Zielgroesse", QRect(kLeft, kTargetRowTop - 20, kBoxWidth, 20));
  CB_Ziel = makeBox(page, "CB_Ziel", QRect(kLeft, kTargetRowTop, kBoxWidth, kRowHeight));
  Lab_Zielwert = makeLabel(page, "Lab_Zielwert", QRect(kValueLeft, kTargetRowTop - 20, 170, 20));
  Ed_Zielwert = makeField(page, "Ed_Zielwert", QRect(kValueLeft, kTargetRowTop, kValueWidth, kRowHeight));
  Img_Resize2 = makeGrip(page, "Img_Resize2", kTargetRowTop);
  Lab_ZielUnit =
      makeLabel(page, "Lab_ZielUnit", QRect(kGripLeft + pagepictures::kAfterGrip, kTargetRowTop, 120, kRowHeight));

  // The icon lies between the two value rows, under the grips.
  Img_FavAdd = makeHiddenPicture(page, "Img_FavAdd", "fav_add");
  Img_FavRem = makeHiddenPicture(page, "Img_FavRem", "fav_remove");
  Img_FavAddDisabled = makeHiddenPicture(page, "Img_FavAddDisabled", "fav_add_disabled");
  Img_FavRemDisabled = makeHiddenPicture(page, "Img_FavRemDisabled", "fav_remove_disabled");
  // Placed at x 401 + 7 = 408 and y 84 + 26 + 4 = 114; at 20 pixels high it ends at 134, just
  // above the target caption.
  Img_Favoriten =
      makeLabel(page, "Img_Favoriten", QRect(kGripLeft + 7, kStartRowTop + kRowHeight + 4, kIconSize, kIconSize));
  Img_Favoriten->setCursor(Qt::PointingHandCursor);

  // The reference pressure of "Normliter [Nl]", its field under the value fields.
  Pan_EinhDruck = new QWidget(page);
  Pan_EinhDruck->setObjectName(QStringLiteral("Pan_EinhDruck"));
  Pan_EinhDruck->setGeometry(kLeft, 198, 540, kRowHeight + 2);
  // Children of the panel are placed relative to it. The panel starts at 20, so 320 - 20 = 300
  // puts the pressure field exactly under the value fields.
  const int fieldLeft = kValueLeft - kLeft;
  Lab_EinhDruck = makeLabel(Pan_EinhDruck, "Lab_EinhDruck", QRect(0, 1, fieldLeft - 8, kRowHeight));
  Lab_EinhDruck->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Kept as a TEdit for the next call, because the member Ed_EinhDruck is only a QLineEdit pointer
  // and does not offer liftLengthLimit.
  TEdit* pressure = makeField(Pan_EinhDruck, "Ed_EinhDruck", QRect(fieldLeft, 1, 60, kRowHeight));
  pressure->liftLengthLimit();
  // Gives the conversions a reference pressure from the start, since they read this field's text
  // even while the panel is hidden.
  pressure->setText(QStringLiteral("1"));
  Ed_EinhDruck = pressure;
  Lab_EinhBar = makeLabel(Pan_EinhDruck, "Lab_EinhBar", QRect(fieldLeft + 68, 1, 40, kRowHeight));
  Lab_EinhBar->setText(QStringLiteral("bar"));
  // Hidden explicitly, because Ed_EinhDruckChange asks isHidden(), which tells the panel's own
  // state and not whether the page happens to be on screen.
  Pan_EinhDruck->hide();

  for (TLabel* label : {Lab_StartUnit, Lab_ZielUnit, Lab_EinhBar})
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // Each call places the second control directly after the first, so the pairs form a chain and
  // must stay in this order. The order follows the rows, value after unit; the pressure field
  // comes last and is skipped while its panel is hidden.
  QWidget::setTabOrder(CB_Einheiten, CB_Start);
  QWidget::setTabOrder(CB_Start, Ed_Startwert);
  QWidget::setTabOrder(Ed_Startwert, CB_Ziel);
  QWidget::setTabOrder(CB_Ziel, Ed_Zielwert);
  QWidget::setTabOrder(Ed_Zielwert, Ed_EinhDruck);
}

// Sets only the fixed captions, looked up by their German text. Box entries, unit symbols and the
// icon's hint depend on the selection and are renewed by UnitConverter::RefillUnitConverter; "bar"
// is the same in every language here and is set once in the constructor.
void ConverterPage::retranslate(int language)
{
  using calctext::Text;
  Lab_Einheit->setText(Text("EINHEIT:", language));
  Lab_Startgroesse->setText(Text("Startgröße", language));
  Lab_Zielgroesse->setText(Text("Zielgröße", language));
  Lab_Startwert->setText(Text("Startwert", language));
  Lab_Zielwert->setText(Text("Zielwert", language));
  Lab_EinhDruck->setText(Text("Druck P(abs.)", language));
}
