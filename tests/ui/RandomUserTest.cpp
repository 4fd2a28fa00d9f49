// A random user: many thousand random actions over every window, from a fixed
// seed, with the invariants of the windows checked after each one.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <random>

#include "Controls.h"
#include "FlaechenBerUnit.h"
#include "FormFixture.h"
#include "ReibwertUnit.h"
#include "vacuum/UnitSystemTable.h"

namespace {

// Each step is one call of act, which types, picks or clicks, followed by check. The helpers draw
// their choices from the one generator through below, so an additional draw anywhere changes all
// the actions after it.
class RandomUser : public FormTest {
 protected:
  std::mt19937 random{20261214};

  // Gives 0 to n - 1, so below(6) is 0 to 5. For n of 0 or less it gives 0 without a draw, which
  // avoids a division by zero; callers must still test for an empty list before they use the
  // result as an index.
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); }

  // Collects the widgets a user could reach now: enabled and visible in an open window. The list
  // is built anew for each action, since the action before may have changed page or closed a
  // window.
  template <typename T>
  QList<T*> visibleOf()
  {
    QList<T*> found;
    for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3)}) {
      if (!window || !window->isVisible()) continue;
      for (T* widget : window->findChildren<T*>())
        if (widget->isVisibleTo(window) && widget->isEnabled()) found.append(widget);
    }
    return found;
  }

  QString randomText()
  {
    static const QStringList pieces = {
        "0",         "1",   "7",          "12,5", "-0,6", "0.5", ",",   ".",
        "-",         "-,",  "+",          "e",    "abc",  " ",   "1e5", "99999999999999999999",
        "0,0000001", "-30", "2147483648", "ä"};
    // Cases 0 and 1 come up once in six each; the other four draws go to the default.
    switch (below(6)) {
      case 0:
        return QString(1 + below(60), QChar(u'0' + below(10)));  // long digit runs, past 50 characters too
      case 1:
        // A whole part from -50000 to 49999, a comma or a point, then 0 to 999, such as "-123,45"
        // or "7.0".
        return QString::number(below(100000) - 50000) + (below(2) ? QStringLiteral(",") : QStringLiteral(".")) +
               QString::number(below(1000));
      default: {
        QString text;
        // The loop includes 0, so it joins one to four pieces: a draw of 2 takes three, for
        // example "-", "7" and "," for "-7,".
        for (int i = below(4); i >= 0; --i) text += pieces[below(pieces.size())];
        return text;
      }
    }
  }

  void typeRandomly()
  {
    const auto fields = visibleOf<QLineEdit>();
    QList<QLineEdit*> inputs;
    for (QLineEdit* field : fields)
      if (!field->isReadOnly()) inputs.append(field);
    if (inputs.isEmpty()) return;
    QLineEdit* field = inputs[below(inputs.size())];
    const QString text = randomText();
    // One text in four is typed key by key; the others are set in one go, which also brings in
    // texts that a validator would keep out.
    if (below(4) == 0) {
      QString typed = text.left(12);                               // real key presses, kept short for speed
      typed.remove(QRegularExpression(QStringLiteral("[^ -~]")));  // the key simulation knows ASCII only
      typeInto(field, typed);
    } else {
      field->setText(text);
    }
  }

  void pickRandomly()
  {
    const auto boxes = visibleOf<QComboBox>();
    if (boxes.isEmpty()) return;
    QComboBox* box = boxes[below(boxes.size())];
    if (box->count() == 0) return;
    // Way 0 steps with the arrow keys, way 1 uses the opened list, and ways 2 and 3, half of the
    // draws, set an entry directly.
    const int way = below(4);
    if (way == 0) {
      box->setFocus();
      QTest::keyClick(box, below(2) ? Qt::Key_Down : Qt::Key_Up);
    } else if (way == 1) {
      // Opens the list with the mouse and picks with the keyboard.
      QTest::mouseClick(box, Qt::LeftButton);
      QAbstractItemView* list = box->view();
      for (int steps = below(3); steps > 0; --steps) QTest::keyClick(list, Qt::Key_Down);
      QTest::keyClick(list, Qt::Key_Return);
    } else {
      const int index = below(box->count());
      box->setCurrentIndex(index);
      // setCurrentIndex does not raise activated by itself, so handlers of that signal would
      // otherwise not run.
      emit box->activated(index);  // what a pick from the opened list raises
    }
  }

  void clickRandomly()
  {
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : visibleOf<QAbstractButton>()) buttons.append(button);
    QList<TLabel*> labels;
    for (TLabel* label : visibleOf<TLabel>()) {
      // The logo and the footer open the web browser: not in a test.
      if (label == Form1->Img_Logo || label == Form1->Lab_wwwfenwold) continue;
      labels.append(label);
    }
    // Buttons and labels get half of the draws each; a draw for a button falls to the labels when
    // there is no button.
    if (below(2) == 0 && !buttons.isEmpty()) {
      buttons[below(buttons.size())]->click();
    } else if (!labels.isEmpty()) {
      TLabel* label = labels[below(labels.size())];
      if (below(5) == 0) {
        QTest::mousePress(label, Qt::RightButton);
        QTest::mouseRelease(label, Qt::RightButton);
      } else {
        QTest::mouseClick(label, Qt::LeftButton);
      }
    }
  }

  void act()
  {
    // Out of ten draws, five type, three pick and two click.
    switch (below(10)) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4:
        typeRandomly();
        break;
      case 5:
      case 6:
      case 7:
        pickRandomly();
        break;
      default:
        clickRandomly();
        break;
    }
    // On average one action in fifty also lets waiting events run, so delayed work falls at
    // varying points between the actions.
    if (below(50) == 0) QCoreApplication::processEvents();
  }

  // A result shows no result, nothing, or a number in the program's format.
  static bool isResultText(const QString& text)
  {
    // Takes "12", "-0,6" and "1,5E-7", but not "0.5", "+3" or "12,": the comma is the decimal sign
    // and needs digits on both sides.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(,[0-9]+)?(E-?[0-9]+)?$"));
    return text.isEmpty() || text == QStringLiteral("---") || number.match(text).hasMatch();
  }

  // A failed ASSERT leaves only this method, so the caller has to ask for the failure itself. The
  // step number in the messages tells how many actions led there.
  void check(int step)
  {
    for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2)}) {
      if (!window) continue;
      for (const QLineEdit* field : window->findChildren<QLineEdit*>()) {
        ASSERT_LE(field->text().size(), field->maxLength()) << step << " " << field->objectName().toStdString();
        // Read-only fields count as results, so a new one on Form1 or Form2 must keep to the
        // result format as well.
        if (field->isReadOnly()) {
          ASSERT_TRUE(isResultText(field->text())) << "step " << step << ": " << field->objectName().toStdString()
                                                   << " shows " << field->text().toStdString();
        }
      }
    }
    // FBackUnitsNeu must name the unit each box shows after every action, whichever way the box
    // was changed.
    for (std::string_view name : fenwold::CalcUnitBoxNames()) {
      const QString boxName = QString::fromUtf8(name.data(), static_cast<int>(name.size()));
      const QComboBox* box = Form1->findChild<QComboBox*>(boxName);
      ASSERT_NE(box, nullptr) << boxName.toStdString();
      ASSERT_EQ(Form1->FBackUnitsNeu.value(boxName), box->currentText())
          << "step " << step << ": " << boxName.toStdString();
    }
  }
};

TEST_F(RandomUser, ThousandsOfRandomActionsKeepEveryWindowSound)
{
  start();
  // A variable that is unset, not a number, or not above 0 gives the default of 20000 actions.
  const int actions = qEnvironmentVariableIntValue("FENWOLD_RANDOM_ACTIONS") > 0
                          ? qEnvironmentVariableIntValue("FENWOLD_RANDOM_ACTIONS")
                          : 20000;
  for (int step = 0; step < actions; ++step) {
    act();
    check(step);
    // Stops at the first broken state, so later steps do not bury it under follow-up failures.
    if (HasFatalFailure()) return;
  }

  // Whatever the user did, the settings written at close bring it all back.
  const QStringList favourites = Form1->FFavoriten;
  const int language = Form1->FSprache;
  const int mode = Form1->FMode;
  const int decimals = Form1->FAnzNachkomma;
  const bool mixed = Form1->RB_CalcMixed->isChecked();
  QMap<QString, QString> units;
  for (const QComboBox* box : Form1->findChildren<QComboBox*>())
    if (box->objectName().startsWith(QStringLiteral("CB_"))) units[box->objectName()] = box->currentText();
  restart();
  EXPECT_EQ(Form1->FFavoriten, favourites);
  EXPECT_EQ(Form1->FSprache, language);
  EXPECT_EQ(Form1->FMode, mode);
  EXPECT_EQ(Form1->FAnzNachkomma, decimals);
  EXPECT_EQ(Form1->RB_CalcMixed->isChecked(), mixed);
  // The start applies the default units of a metric or imperial system, so
  // every unit survives only in the mixed system.
  if (mixed) {
    for (std::string_view name : fenwold::CalcUnitBoxNames()) {
      const QString boxName = QString::fromUtf8(name.data(), static_cast<int>(name.size()));
      EXPECT_EQ(find<QComboBox>(boxName.toLatin1().constData())->currentText(), units.value(boxName))
          << boxName.toStdString();
    }
  }
}

}  // namespace
