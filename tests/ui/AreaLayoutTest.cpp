// Both side windows in every language: every text fits its control, every
// control its box, and no two controls overlap but for the letters on the
// drawings.
#include <QLabel>

#include "FlaechenBerUnit.h"
#include "FormFixture.h"
#include "LayoutCheck.h"
#include "ReibwertUnit.h"

namespace {

using AreaLayout = FormTest;

// The letters L and B name the sides on the drawings of the two shapes.
bool LetterOnDrawing(const QWidget* a, const QWidget* b)
{
  auto isDrawing = [](const QWidget* w) { return w->objectName().startsWith(QLatin1String("Image")); };
  auto isLetter = [](const QWidget* w) { return w->objectName().startsWith(QLatin1String("Lab_")); };
  return (isDrawing(a) && isLetter(b)) || (isLetter(a) && isDrawing(b));
}

TEST_F(AreaLayout, SideWindowsAreTidyInEveryLanguage)
{
  start();
  Form2->show();
  Form3->show();
  typeInto(Form2->Ed_InputLaenge, QStringLiteral("100"));
  typeInto(Form2->Ed_InputBreite, QStringLiteral("50"));
  for (int language = 1; language <= 6; ++language) {
    Form2->retranslate(language);
    Form3->retranslate(language);
    SCOPED_TRACE("language " + std::to_string(language));
    ExpectTidy(Form2, {.byDesign = LetterOnDrawing});
    ExpectTidy(Form3);
    SaveShot(Form2, QStringLiteral("area_%1").arg(language));
    SaveShot(Form3, QStringLiteral("friction_%1").arg(language));
  }
}

}  // namespace
