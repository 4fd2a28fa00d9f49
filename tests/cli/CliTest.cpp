// fenwold-calc as a user calls it: command lines with the output they must
// give, under both decimal separators, and the ways a call can go wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Cli.h"
#include "CliCall.h"
#include "Version.h"
#include "numbers/NumberRules.h"

namespace {

using fenwold::cli::test::Call;
using fenwold::cli::test::Outcome;

// Changes each point, whether or not it separates decimals. That fits the examples, which have no
// other points: "time = 6.9983 s" becomes "time = 6,9983 s". A new example with a point in a unit
// or name would be altered too.
std::string Commas(std::string text)
{
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

// A worked example: the arguments after the command (numbers written with
// ".") and the lines it prints.
struct Example {
  std::vector<std::string> args;
  std::string out;
};

// The first three rows spell the same inputs differently: 10 l is 10000 cm³, -0.6 bar is -600
// mbar, a unit may be left out and the vacuum may lack its minus sign; all give 6.9983 s. A 50 mm
// cup has π/4 · 50² = 1963.4954 mm², so a size given as diameter or as area leads to the same
// force. A unit chosen for one result leaves the others alone: 117.81 N becomes 26.4847 lbf while
// the vertical force stays in N.
const Example kExamples[] = {
    {{"evacuation-time", "flow=100l/min", "volume=10l", "vacuum=-0.6bar"}, "time = 6.9983 s\n"},
    {{"evacuation-time", "flow=100", "volume=10000cm3", "vacuum=-600mbar"}, "time = 6.9983 s\n"},
    {{"evacuation-time", "flow=100l/min", "volume=10l", "vacuum=0.6"}, "time = 6.9983 s\n"},
    {{"evacuation-time", "flow=100l/min", "volume=10l", "vacuum=-0.6bar", "--decimals", "0"}, "time = 7 s\n"},
    {{"cup-diameter", "mass=10kg", "safety=2", "cups=1", "friction=0.5", "vacuum=-0.6bar", "acceleration=1m/s²"},
     "horizontal-diameter = 70.7915 mm\nhorizontal-area = 3935.9754 mm²\n"
     "vertical-diameter = 100.1143 mm\nvertical-area = 7871.9508 mm²\n"},
    {{"suction-force", "size=50mm", "friction=0.5", "vacuum=-0.6bar"}, "horizontal = 117.81 N\nvertical = 58.905 N\n"},
    {{"suction-force", "size=1963.4954mm2", "friction=0.5", "vacuum=-0.6bar", "horizontal=lbf"},
     "horizontal = 26.4847 lbf\nvertical = 58.905 N\n"},
    {{"suction-capacity", "time=2", "volume=10l", "vacuum=-0.6bar"}, "capacity = 349.9173 l/min\n"},
    {{"suction-capacity", "time=2s", "volume=10l", "vacuum=-0.6bar", "capacity=m3/h"}, "capacity = 20.995 m³/h\n"},
    {{"suction-capacity", "time=2", "volume=10l", "vacuum=-0.6bar", "capacity=cfm"}, "capacity = 12.2477 CFM\n"},
    {{"hose-diameter", "length=2m", "flow=100l/min", "velocity=30m/s"}, "diameter = 10.0084 mm\n"},
    {{"hose-diameter", "length=0.5m", "flow=100l/min", "velocity=30"}, "diameter = 7.0676 mm\n"},
    {{"hose-diameter", "length=2m", "flow=100l/min", "velocity=30", "diameter=in"}, "diameter = 0.394 in\n"},
    {{"cup-count", "mass=10kg", "safety=2", "size=50mm", "friction=0.5", "vacuum=-0.6bar", "acceleration=1"},
     "horizontal = 3\nvertical = 5\n"},
    {{"cup-count", "mass=10kg", "safety=2", "size=1963.4954mm²", "friction=0.5", "vacuum=-0.6bar", "acceleration=1"},
     "horizontal = 3\nvertical = 5\n"},
    {{"holding-force", "mass=10kg", "acceleration=1", "friction=0.5", "safety=2"},
     "case1 = 216.2 N\ncase2 = 236.2 N\ncase3 = 432.4 N\n"},
    {{"holding-force", "mass=10kg", "acceleration=1", "friction=0.5", "safety=2", "case2=lbf"},
     "case1 = 216.2 N\ncase2 = 53.1 lbf\ncase3 = 432.4 N\n"},
    {{"hose-distribution", "diameter=20mm", "count=4"}, "other-diameter = 10 mm\n"},
    {{"hose-distribution", "diameter=20mm", "count=4", "--direction", "branches-to-main"}, "other-diameter = 40 mm\n"},
    {{"hose-distribution", "diameter=10", "count=6"}, "other-diameter = 4.0825 mm\n"},
    {{"hose-distribution", "diameter=1in", "count=4"}, "other-diameter = 12.7 mm\n"},
    {{"hose-distribution", "diameter=1in", "count=4", "other-diameter=in"}, "other-diameter = 0.5 in\n"},
    {{"compressed-air-hose", "flow=100l/min", "required-pressure=4.5bar", "system-pressure=6bar", "length=5m"},
     "diameter = 3.65 mm\n"},
    {{"compressed-air-hose", "flow=100l/min", "required-pressure=4.5bar", "system-pressure=6bar", "length=5m",
      "diameter=in"},
     "diameter = 0.14 in\n"},
    {{"compressed-air-hose", "flow=100l/min", "required-pressure=4.5bar", "system-pressure=6bar", "length=5ft"},
     "diameter = 2.88 mm\n"},
    {{"convert", "1", "mile", "km", "--decimals", "2"}, "1.61 km\n"},
    {{"convert", "100", "Celsius [°C]", "F"}, "212 °F\n"},
    {{"convert", "-40", "C", "°F"}, "-40 °F\n"},
    {{"convert", "1", "in H2O", "mbar"}, "2.4909 mbar\n"},
    {{"convert", "10", "Nl", "l", "--pressure", "4"}, "5 l\n"},
    {{"convert", "1", "Nl", "m3", "--pressure", "1"}, "0.001 m³\n"},
    {{"convert", "1", "ft lbf", "Nm"}, "1.3559 Nm\n"},
};

// The parameter says whether the run uses the decimal comma, so the examples are written once,
// with points, and run under both separators.
class WorkedExample : public ::testing::TestWithParam<bool> {};

TEST_P(WorkedExample, PrintsWhatTheWindowShows)
{
  const bool comma = GetParam();
  for (const Example& example : kExamples) {
    std::vector<std::string> args = example.args;
    if (comma) {
      // Changes the arguments that can hold a number: those with "=" and those that start with a
      // digit. "-40" is passed over, which makes no difference as it has no point; a negative
      // fraction for convert would need a wider rule. The cast matters for arguments such as "°F":
      // the first byte lies beyond ASCII and may be a negative char, for which std::isdigit is
      // undefined.
      for (std::string& arg : args)
        if (arg.find('=') != std::string::npos || (!arg.empty() && std::isdigit(static_cast<unsigned char>(arg[0]))))
          arg = Commas(arg);
      args.push_back("--decimal-comma");
    }
    // Call sets the separator back to a comma after the run, so an example does not inherit the
    // setting of the one before.
    const Outcome run = Call(args);
    // Names the example in a failure message, since they all run inside one test.
    SCOPED_TRACE(args[0] + " " + (args.size() > 1 ? args[1] : ""));
    EXPECT_EQ(run.code, 0) << run.err;
    // Compares the whole output, so the order of the results, their units and the line ends count
    // too.
    EXPECT_EQ(run.out, comma ? Commas(example.out) : example.out);
    EXPECT_EQ(run.err, "");
  }
}

// The lambda names the two instances in the test report. GoogleTest wants such names distinct and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Separators, WorkedExample, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DecimalComma" : "DecimalPoint"; });

TEST(CalculationJson, GivesTextsHintsAndValidity)
{
  // The language is given because the title and the hint are compared as English texts.
  const Outcome run =
      Call({"evacuation-time", "--json", "--language", "en", "flow=100l/min", "volume=10l", "vacuum=-0.6bar"});
  ASSERT_EQ(run.code, 0);
  const auto doc = nlohmann::json::parse(run.out);
  EXPECT_EQ(doc["calculation"], "evacuation-time");
  EXPECT_EQ(doc["title"], "Evacuation time (for pumps)");
  EXPECT_EQ(doc["stopped"], false);
  EXPECT_EQ(doc["valid"], true);
  EXPECT_EQ(doc["inputs"][2]["name"], "vacuum");
  // Values are texts as a field shows them, not JSON numbers, so this compares with "-0.6". The
  // unit stands apart although the argument had both in one.
  EXPECT_EQ(doc["inputs"][2]["text"], "-0.6");
  EXPECT_EQ(doc["inputs"][2]["unit"], "bar");
  EXPECT_EQ(doc["inputs"][2]["hint"], "Values from -0.1 to -0.98");
  EXPECT_EQ(doc["results"][0]["text"], "6.9983");
  // The hint carries more digits than the text, 6.998346 and on against 6.9983. Comparing eight
  // characters keeps the test independent of the last digits of the floating-point result.
  EXPECT_EQ(doc["results"][0]["hint"].get<std::string>().substr(0, 8), "6.998346");
  EXPECT_EQ(doc["results"][0]["unit"], "s");
}

TEST(CalculationJson, LeftOutInputStopsTheCalculation)
{
  // The vacuum is left out. That is no usage error, which would give 2, but a calculation that
  // cannot be done, hence 1.
  const Outcome run = Call({"evacuation-time", "--json", "flow=100", "volume=10l"});
  EXPECT_EQ(run.code, 1);
  // A failed run still writes a complete document to standard output; the reason goes to standard
  // error.
  const auto doc = nlohmann::json::parse(run.out);
  EXPECT_EQ(doc["stopped"], true);
  EXPECT_EQ(doc["valid"], false);
  EXPECT_TRUE(doc["results"][0]["text"].is_null());
  EXPECT_NE(run.err.find("vacuum: "), std::string::npos);
}

TEST(ConvertJson, GivesTheTargetFieldAndItsTooltip)
{
  const Outcome run = Call({"convert", "1", "mile", "km", "--decimals", "2", "--json", "--language", "de"});
  // An assertion that ends the test, because the parser would throw on output that is not JSON.
  ASSERT_EQ(run.code, 0);
  const auto doc = nlohmann::json::parse(run.out);
  // The call named the units by symbol; the document gives their full names in the language of the
  // run. 1 mile is 1.609344 km: the text is rounded to the two decimals asked for, the hint is
  // not.
  EXPECT_EQ(doc["from"], "Meilen [mile]");
  EXPECT_EQ(doc["to"], "Kilometer [km]");
  EXPECT_EQ(doc["text"], "1.61");
  EXPECT_EQ(doc["hint"], "1.609344");
}

// A call that goes wrong: its exit code and a piece of what it says.
struct Failure {
  std::vector<std::string> args;
  int code;
  // An empty piece is found in whatever was printed, so such a row checks just the exit code and
  // the output.
  std::string err;
  // Compared in full, so a row that leaves it out demands that nothing is printed on standard
  // output.
  std::string out = {};
};

// Code 2 is a call that cannot be carried out as written; it leaves standard output empty. Code 1
// is a call that was understood but whose values give no valid result. Unit names depend on the
// command: evacuation-time offers CFM for its flow, while convert does not know it and suggests
// ft³/min. The row kept from Windows needs /dev/null to exist as something that is no folder.
const Failure kFailures[] = {
    {{"evacuation"}, 2, "did you mean 'evacuation-time'?"},
    {{"evacuation-time", "flw=100"}, 2, "did you mean 'flow'?"},
    {{"evacuation-time", "flow=100l/mn"}, 2, "did you mean 'l/min'?"},
    {{"evacuation-time", "flow"}, 2, "expected NAME=VALUE"},
    {{"evacuation-time", "flow=1", "flow=2"}, 2, "given twice"},
    {{"holding-force", "friction=0.5kg"}, 2, "friction takes no unit"},
    {{"evacuation-time", "--decimal", "2"}, 2, "did you mean '--decimals'?"},
    {{"evacuation-time", "--decimals", "12"}, 2, "--decimals"},
    {{"evacuation-time", "--language", "xx"}, 2, "--language"},
    {{"cup-diameter", "horizontal-diameter=in", "vertical-area=mm2"}, 2, "one unit system"},
    {{"convert", "1", "ft lbf", "kp m"}, 2, "--category"},
    {{"convert", "1", "gal", "l"}, 2, "names several units"},
    {{"convert", "1", "mile", "kg"}, 2, "not units of one category"},
    {{"convert", "1", "mlie", "km"}, 2, "unknown unit 'mlie'"},
    {{"convert", "1", "km", "m", "--category", "Distanse"}, 2, "did you mean 'Distance'?"},
    {{"help", "cup"}, 2, "unknown calculation"},
    {{"batch", "evacuation-time", "/nonexistent/file.csv"},
     2,
     "cannot read '/nonexistent/file.csv': there is no such file"},
    {{"batch", "convert", "/"}, 2, "cannot read '/': a folder"},
#ifndef _WIN32
    {{"batch", "convert", "/dev/null/rows.csv"}, 2, "cannot read '/dev/null/rows.csv': Not a directory"},
#endif
    {{"convert", "1", "CFM", "l/min"}, 2, "unknown unit 'CFM' (did you mean 'ft³/min'?)"},
    {{"convert", "1", "degC", "F"}, 2, "unknown unit 'degC' (did you mean '°C'?)"},
    {{"convert", "1", "knots", "km/h"}, 2, "unknown unit 'knots' (did you mean 'kn'?)"},
    {{"convert", "1", "Kilometre", "m"}, 2, "unknown unit 'Kilometre' (did you mean 'km'?)"},
    {{"evacuation-time", "flow=100", "volume=10l", "vacuum=-1.5bar", "--language", "en"},
     1,
     "vacuum: Values from -0.1 to -0.98\n",
     "time = --- s\n"},
    {{"evacuation-time", "flow=abc", "volume=10l", "vacuum=-0.6", "--language", "de"},
     1,
     "flow: 'abc' ist keine Zahl (Werte > 0)\n",
     "time = --- s\n"},
    {{"cup-count", "mass=0", "safety=2", "size=50", "friction=0.5", "vacuum=-0.6", "acceleration=1"},
     1,
     "mass: invalid value\n",
     "horizontal = ---\nvertical = ---\n"},
    {{"evacuation-time", "flow=100", "volume=10l"}, 1, "vacuum: no value"},
    {{"convert", "abc", "km", "m"}, 1, "", "--- m\n"},
};

TEST(Failures, ExitCodeAndMessage)
{
  for (const Failure& failure : kFailures) {
    const Outcome run = Call(failure.args);
    // The first row is a command alone, so the second argument is read only if there is one.
    SCOPED_TRACE(failure.args[0] + " " + (failure.args.size() > 1 ? failure.args[1] : ""));
    EXPECT_EQ(run.code, failure.code);
    EXPECT_NE(run.err.find(failure.err), std::string::npos) << run.err;
    EXPECT_EQ(run.out, failure.out);
  }
}

// The same mistakes told in the language of the run: the exit code and the
// whole line, names and suggestions included.
struct LocalFailure {
  std::vector<std::string> args;
  int code;
  // The whole of standard error with its line end, where Failure holds a piece.
  std::string err;
};

// The language counts wherever it stands, before the command, after it or written with "=", and
// also when the mistake comes ahead of it: "evacuation --language de" already complains in German.
// So it has to be found before a mistake is reported. Other rows settle which mistake is named: in
// "--decimals --json" the value is missing and --json is not taken for it, and "--decimals=2"
// followed by "--decimals 3" is one option given twice.
const LocalFailure kLocalFailures[] = {
    {{"evacuation", "--language", "de"},
     2,
     "fenwold-calc: unbekannter Befehl 'evacuation' (meinten Sie 'evacuation-time'?)\n"},
    {{"--language", "de", "evacuation"},
     2,
     "fenwold-calc: unbekannter Befehl 'evacuation' (meinten Sie 'evacuation-time'?)\n"},
    {{"--language=es", "convert", "1", "mile", "kg"},
     2,
     "fenwold-calc: 'mile' y 'kg' no son unidades de la misma categoría\n"},
    {{"evacuation-time", "flw=100", "--language", "fr"},
     2,
     "fenwold-calc: entrée inconnue 'flw' pour evacuation-time (vouliez-vous dire 'flow' ?)\n"},
    {{"evacuation-time", "--decimal", "2", "--language=es"},
     2,
     "fenwold-calc: opción desconocida '--decimal' (¿quiso decir '--decimals'?)\n"},
    {{"evacuation-time", "--language", "it", "--decimals", "12"},
     2,
     "fenwold-calc: --decimals richiede un numero intero da 0 a 9, non '12'\n"},
    {{"evacuation-time", "--language", "nl", "--decimals"}, 2, "fenwold-calc: --decimals verwacht een waarde\n"},
    {{"evacuation-time", "--decimals", "--json", "--language", "de"},
     2,
     "fenwold-calc: --decimals erwartet einen Wert\n"},
    {{"convert", "1", "km", "m", "--decimals=2", "--decimals", "3", "--language", "es"},
     2,
     "fenwold-calc: --decimals se ha indicado dos veces\n"},
    {{"convert", "1", "km", "m", "--json=yes", "--language", "fr"},
     2,
     "fenwold-calc: --json n'accepte pas de valeur, et non 'yes'\n"},
    {{"batch", "convert", "-", "--json", "--language", "en"},
     2,
     "fenwold-calc: batch writes CSV, a row for each row of its file; --json is for single runs\n"},
    {{"describe", "--direction", "main-to-branches", "--language", "en"},
     2,
     "fenwold-calc: --direction is not an option of describe\n"},
    {{"convert", "1", "m", "km", "--pressure", "1", "--direction", "x", "--language", "de"},
     2,
     "fenwold-calc: --direction ist keine Option von convert\n"},
    {{"evacuation-time", "--language", "en", "--direction", "up"},
     2,
     "fenwold-calc: --direction takes one of main-to-branches, branches-to-main, not 'up'\n"},
    {{"evacuation-time", "flow=100l/mn", "--language", "de"},
     2,
     "fenwold-calc: unbekannte Einheit 'l/mn' für flow; Einheiten: l/min, m³/h, CFM (meinten Sie 'l/min'?)\n"},
    {{"convert", "1", "ft lbf", "kp m", "--language", "nl"},
     2,
     "fenwold-calc: de eenheden komen in meerdere categorieën voor (Torque, Energy); kies er een met --category\n"},
    {{"convert", "1", "km", "m", "x", "--language", "it"}, 2, "fenwold-calc: argomento inatteso 'x'\n"},
    {{"convert", "1", "mile", "kg", "--language", "es"},
     2,
     "fenwold-calc: 'mile' y 'kg' no son unidades de la misma categoría\n"},
    {{"evacuation-time", "flow=abc", "volume=10l", "vacuum=-0.6", "--language", "fr"},
     1,
     "flow : 'abc' n'est pas un nombre (Valeurs > 0)\n"},
    {{"cup-count", "mass=0", "safety=2", "size=50", "friction=0.5", "vacuum=-0.6", "acceleration=1", "--language",
      "nl"},
     1,
     "mass: ongeldige waarde\n"},
    {{"evacuation-time", "flow=100", "volume=10l", "--language", "de"},
     1,
     "vacuum: kein Wert (es wird nicht gerechnet)\n"},
};

TEST(Failures, ToldInTheLanguageOfTheRun)
{
  for (const LocalFailure& failure : kLocalFailures) {
    const Outcome run = Call(failure.args);
    // Reads the second argument without a check, so a row here needs at least two; naming the
    // language already takes care of that.
    SCOPED_TRACE(failure.args[0] + " " + failure.args[1]);
    EXPECT_EQ(run.code, failure.code);
    EXPECT_EQ(run.err, failure.err);
  }
}

// Every run that exits with 1 says why, a line per bad input (with its hint)
// or result, in the language of the run; a batch says it for every row, with
// the row's line number. A result that is no finite number is not valid.
struct InvalidCase {
  const char* what;
  std::vector<std::string> args;
  // Standard input for a batch; the single runs leave it empty.
  std::string csv;
  std::string out;  // a piece of the output
  std::string err;
};

// 308 nines, about 1e308, still fit in a double, whose largest value is about 1.7977e308. Metres
// to millimetres take it times 1000 and overflow; so does Celsius to Fahrenheit, at 1.8 times the
// value. A 1 in front makes about 2e308, which cannot even be read. The constant has to stand
// above kInvalid, which uses it while it is being initialised.
const std::string k308Nines(308, '9');

const InvalidCase kInvalid[] = {
    {"a value that is no number", {"convert", "abc", "m", "km"}, "", "--- km\n", "value: 'abc' is not a number\n"},
    {"an exponent, under the number rules no number",
     {"convert", "1e3", "m", "km"},
     "",
     "--- km\n",
     "value: '1e3' is not a number\n"},
    {"a leading plus",
     {"convert", "+5", "m", "km", "--language", "de"},
     "",
     "--- km\n",
     "value: '+5' ist keine Zahl\n"},
    {"no value", {"convert", "", "m", "km"}, "", " km\n", "value: no value\n"},
    {"a result too large for a number",
     {"convert", k308Nines, "m", "mm", "--json"},
     "",
     "\"valid\": false",
     "value: '" + std::string(80, '9') + "…' m gives no finite number in mm\n"},
    {"the same below zero",
     {"convert", "-" + k308Nines, "C", "F"},
     "",
     "-INF °F\n",
     "value: '-" + std::string(79, '9') + "…' C gives no finite number in F\n"},
    {"a value too large to read",
     {"convert", "1" + k308Nines, "m", "mm"},
     "",
     "0 mm\n",
     "value: '1" + std::string(79, '9') + "…' is too large a number\n"},
    {"an input that is no number, with its hint",
     {"evacuation-time", "flow=1e3", "volume=10l", "vacuum=-0.6"},
     "",
     "time = --- s\n",
     "flow: '1e3' is not a number (Values > 0)\n"},
    {"an input without a hint",
     {"cup-count", "mass=abc", "safety=2", "size=50", "friction=0.5", "vacuum=-0.6", "acceleration=1"},
     "",
     "horizontal = ---\n",
     "mass: 'abc' is not a number\n"},
    {"valid inputs that give no finite result",
     {"suction-force", "size=" + k308Nines, "friction=0.5", "vacuum=-0.6"},
     "",
     "horizontal = --- N\n",
     "horizontal: these inputs give no finite result\nvertical: these inputs give no finite result\n"},
    {"the README's batch",
     {"batch", "evacuation-time", "-"},
     "flow[l/min],volume,vacuum[bar]\n100,10l,-0.6\n349.9173,10l,-0.6\n100,1m3,-0.95\n100,10l,-1.2\n",
     "100,10l,-1.2,---,false\r\n",
     "line 5: vacuum: Values from -0.1 to -0.98\n"},
    {"batch rows of every kind, in the language of the run",
     {"batch", "evacuation-time", "-", "--language", "nl"},
     "flow,volume[l],vacuum\nabc,10,-0.6\n100,10l,-0.6\n100,,-0.6\n" + k308Nines + "00,10,-0.6\n",
     "abc,10,-0.6,---,false\r\n",
     "regel 2: flow: 'abc' is geen getal (Waarden > 0)\n"
     "regel 3: volume: '10l' is geen getal (Waarden > 0)\n"
     "regel 4: volume: geen waarde (er wordt niet gerekend)\n"
     "regel 5: flow: Waarden > 0\n"},
    {"batch conversions",
     {"batch", "convert", "-"},
     "value,from,to\nabc,m,km\n,m,km\n" + k308Nines + ",m,mm\n1,m,km\n",
     "abc,m,km,---,false\r\n",
     "line 2: value: 'abc' is not a number\nline 3: value: no value\nline 4: value: '" + std::string(80, '9') +
         "…' m gives no finite number in mm\n"},
};

TEST(Invalid, EveryExitOneSaysWhy)
{
  for (const InvalidCase& c : kInvalid) {
    SCOPED_TRACE(c.what);
    const Outcome run = Call(c.args, c.csv);
    // One bad row is enough for exit code 1, even when the other rows of the batch are valid.
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
    // The whole of standard error is compared, so a message too many fails as surely as a missing
    // one.
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(Help, FollowsTheLanguage)
{
  const Outcome usage = Call({"--help", "--language", "de"});
  EXPECT_NE(usage.out.find("Aufruf:\n  fenwold-calc describe"), std::string::npos) << usage.out;
  EXPECT_NE(usage.out.find("Nachkommastellen der Ergebnisse"), std::string::npos);
  // help also takes the language as a bare last argument; the call after this one gives it as an
  // option ahead of the command.
  const Outcome help = Call({"help", "holding-force", "es"});
  EXPECT_NE(help.out.find("  entradas:\n    mass [kg, g, lbs]  Valores > 0"), std::string::npos) << help.out;
  const Outcome before = Call({"--language", "fr", "help", "hose-distribution"});
  // The options have to close this help text; a section added after them fails here.
  EXPECT_TRUE(
      before.out.ends_with("  options :\n    --direction D  main-to-branches (par défaut) ou branches-to-main\n"))
      << before.out;
}

TEST(Help, VersionNamesTheProgramAndTheEnginesBuild)
{
  const Outcome run = Call({"--version"});
  EXPECT_EQ(run.code, 0);
  // The rest of the second line is left open. The count of line ends below makes sure that there
  // are two lines and no more.
  EXPECT_TRUE(run.out.starts_with("fenwold-calc " + std::string(fenwold::kVersion) + "\nengine: C++20, ")) << run.out;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
}

TEST(Help, ListsTheCalculationsInputsAndUnits)
{
  const Outcome usage = Call({"--help"});
  EXPECT_EQ(usage.code, 0);
  EXPECT_NE(usage.out.find("compressed-air-hose"), std::string::npos);

  const Outcome help = Call({"help", "evacuation-time", "en"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("flow [l/min, m³/h, CFM]"), std::string::npos) << help.out;

  // A call without arguments is a usage error, whereas asking for --help succeeds.
  EXPECT_EQ(Call({}).code, 2);
}

TEST(Describe, JsonListsEveryCalculationAndCategory)
{
  const Outcome run = Call({"describe", "--json", "--language", "en"});
  ASSERT_EQ(run.code, 0);
  const auto doc = nlohmann::json::parse(run.out);
  // Ends the test on a wrong size, because the entries below are picked by index. A calculation or
  // category added to the engine has to be counted here too.
  ASSERT_EQ(doc["calculations"].size(), 9u);
  ASSERT_EQ(doc["categories"].size(), 15u);
  const auto& force = doc["calculations"][2];
  EXPECT_EQ(force["name"], "suction-force");
  EXPECT_EQ(force["inputs"][0]["field"], "Ed_KraftInputFl");
  EXPECT_EQ(force["inputs"][0]["unitBox"], "CB_KraftInputSize");
  // This input takes no unit, so its unit box is null and not an empty string.
  EXPECT_EQ(force["inputs"][1]["unitBox"], nullptr);
  EXPECT_EQ(force["results"][0]["units"], nlohmann::json({"N", "lbf"}));
  EXPECT_EQ(force["results"][0]["defaultUnit"], "N");
  // Picked by position, so this line also depends on the order of the categories and of the units
  // in them.
  EXPECT_EQ(doc["categories"][0]["units"][6]["symbol"], "mile");
}

// A batch run: its CSV in, the CSV it writes, and the lines it must report.
struct BatchCase {
  const char* what;
  std::vector<std::string> args;
  std::string csv;
  std::string out;
  // Each piece has to occur somewhere in standard error. Other messages may stand beside them, so
  // a case need not list all its bad rows.
  std::vector<std::string> reported;
};

const BatchCase kBatches[] = {
    {"units in the header or the cell, blank line skipped, bad unit and short row reported",
     {"batch", "evacuation-time", "-", "--decimal-comma"},
     "flow[l/min],volume,vacuum[bar]\r\n"
     "100,10l,-0.6\r\n"
     "100,\"10000cm³\",\"-0,6\"\r\n"
     "\r\n"
     "0,10l,-0.6\r\n"
     "100,10xx,-0.6\r\n"
     "100,10l\r\n",
     "flow[l/min],volume,vacuum[bar],time[s],valid\r\n"
     "100,10l,-0.6,\"6,9983\",true\r\n"
     "100,10000cm³,\"-0,6\",\"6,9983\",true\r\n"
     "0,10l,-0.6,---,false\r\n"
     "100,10xx,-0.6,,false\r\n"
     "100,10l,,,false\r\n",
     {"line 6: unknown unit 'xx'", "line 7: expected 3 fields, found 2"}},
    {"a result unit for the run, broken quoting reported",
     {"batch", "holding-force", "-", "case2=lbf"},
     "mass,acceleration,friction,safety\n"
     "10kg,1,0.5,2\n"
     "\"10\"x,1,0.5,2\n"
     "10,1,0.5,2\n",
     "mass,acceleration,friction,safety,case1[N],case2[lbf],case3[N],valid\r\n"
     "10kg,1,0.5,2,216.2,53.1,432.4,true\r\n"
     "10x,1,0.5,2,,,,false\r\n"
     "10,1,0.5,2,216.2,53.1,432.4,true\r\n",
     {"line 3: text after the closing quote"}},
    {"conversions with a pressure per row",
     {"batch", "convert", "-", "--decimals", "2"},
     "value,from,to,pressure\n"
     "1,mile,km,\n"
     "10,Nl,l,4\n"
     "1,mile,kg,\n",
     "value,from,to,pressure,text,valid\r\n"
     "1,mile,km,,1.61,true\r\n"
     "10,Nl,l,4,5,true\r\n"
     "1,mile,kg,,,false\r\n",
     {"line 4: 'mile' and 'kg' are not units of one category"}},
    {"row errors in the language of the run",
     {"batch", "evacuation-time", "-", "--language", "fr"},
     "flow,volume,vacuum\n"
     "100,10l\n"
     "100,10l,\"-0.6\n",
     "flow,volume,vacuum,time[s],valid\r\n"
     "100,10l,,,false\r\n"
     "100,10l,\"-0.6\n\",,false\r\n",
     {"ligne 2 : 3 champs attendus, 2 trouvés\n", "ligne 3 : un champ entre guillemets n'est pas fermé\n"}},
};

TEST(Batch, AppendsResultsAndValidityRowByRow)
{
  for (const BatchCase& batch : kBatches) {
    SCOPED_TRACE(batch.what);
    const Outcome run = Call(batch.args, batch.csv);
    // Holds for the whole table because each case contains a bad row; a batch of valid rows would
    // exit with 0 and belongs elsewhere.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, batch.out);
    for (const std::string& line : batch.reported) EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
  }
}

// A result named in the header: its unit (in brackets) holds for the whole
// batch, and the column is filled where it stands; the results the header
// does not name are appended, as is "valid" unless the header names it.
struct HeaderCase {
  const char* what;
  std::vector<std::string> args;
  std::string csv;
  std::string out;  // empty: a usage error whose message holds `reported`
  // Left empty by the cases that succeed; the search below then finds it in whatever was printed.
  std::string reported = {};
};

// Values that stand in a result column are replaced: "5,false" comes back as "6.9983,true". Inches
// for one cup result convert all four, so 70.7915 mm / 25.4 gives 2.7871 in and 3935.9754 mm² /
// 645.16 gives 6.1008 in². The usage errors have a header and no rows, so the mistake has to be
// found from the header alone.
const HeaderCase kHeaderCases[] = {
    {"a result unit in the header, the other results appended",
     {"batch", "holding-force", "-"},
     "mass,acceleration,friction,safety,case2[lbf]\n10kg,1,0.5,2,\n",
     "mass,acceleration,friction,safety,case2[lbf],case1[N],case3[N],valid\r\n"
     "10kg,1,0.5,2,53.1,216.2,432.4,true\r\n"},
    {"the same unit on the command line and in the header",
     {"batch", "holding-force", "-", "case2=lbf"},
     "case2[lbf],mass,acceleration,friction,safety\n,10kg,1,0.5,2\n",
     "case2[lbf],mass,acceleration,friction,safety,case1[N],case3[N],valid\r\n"
     "53.1,10kg,1,0.5,2,216.2,432.4,true\r\n"},
    {"an ASCII spelling, written back as the window shows the unit",
     {"batch", "suction-capacity", "-"},
     "time,volume,vacuum,capacity[m3/h]\n2,10l,-0.6,\n",
     "time,volume,vacuum,capacity[m³/h],valid\r\n2,10l,-0.6,20.995,true\r\n"},
    {"one cup-diameter result in inches puts all four in inches",
     {"batch", "cup-diameter", "-"},
     "mass,safety,cups,friction,vacuum,acceleration,horizontal-diameter[in]\n10kg,2,1,0.5,-0.6,1,\n",
     "mass,safety,cups,friction,vacuum,acceleration,horizontal-diameter[in],horizontal-area[in²],"
     "vertical-diameter[in],vertical-area[in²],valid\r\n"
     "10kg,2,1,0.5,-0.6,1,2.7871,6.1008,3.9415,12.2015,true\r\n"},
    {"the output read again gives itself: results and validity recomputed in place",
     {"batch", "evacuation-time", "-"},
     "flow[l/min],volume,vacuum[bar],time,valid\n100,10l,-0.6,5,false\n",
     "flow[l/min],volume,vacuum[bar],time[s],valid\r\n100,10l,-0.6,6.9983,true\r\n"},
    {"conversions with their text and valid columns in the header",
     {"batch", "convert", "-", "--decimals", "2"},
     "valid,text,value,from,to\n,,1,mile,km\n",
     "valid,text,value,from,to\r\ntrue,1.61,1,mile,km\r\n"},
    {"a unit the result does not offer",
     {"batch", "evacuation-time", "-"},
     "flow,volume,vacuum,time[min]\n",
     "",
     "unknown unit 'min' for time; units: s"},
    {"a result without units given one",
     {"batch", "cup-count", "-"},
     "mass,safety,size,friction,vacuum,acceleration,horizontal[N]\n",
     "",
     "horizontal takes no unit, got 'N'"},
    {"the header and the command line disagree",
     {"batch", "holding-force", "-", "case2=N"},
     "mass,acceleration,friction,safety,case2[lbf]\n",
     "",
     "the unit of 'case2' is chosen twice: 'N' and 'lbf'"},
    {"cup-diameter results in two unit systems",
     {"batch", "cup-diameter", "-"},
     "mass,safety,cups,friction,vacuum,acceleration,horizontal-diameter[in],vertical-area[mm2]\n",
     "",
     "one unit system"},
    {"a result column given twice",
     {"batch", "holding-force", "-"},
     "mass,acceleration,friction,safety,case1,case1[N]\n",
     "",
     "column 'case1' given twice"},
    {"a misspelt result column",
     {"batch", "holding-force", "-"},
     "mass,acceleration,friction,safety,cas1\n",
     "",
     "did you mean 'case1'?"},
};

TEST(Batch, ResultColumnsInTheHeader)
{
  for (const HeaderCase& batch : kHeaderCases) {
    SCOPED_TRACE(batch.what);
    const Outcome run = Call(batch.args, batch.csv);
    // The expected code follows from the output: none means a usage error, 2, and otherwise all
    // rows of the case are valid, 0.
    EXPECT_EQ(run.code, batch.out.empty() ? 2 : 0) << run.err;
    EXPECT_EQ(run.out, batch.out);
    EXPECT_NE(run.err.find(batch.reported), std::string::npos) << run.err;
  }
}

// What was kept of an over-long record is not the record: it is reported and
// left out, whether its quotes are sound or not.
TEST(Batch, OverlongRecordIsReportedLeftOutAndTheBatchGoesOn)
{
  // 2 << 20 is 2097152 zeros, twice the limit of 1048576 bytes, so the first field alone makes the
  // record too long.
  const std::string tooLong = "1" + std::string(2 << 20, '0');
  // The number stands bare, in quotes, and in quotes with text behind them. In a short record the
  // third form would be a quoting error; here its length has to be the one thing reported.
  for (const std::string& record :
       {tooLong + ",mile,km", "\"" + tooLong + "\",mile,km", "\"" + tooLong + "\"x,mile,km"}) {
    const std::string csv = "value,from,to\n" + record + "\n1,mile,km\n";
    const Outcome run = Call({"batch", "convert", "-", "--decimals", "2"}, csv);
    EXPECT_EQ(run.code, 1);
    // Compared in full, so there is one message per record. The row behind it has to come out
    // whole, which shows that reading resumed at the right place.
    EXPECT_EQ(run.err, "line 2: a record longer than 1048576 bytes, left out of the output\n");
    EXPECT_EQ(run.out, "value,from,to,text,valid\r\n1,mile,km,1.61,true\r\n");
  }
}

// A long batch is read in pieces, so that records fall across their edges,
// quoted or not, ended by CRLF, CR or LF: every row must come out as it does
// alone.
TEST(Batch, RowsAcrossTheReadersPiecesComeOutAsAlone)
{
  const std::string header = "value,from,to,category\n";
  std::string csv = header;
  std::string expected = "value,from,to,category,text,valid\r\n";
  for (int i = 0; i < 3000; ++i) {
    // Zeros, fives, quotes and line ends repeat every 41, 23, 7 and 3 rows. These periods share no
    // factor, so the row lengths keep shifting and a piece can end at many different places in a
    // record. Row 0 is "0." with its category in quotes and CRLF, row 1 is "01.5" ended by CR.
    std::string row = std::string(static_cast<std::size_t>(i % 41), '0') + std::to_string(i) + "." +
                      std::string(static_cast<std::size_t>(i % 23), '5') + ",mile,km," +
                      (i % 7 == 0 ? "\"Distance\"" : "Distance") +
                      (i % 3 == 0   ? "\r\n"
                       : i % 3 == 1 ? "\r"
                                    : "\n");
    csv += row;
    // The expected text comes from the program itself: the row is run alone under the same header,
    // as a short input.
    const Outcome alone = Call({"batch", "convert", "-"}, header + row);
    // Ends the test at the first bad row instead of reporting up to 3000 of them. It also fixes
    // that leading zeros and a number ending in its point are valid.
    ASSERT_EQ(alone.code, 0) << row;
    // Drops the header line up to and including its line feed, so that the header stands once in
    // the expected text.
    expected += alone.out.substr(alone.out.find('\n') + 1);
  }
  // 1 << 17 is 131072 bytes. Should shorter rows bring the input below that, the test fails here
  // and does not pass on an input that may fit into one piece.
  ASSERT_GT(csv.size(), std::size_t{1} << 17);
  const Outcome run = Call({"batch", "convert", "-"}, csv);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, expected);
}

// Standard input fed line by line through a pipe by another program, which
// writes the next line only once it has read the answer to the one before.
class PipeFedLineByLine : public std::streambuf {
 public:
  // answers is kept by reference because it has to show what is written later: it must be the
  // stream that RunCli writes to, and it must outlive this object.
  PipeFedLineByLine(std::vector<std::string> lines, const std::ostringstream& answers)
      : lines_(std::move(lines)), answers_(answers)
  {
  }
  // What had been answered each time a data line after the first was asked for.
  std::vector<std::string> answeredBefore;

 protected:
  // The stream calls this once the current line is used up, the moment at which a real program
  // would wait on the pipe. What answers holds then is what the other side could have read so far.
  int_type underflow() override
  {
    // next_ stays at the end, so asking again gives end of file again. The check comes before the
    // recording, so the last call adds nothing to answeredBefore.
    if (next_ == lines_.size()) return traits_type::eof();
    if (next_ >= 2) answeredBefore.push_back(answers_.str());
    // The read pointers set below point into current_, so the line has to live in a member and not
    // in a local. A line must not be empty, as underflow has to leave at least one character to
    // read.
    current_ = lines_[next_++];
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    // The conversion keeps a byte such as 0xFF apart from the end-of-file value.
    return traits_type::to_int_type(current_[0]);
  }
  // Answers in_avail when the line is used up: 0 says that nothing can be had without waiting, -1
  // that the input has ended. A reader that asks first can write out its answers before it waits.
  std::streamsize showmanyc() override { return next_ == lines_.size() ? -1 : 0; }

 private:
  std::vector<std::string> lines_;
  const std::ostringstream& answers_;
  std::size_t next_ = 0;
  std::string current_;
};

TEST(Batch, AnswersEachRowBeforeWaitingForTheNext)
{
  std::ostringstream out;
  std::ostringstream err;
  PipeFedLineByLine pipe({"value,from,to\n", "1,mile,km\n", "2,mile,km\n"}, out);
  std::istream in(&pipe);
  // Calls RunCli directly, because Call makes its own input and output streams.
  EXPECT_EQ(fenwold::cli::RunCli({"batch", "convert", "-", "--decimals", "2"}, in, out, err), 0);
  // Does what Call does after a run, so that the tests that follow start from the comma.
  fenwold::SetSystemDecimalSeparator(",");
  ASSERT_EQ(pipe.answeredBefore.size(), 1u);
  // By the time the third line is asked for, the header and the first row have to be written out.
  // A program that held its output back to the end would still print the right text and fail here.
  EXPECT_EQ(pipe.answeredBefore[0], "value,from,to,text,valid\r\n1,mile,km,1.61,true\r\n");
  EXPECT_EQ(out.str(), "value,from,to,text,valid\r\n1,mile,km,1.61,true\r\n2,mile,km,3.22,true\r\n");
}

TEST(Batch, HeaderMistakesAreUsageErrors)
{
  // A misspelt column, a missing one, a unit the flow does not have, a conversion without its
  // target and an empty input without a header: none leaves a row that could be calculated, so the
  // code is 2, as for a bad command line.
  EXPECT_EQ(Call({"batch", "evacuation-time", "-"}, "flow,volme,vacuum\n").code, 2);
  EXPECT_EQ(Call({"batch", "evacuation-time", "-"}, "flow,volume\n").code, 2);
  EXPECT_EQ(Call({"batch", "evacuation-time", "-"}, "flow[kg],volume,vacuum\n").code, 2);
  EXPECT_EQ(Call({"batch", "convert", "-"}, "value,from\n").code, 2);
  EXPECT_EQ(Call({"batch", "evacuation-time", "-"}, "").code, 2);
}

}  // namespace
