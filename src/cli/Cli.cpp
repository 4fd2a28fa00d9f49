#include "Cli.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Batch.h"
#include "Calculation.h"
#include "Conversion.h"
#include "Describe.h"
#include "Names.h"
#include "converter/UnitCatalogue.h"

namespace fenwold::cli {

namespace {

constexpr const char* kLanguageCodes[] = {"de", "en", "es", "it", "fr", "nl"};

constexpr const char* kUsage =
    "Usage:\n"
    "  fenwold-calc describe [--json] [--language L]\n"
    "  fenwold-calc CALC [options] NAME=VALUE[UNIT]... [RESULT=UNIT]...\n"
    "  fenwold-calc convert VALUE FROM TO [--pressure BAR] [--category C] [--decimals N] [--decimal-comma] [--json]\n"
    "  fenwold-calc batch CALC FILE [options] [RESULT=UNIT]...\n"
    "  fenwold-calc batch convert FILE [--pressure BAR] [--category C] [--decimals N] [--decimal-comma]\n"
    "  fenwold-calc help [CALC]\n"
    "\n"
    "CALC is one of: evacuation-time, cup-diameter, suction-force, suction-capacity,\n"
    "  hose-diameter, cup-count, holding-force, hose-distribution, compressed-air-hose.\n"
    "\n"
    "Options:\n"
    "  --decimals N        decimals of results, 0 to 9 (default 4)\n"
    "  --decimal-comma     write \",\" as the decimal separator (both are read)\n"
    "  --language L        de, en, es, it, fr or nl (default: from the locale)\n"
    "  --direction D       hose-distribution: main-to-branches (default) or branches-to-main\n"
    "  --json              write JSON\n"
    "\n"
    "A unit follows its number directly (flow=100l/min, vacuum=-0.6bar); ASCII\n"
    "spellings such as m3/h, cm3 or mm2 are read too; no unit means the first unit\n"
    "the window lists. FILE may be - for standard input.\n"
    "Exit codes: 0 all results valid, 1 an input invalid, 2 a usage error.\n";

const std::vector<std::string> kOptionNames{"--decimals", "--decimal-comma", "--language", "--direction",
                                            "--json",     "--pressure",      "--category", "--help"};

std::vector<std::string> CommandNames()
{
  std::vector<std::string> names{"describe", "convert", "batch", "help"};
  for (const std::string& page : PageNames()) names.push_back(page);
  return names;
}

struct Common {
  std::int32_t decimals = 4;
  bool decimalComma = false;
  std::string language;
  bool json = false;
};

void AddCommon(CLI::App& app, Common& common, bool withJson = true)
{
  app.add_option("--decimals", common.decimals, "decimals of results")->check(CLI::Range(0, 9));
  app.add_flag("--decimal-comma", common.decimalComma, "write \",\" as decimal separator");
  app.add_option("--language", common.language, "de, en, es, it, fr, nl")
      ->check(CLI::IsMember({"de", "en", "es", "it", "fr", "nl"}));
  if (withJson) app.add_flag("--json", common.json, "write JSON");
}

int Language(const Common& common)
{
  return common.language.empty() ? LanguageFromEnvironment() : LanguageByCode(common.language);
}

// Runs CLI11 over the arguments after the command word.
void Parse(CLI::App& app, std::vector<std::string> args)
{
  // The same reading on every system: on Windows CLI11 would take "/name"
  // for an option, so a path such as "/data/rows.csv" would be no file.
  app.allow_windows_style_options(false);
  std::reverse(args.begin(), args.end());
  app.parse(args);
}

std::string OptionHint(const std::vector<std::string>& args)
{
  for (const std::string& arg : args) {
    if (arg.size() < 2 || arg.rfind("--", 0) != 0) continue;
    const std::string name = arg.substr(0, arg.find('='));
    if (std::find(kOptionNames.begin(), kOptionNames.end(), name) == kOptionNames.end())
      return DidYouMean(name, kOptionNames);
  }
  return {};
}

// Standard input for "-", else the named file. A folder, or a read that
// fails on the way (the stream buffer throws), cannot be read.
template <typename Body>
int WithInput(const std::string& file, std::istream& in, Body body)
{
  try {
    if (file == "-") return body(in);
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw UsageError("cannot read '" + file + "': a folder");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw UsageError("cannot read '" + file + "'");
    return body(stream);
  } catch (const std::ios_base::failure&) {
    throw UsageError("cannot read '" + file + "'");
  }
}

SchlVertDirection DirectionFrom(const std::string& text)
{
  return text == "branches-to-main" ? SchlVertDirection::BranchToMain : SchlVertDirection::MainToBranch;
}

void AddDirection(CLI::App& app, std::string& direction)
{
  app.add_option("--direction", direction, "hose-distribution direction")
      ->check(CLI::IsMember({"main-to-branches", "branches-to-main"}));
}

void AddConvertOptions(CLI::App& app, std::string& pressure, std::string& category)
{
  app.add_option("--pressure", pressure, "absolute pressure in bar for Normliter");
  app.add_option("--category", category, "category by English or German name");
}

int CategoryOption(const std::string& name)
{
  if (name.empty()) return 0;
  const int category = CategoryByName(name);
  if (category != 0) return category;
  std::vector<std::string> names;
  for (int c : kRealCategories) names.push_back(CategoryName(c, 2));
  throw UsageError("unknown category '" + name + "'" + DidYouMean(name, names));
}

int RunDescribe(const std::vector<std::string>& args, std::ostream& out)
{
  CLI::App app{"describe"};
  Common common;
  AddCommon(app, common);
  Parse(app, args);
  Describe(out, Language(common), common.json);
  return kExitValid;
}

int RunCalculation(const calc::PageDescription& page, const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err)
{
  CLI::App app{std::string(page.name)};
  Common common;
  std::string direction = "main-to-branches";
  std::vector<std::string> assignments;
  AddCommon(app, common);
  AddDirection(app, direction);
  app.add_option("assignments", assignments, "NAME=VALUE[UNIT]");
  Parse(app, args);

  CalcRequest request(page);
  for (const std::string& assignment : assignments) request.Assign(assignment);
  request.Finish();
  const CalcOptions options{common.decimals, common.decimalComma, Language(common), DirectionFrom(direction),
                            common.json};
  return RunAndReport(request, options, out, err);
}

int RunConvert(const std::vector<std::string>& args, std::ostream& out)
{
  CLI::App app{"convert"};
  Common common;
  std::string pressure = "1";
  std::string category;
  std::vector<std::string> positional;
  AddCommon(app, common);
  AddConvertOptions(app, pressure, category);
  app.add_option("value-from-to", positional, "VALUE FROM TO")->expected(3);
  Parse(app, args);
  if (positional.size() != 3) throw UsageError("convert needs VALUE FROM TO");

  const ConvertOptions options{common.decimals, common.decimalComma,      Language(common),
                               pressure,        CategoryOption(category), common.json};
  const UnitPair units = ResolveUnits(positional[1], positional[2], options.category);
  const ConvertResult result = Convert(positional[0], units, options);
  const std::string symbol = UnitDisplaySymbol(units.to, options.language);
  if (options.json) {
    nlohmann::ordered_json doc;
    doc["value"] = positional[0];
    doc["from"] = UnitDisplayName(units.from, options.language);
    doc["to"] = UnitDisplayName(units.to, options.language);
    doc["category"] = CategoryName(units.from.category, options.language);
    doc["text"] = result.text;
    doc["hint"] = result.hint;
    doc["valid"] = result.valid;
    out << doc.dump(2) << '\n';
  } else {
    out << result.text << ' ' << (symbol.empty() ? UnitDisplayName(units.to, options.language) : symbol) << '\n';
  }
  return result.valid ? kExitValid : kExitInvalid;
}

int RunBatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
  CLI::App app{"batch"};
  Common common;
  std::string direction = "main-to-branches";
  std::string pressure = "1";
  std::string category;
  std::vector<std::string> positional;
  AddCommon(app, common, false);
  AddDirection(app, direction);
  AddConvertOptions(app, pressure, category);
  app.add_option("what-file", positional, "CALC FILE [RESULT=UNIT]...");
  Parse(app, args);
  if (positional.size() < 2) throw UsageError("batch needs CALC (or convert) and FILE");

  const std::string& file = positional[1];
  if (positional[0] == "convert") {
    if (positional.size() > 2) throw UsageError("batch convert takes only FILE");
    const ConvertOptions options{common.decimals, common.decimalComma,      Language(common),
                                 pressure,        CategoryOption(category), false};
    return WithInput(file, in, [&](std::istream& stream) { return BatchConversion(options, stream, out, err); });
  }
  const calc::PageDescription& page = PageByName(positional[0]);
  const std::vector<std::string> resultUnits(positional.begin() + 2, positional.end());
  const CalcOptions options{common.decimals, common.decimalComma, Language(common), DirectionFrom(direction), false};
  return WithInput(
      file, in, [&](std::istream& stream) { return BatchCalculation(page, resultUnits, options, stream, out, err); });
}

int RunHelp(const std::vector<std::string>& args, std::ostream& out)
{
  if (args.empty()) {
    out << kUsage;
    return kExitValid;
  }
  if (args[0] == "convert" || args[0] == "batch" || args[0] == "describe") {
    out << kUsage;
    return kExitValid;
  }
  const calc::PageDescription& page = PageByName(args[0]);
  out << "Usage: fenwold-calc " << page.name << " [options] NAME=VALUE[UNIT]... [RESULT=UNIT]...\n\n";
  DescribeCalculation(out, page, args.size() > 1 ? std::max(1, LanguageByCode(args[1])) : LanguageFromEnvironment());
  return kExitValid;
}

}  // namespace

int LanguageByCode(const std::string& code)
{
  for (int i = 0; i < 6; ++i)
    if (code == kLanguageCodes[i]) return i + 1;
  return 0;
}

int LanguageFromEnvironment()
{
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const int language = LanguageByCode(std::string(value).substr(0, 2));
    return language != 0 ? language : 2;
  }
  return 2;
}

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
  if (args.empty()) {
    err << kUsage;
    return kExitUsage;
  }
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  try {
    if (command == "--help" || command == "-h") return RunHelp({}, out);
    if (command == "help") return RunHelp(rest, out);
    if (command == "describe") return RunDescribe(rest, out);
    if (command == "convert") return RunConvert(rest, out);
    if (command == "batch") return RunBatch(rest, in, out, err);
    for (const calc::PageDescription& page : calc::kPages)
      if (page.name == command) return RunCalculation(page, rest, out, err);
    throw UsageError("unknown command '" + command + "'" + DidYouMean(command, CommandNames()));
  } catch (const CLI::CallForHelp&) {
    return RunHelp(command == "help" || command == "describe" || command == "convert" || command == "batch"
                       ? std::vector<std::string>{}
                       : std::vector<std::string>{command},
                   out);
  } catch (const CLI::ParseError& e) {
    err << "fenwold-calc: " << e.what() << OptionHint(rest) << '\n';
    return kExitUsage;
  } catch (const UsageError& e) {
    err << "fenwold-calc: " << e.what() << '\n';
    return kExitUsage;
  }
}

}  // namespace fenwold::cli
