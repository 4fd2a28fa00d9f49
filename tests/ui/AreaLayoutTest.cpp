// The texts of both side windows fit their labels, and the labels their
// boxes, in every language.
#include <QLabel>

#include "FlaechenBerUnit.h"
#include "FormFixture.h"
#include "ReibwertUnit.h"

namespace {

using AreaLayout = FormTest;

TEST_F(AreaLayout, SideWindowTextsFitInEveryLanguage)
{
  start();
  Form2->show();
  Form3->show();
  typeInto(Form2->Ed_InputLaenge, QStringLiteral("100"));
  typeInto(Form2->Ed_InputBreite, QStringLiteral("50"));
  for (int language = 1; language <= 6; ++language) {
    Form2->retranslate(language);
    Form3->retranslate(language);
    for (QWidget* window : {static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3)}) {
      for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        EXPECT_LE(label->sizeHint().width(), label->width())
            << label->objectName().toStdString() << " in language " << language << ": " << label->text().toStdString();
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
            << label->objectName().toStdString() << " leaves its box";
      }
    }
    SaveShot(Form2, QStringLiteral("area_%1").arg(language));
    SaveShot(Form3, QStringLiteral("friction_%1").arg(language));
  }
}

}  // namespace
