/*
 * Starts the application and checks the accessible names of its input fields: two against their
 * exact label text, the rest of both windows for not being empty.
 */
#include <QPushButton>

#include "FlaechenBerUnit.h"
#include "FormFixture.h"

namespace {

using Accessibility = FormTest;

// Screen readers name each input field by its label.
TEST_F(Accessibility, EveryInputFieldHasItsLabelAsName)
{
  start();
  const struct {
    const char* field;
    const char* name;
  } examples[] = {{"Ed_EvakInputVerm", "Saugvermögen Vakuumerzeuger"}, {"Ed_Startwert", "Startwert"}};
  for (const auto& example : examples)
    EXPECT_EQ(find<QLineEdit>(example.field)->accessibleName(), QString::fromUtf8(example.name)) << example.field;
  for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2)}) {
    for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
      // Read-only fields show results and are exempt; a new editable field without a name fails
      // here.
      if (field->isReadOnly()) continue;
      EXPECT_FALSE(field->accessibleName().isEmpty()) << field->objectName().toStdString();
    }
  }
}

}  // namespace
