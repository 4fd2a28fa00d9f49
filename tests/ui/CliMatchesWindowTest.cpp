// The command-line program and the window give the same texts: generated
// inputs are typed into each calculation page and passed to fenwold-calc, and
// every result field's text and tooltip, and every input's marking, must
// agree with the program's JSON.
#include <QRadioButton>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "CalcPageFixture.h"
#include "Cli.h"
#include "numbers/NumberRules.h"
#include "vacuum/PageDescriptions.h"

namespace {

using fenwold::calc::PageDescription;

// What a user types: typical values, range edges, both separators, and
// texts the number rules reject.
const char* const kNumbers[] = {"0",   "1",    "2",     "10",    "0,5",    "0.5", "-0,6",  "-0.6", "100",
                                "2,5", "-0,1", "-0,98", "-17,7", "0,0001", "350", "-240",  "50",   "1,01",
                                "7,",  "-",    "x1",    "1,2,3", "-600",   "3",   "12345", "0,9",  "-0,95"};

// Values that pass the page's checks, so that most cases reach a result:
// per input name, and for pressures per unit.
struct Typical {
  std::string_view name;
  std::string_view unit;  // empty: any unit
  std::vector<const char*> texts;
};
const Typical kTypical[] = {
    {"vacuum", "bar", {"-0,6", "-0.4", "0,8"}},
    {"vacuum", "mbar", {"-600", "-400,5"}},
    {"vacuum", "inHg", {"-17,7", "-12"}},
    {"vacuum", "inH2O", {"-240", "-200"}},
    {"required-pressure", "bar", {"4,5", "5"}},
    {"required-pressure", "mbar", {"4500"}},
    {"required-pressure", "inHg", {"133"}},
    {"required-pressure", "inH2O", {"1806"}},
    {"system-pressure", "bar", {"6", "7,5"}},
    {"system-pressure", "mbar", {"6000"}},
    {"system-pressure", "inHg", {"177"}},
    {"system-pressure", "inH2O", {"2409"}},
    {"friction", "", {"0,5", "0.3", "1"}},
    {"safety", "", {"2", "1,5"}},
    {"cups", "", {"1", "4", "6"}},
    {"count", "", {"1", "4", "6"}},
    {"acceleration", "", {"1", "9,81"}},
    {"time", "", {"2", "0,5"}},
    {"velocity", "", {"30", "60", "45"}},
    {"", "", {"10", "2,5", "100", "0.7", "50"}},
};

constexpr int kCasesPerPage = 300;

class CliMatchesWindow : public CalcPageTest {
 protected:
  // Picks a random entry of a box as a user does; returns its text.
  QString pickAny(QComboBox* box)
  {
    const int index = std::uniform_int_distribution<int>(0, box->count() - 1)(m_random);
    pickEntry(box, box->itemText(index));
    return box->currentText();
  }

  // Mostly a typical value of the input, now and then any text.
  const char* anyNumber(std::string_view name, const QString& unit)
  {
    if (m_random() % 4 == 0)
      return kNumbers[std::uniform_int_distribution<std::size_t>(0, std::size(kNumbers) - 1)(m_random)];
    for (const Typical& typical : kTypical) {
      if (!typical.name.empty() && typical.name != name) continue;
      if (!typical.unit.empty() && QString::fromUtf8(typical.unit.data(), typical.unit.size()) != unit) continue;
      return typical.texts[m_random() % typical.texts.size()];
    }
    return "1";
  }

  std::mt19937 m_random{20261214};
};

TEST_F(CliMatchesWindow, EveryPageGivesTheSameTexts)
{
  for (const PageDescription& page : fenwold::calc::kPages) {
    int validCases = 0;
    pickEntry(Form1->CB_BerArten, Form1->CB_BerArten->itemText(static_cast<int>(page.id) - 1));
    for (int n = 0; n < kCasesPerPage; ++n) {
      std::vector<std::string> args{std::string(page.name), "--json"};
      if (page.id == fenwold::calc::PageId::SchlVert) {
        const bool toMain = m_random() % 2 == 1;
        QTest::mouseClick(find<QRadioButton>(toMain ? "RB_SchlVertNebenHaupt" : "RB_SchlVertHauptNeben"),
                          Qt::LeftButton);
        args.insert(args.end(), {"--direction", toMain ? "branches-to-main" : "main-to-branches"});
      }
      // Units first: a unit change converts its field, which is typed afterwards.
      std::vector<QString> units(page.inputs.size());
      for (std::size_t i = 0; i < page.inputs.size(); ++i) {
        const auto& row = page.inputs[i];
        if (!row.sizeChoiceBox.empty()) pickAny(find<QComboBox>(std::string(row.sizeChoiceBox).c_str()));
        if (!row.unitBox.empty()) units[i] = pickAny(find<QComboBox>(std::string(row.unitBox).c_str()));
      }
      // The cup-diameter results follow their first box.
      for (std::size_t i = 0; i < page.results.size(); ++i) {
        const auto& row = page.results[i];
        if (row.unitBox.empty() || (page.id == fenwold::calc::PageId::Durch && i > 0)) continue;
        const QString unit = pickAny(find<QComboBox>(std::string(row.unitBox).c_str()));
        args.push_back(std::string(row.name) + "=" + unit.toStdString());
      }
      for (std::size_t i = 0; i < page.inputs.size(); ++i) {
        const char* number = anyNumber(page.inputs[i].name, units[i]);
        typeInto(find<QLineEdit>(std::string(page.inputs[i].field).c_str()), QString::fromUtf8(number));
        args.push_back(std::string(page.inputs[i].name) + "=" + number + units[i].toStdString());
      }

      const std::string separator = fenwold::SystemDecimalSeparator();
      if (separator == ",") args.push_back("--decimal-comma");
      std::istringstream in;
      std::ostringstream out;
      std::ostringstream err;
      fenwold::cli::RunCli(args, in, out, err);
      fenwold::SetSystemDecimalSeparator(separator);

      std::string call;
      for (const std::string& arg : args) call += arg + " ";
      SCOPED_TRACE(call);
      const auto doc = nlohmann::json::parse(out.str());
      ASSERT_FALSE(doc["stopped"].get<bool>()) << err.str();
      validCases += doc["valid"].get<bool>();
      // Each input is marked as the program judges it.
      for (std::size_t i = 0; i < page.inputs.size(); ++i)
        EXPECT_EQ(orange(find<QLineEdit>(std::string(page.inputs[i].field).c_str())),
                  !doc["inputs"][i]["valid"].get<bool>())
            << page.inputs[i].name;
      for (std::size_t i = 0; i < page.results.size(); ++i) {
        const auto* field = find<QLineEdit>(std::string(page.results[i].field).c_str());
        EXPECT_EQ(field->text().toStdString(), doc["results"][i]["text"].get<std::string>()) << page.results[i].name;
        EXPECT_EQ(field->toolTip().toStdString(), doc["results"][i]["hint"].get<std::string>()) << page.results[i].name;
      }
    }
    // Enough of the cases reach a result to compare numbers, not only "---".
    EXPECT_GT(validCases, kCasesPerPage / 5) << page.name;
  }
}

}  // namespace
