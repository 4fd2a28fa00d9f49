/*
 * Turns an argument list into one command's run and an exit code, with results on the out stream
 * and complaints on the err stream. RunCli settles the language first, then RunCommand picks the
 * command by its first word. A command that takes options registers them, lets Parse read them,
 * checks their texts and passes typed options on to the code that does the work. Mistakes travel
 * up as UsageError, which RunCommand words in the run's language and turns into exit code 2.
 * Failed output goes up to RunCli, which flushes the stream and decides the final code.
 */
#include "Cli.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "Batch.h"
#include "Calculation.h"
#include "Conversion.h"
#include "Describe.h"
#include "Locale.h"
#include "Names.h"
#include "Output.h"
#include "Utf8.h"
#include "Version.h"
#include "converter/UnitCatalogue.h"

namespace fenwold::cli {

namespace {

// A code's place plus one is its language number, "de" 1 and "nl" 6, so the order is fixed and the
// loop in LanguageByCode must match the length.
constexpr const char* kLanguageCodes[] = {"de", "en", "es", "it", "fr", "nl"};

// The command forms, alike in every language; Msg::UsageText explains them.
constexpr const char* kSynopsis =
    "  fenwold-calc describe [--json] [--language L]\n"
    "  fenwold-calc CALC [options] NAME=VALUE[UNIT]... [RESULT=UNIT]...\n"
    "  fenwold-calc convert VALUE FROM TO [--pressure BAR] [--category C] [--decimals N] [--decimal-comma] [--json]\n"
    "  fenwold-calc batch CALC FILE [options] [RESULT=UNIT]...\n"
    "  fenwold-calc batch convert FILE [--pressure BAR] [--category C] [--decimals N] [--decimal-comma]\n"
    "  fenwold-calc help [CALC [L]]\n"
    "  fenwold-calc --version\n"
    "\n";

std::string Usage(int language)
{
  return Text(Msg::UsageHeading, language) + "\n" + kSynopsis + Text(Msg::UsageText, language);
}

// Lets NotAnOption tell a misplaced option from a misspelt one. A new option belongs here as well
// as where it is registered, and in the list below when it takes a value, or Parse will not look
// for a missing or repeated value.
const std::vector<std::string> kOptionNames{"--decimals", "--decimal-comma", "--language", "--direction",
                                            "--json",     "--pressure",      "--category", "--help"};
// The options that take a value.
const std::vector<std::string> kValueOptions{"--decimals", "--language", "--direction", "--pressure", "--category"};

std::vector<std::string> CommandNames()
{
  std::vector<std::string> names{"describe", "convert", "batch", "help"};
  for (const std::string& page : PageNames()) names.push_back(page);
  return names;
}

// Holds decimals and language as typed; Decimals and Language check and convert them after the
// parse. An empty language means that the environment decides, and the default "4" passes through
// the same check as a typed number.
struct Common {
  std::string decimals = "4";
  bool decimalComma = false;
  std::string language;
  bool json = false;
};

// CLI11 writes into the fields while parsing, so the Common object must outlive the parse. Batch
// passes false for withJson: --json is then unregistered, lands among the leftovers and gets its
// own message from NotAnOption.
void AddCommon(CLI::App& app, Common& common, bool withJson = true)
{
  app.add_option("--decimals", common.decimals, "decimals of results");
  app.add_flag("--decimal-comma", common.decimalComma, "write \",\" as decimal separator");
  app.add_option("--language", common.language, "de, en, es, it, fr, nl");
  if (withJson) app.add_flag("--json", common.json, "write JSON");
}

// The options CLI11 took as text, checked here so that a mistake is told in
// the language of the run.
std::int32_t Decimals(const Common& common)
{
  const std::string& text = common.decimals;
  // Exactly one digit is accepted, so "7" gives 7, while an empty text, "10" and "-1" are refused.
  if (text.size() != 1 || text[0] < '0' || text[0] > '9') throw UsageError(Msg::BadDecimals, {text});
  return text[0] - '0';
}

int Language(const Common& common)
{
  if (common.language.empty()) return LanguageFromEnvironment();
  const int language = LanguageByCode(common.language);
  if (language == 0) throw UsageError(Msg::BadChoice, {"--language", "de, en, es, it, fr, nl", common.language});
  return language;
}

bool IsOption(const std::string& arg)
{
  // A minus before a digit, point or comma starts a negative number, so -5, -.5 and -,5 are
  // values, and a lone "-" is standard input. The cast is needed because isdigit is undefined for
  // negative char values.
  return arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1])) && arg[1] != '.' &&
         arg[1] != ',';
}

// An option the command does not take: one that other commands take is
// said to be not the command's, another gets the closest of the command's own.
UsageError NotAnOption(const CLI::App& app, std::string_view command, const std::string& name)
{
  if (std::find(kOptionNames.begin(), kOptionNames.end(), name) != kOptionNames.end()) {
    if (command == "batch" && name == "--json") return UsageError(Msg::BatchWritesCsv, {});
    return UsageError(Msg::NotAnOptionOf, {name, std::string(command)});
  }
  // Read from the command's own registrations, so that a suggestion is an option it takes. CLI11
  // returns the long names without their dashes.
  std::vector<std::string> own;
  for (const CLI::Option* option : app.get_options())
    for (const std::string& longName : option->get_lnames()) own.push_back("--" + longName);
  return UsageError(Msg::UnknownOption, {name}, Closest(name, own));
}

// Runs CLI11 over the arguments after the command word. What it leaves over
// (an unknown option, an argument too many) is a UsageError.
void Parse(CLI::App& app, std::string_view command, std::vector<std::string> args)
{
  // The same reading on every system: on Windows CLI11 would take "/name"
  // for an option, so a path such as "/data/rows.csv" would be no file.
  app.allow_windows_style_options(false);
  // Makes CLI11 collect what it cannot place instead of throwing, so that the last loop can word
  // the complaint.
  app.allow_extras();
  // What CLI11 would refuse in English: an option without its value (at the
  // end, or before another option) or given twice, a flag given a value.
  std::vector<std::string> given;
  // The text before the first = is the name, so --decimals 2 and --decimals=2 are checked alike,
  // and using both counts as given twice. --pressure --json lacks a value, but --pressure -5 has
  // one, because IsOption takes -5 for a number.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string name = args[i].substr(0, args[i].find('='));
    const bool withValue = name.size() < args[i].size();
    if ((name == "--json" || name == "--decimal-comma") && withValue)
      throw UsageError(Msg::FlagTakesNoValue, {name, args[i].substr(name.size() + 1)});
    if (std::find(kValueOptions.begin(), kValueOptions.end(), name) == kValueOptions.end()) continue;
    if (std::find(given.begin(), given.end(), name) != given.end()) throw UsageError(Msg::OptionTwice, {name});
    given.push_back(name);
    if (!withValue && (i + 1 == args.size() || IsOption(args[i + 1]))) throw UsageError(Msg::OptionNeedsValue, {name});
  }
  // CLI11's vector overload reads the arguments from the back; without the reversal the
  // positionals would arrive in the wrong order.
  std::reverse(args.begin(), args.end());
  app.parse(args);
  for (const std::string& extra : app.remaining()) {
    if (!IsOption(extra)) throw UsageError(Msg::UnexpectedArgument, {extra});
    throw NotAnOption(app, command, extra.substr(0, extra.find('=')));
  }
}

// The language of the run, known before the arguments are read so that a
// mistake in them is told in it: --language's value when it names one.
int LanguageOfArguments(const std::vector<std::string>& args)
{
  // The first code that is one of the six wins. Unknown codes are passed over here and refused
  // later by Language, so that refusal is worded in the environment's language.
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string code;
    if (args[i] == "--language" && i + 1 < args.size())
      code = args[i + 1];
    else if (args[i].starts_with("--language="))
      code = args[i].substr(11);
    if (LanguageByCode(code) != 0) return LanguageByCode(code);
  }
  return LanguageFromEnvironment();
}

// A file that cannot be read, with the reason the system gives.
UsageError CannotRead(const std::string& file, int error)
{
  if (error == ENOENT) return UsageError(Msg::CannotReadMissing, {file});
  if (error == EACCES || error == EPERM) return UsageError(Msg::CannotReadDenied, {file});
  return UsageError(Msg::CannotRead, {file, std::generic_category().message(error != 0 ? error : EIO)});
}

// Standard input for "-", else the named file. A folder, or a read that
// fails on the way (the stream buffer throws), cannot be read.
template <typename Body>
int WithInput(const std::string& file, std::istream& in, Body body)
{
  try {
    if (file == "-") return body(in);
    std::error_code ec;
    // Asked before opening, because on some systems a folder opens as a stream and fails only when
    // read. The error_code form does not throw: if the question itself fails, the answer is false
    // and the open below supplies the reason.
    if (std::filesystem::is_directory(file, ec)) throw UsageError(Msg::CannotReadFolder, {file});
    // Cleared so that an error left by an earlier call is not given as the reason for this one.
    errno = 0;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw CannotRead(file, errno);
    return body(stream);
  } catch (const std::ios_base::failure&) {
    throw CannotRead(file, errno);
  }
}

SchlVertDirection DirectionFrom(const std::string& text)
{
  if (text == "main-to-branches") return SchlVertDirection::MainToBranch;
  if (text == "branches-to-main") return SchlVertDirection::BranchToMain;
  throw UsageError(Msg::BadChoice, {"--direction", "main-to-branches, branches-to-main", text});
}

void AddDirection(CLI::App& app, std::string& direction)
{
  app.add_option("--direction", direction, "hose-distribution direction");
}

void AddConvertOptions(CLI::App& app, std::string& pressure, std::string& category)
{
  app.add_option("--pressure", pressure, "absolute pressure in bar for Normliter");
  app.add_option("--category", category, "category by English or German name");
}

int CategoryOption(const std::string& name)
{
  // 0 means no restriction, and ResolveUnits then searches every category in kRealCategories; an
  // unknown name never falls back to that.
  if (name.empty()) return 0;
  const int category = CategoryByName(name);
  if (category != 0) return category;
  std::vector<std::string> names;
  for (int c : kRealCategories) names.push_back(CategoryName(c, 2));
  throw UsageError(Msg::UnknownCategory, {name}, Closest(name, names));
}

int RunDescribe(const std::vector<std::string>& args, std::ostream& out)
{
  CLI::App app{"describe"};
  Common common;
  AddCommon(app, common);
  Parse(app, "describe", args);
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
  Parse(app, page.name, args);

  // Finish comes after the last assignment because it compares result units that any of them may
  // have set.
  CalcRequest request(page);
  for (const std::string& assignment : assignments) request.Assign(assignment);
  request.Finish();
  // Braced initializers are evaluated from left to right, so of several bad options the decimals
  // are reported first, then the language, then the direction.
  const CalcOptions options{Decimals(common), common.decimalComma, Language(common), DirectionFrom(direction),
                            common.json};
  return RunAndReport(request, options, out, err);
}

int RunConvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
  CLI::App app{"convert"};
  Common common;
  std::string pressure = "1";
  std::string category;
  std::vector<std::string> positional;
  AddCommon(app, common);
  AddConvertOptions(app, pressure, category);
  app.add_option("value-from-to", positional, "VALUE FROM TO");
  Parse(app, "convert", args);
  if (positional.size() > 3) throw UsageError(Msg::UnexpectedArgument, {positional[3]});
  if (positional.size() < 3) throw UsageError(Msg::ConvertNeeds, {});

  const ConvertOptions options{Decimals(common), common.decimalComma,      Language(common),
                               pressure,         CategoryOption(category), common.json};
  // Units are settled before the value is looked at: an unknown unit is a usage error with code 2,
  // whereas a value that gives no valid result still has its text written and ends with code 1.
  const UnitPair units = ResolveUnits(positional[1], positional[2], options.category);
  const ConvertResult result = Convert(positional[0], units, options);
  if (!result.valid)
    err << ResultProblem(positional[0], result.text, positional[1], positional[2], options.language) << '\n';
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
    // The replace handler substitutes bytes that are not valid UTF-8, which a typed value may
    // contain; the default handler would throw.
    out << doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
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
  Parse(app, "batch", args);
  if (positional.size() < 2) throw UsageError(Msg::BatchNeeds, {});

  const std::string& file = positional[1];
  if (positional[0] == "convert") {
    if (positional.size() > 2) throw UsageError(Msg::BatchConvertOnlyFile, {});
    const ConvertOptions options{Decimals(common), common.decimalComma,      Language(common),
                                 pressure,         CategoryOption(category), false};
    return WithInput(file, in, [&](std::istream& stream) { return BatchConversion(options, stream, out, err); });
  }
  // Page and options are settled before the file is opened, so a mistake in them is reported even
  // when the file is missing too. The result units are passed on as typed.
  const calc::PageDescription& page = PageByName(positional[0]);
  const std::vector<std::string> resultUnits(positional.begin() + 2, positional.end());
  const CalcOptions options{Decimals(common), common.decimalComma, Language(common), DirectionFrom(direction), false};
  return WithInput(
      file, in, [&](std::istream& stream) { return BatchCalculation(page, resultUnits, options, stream, out, err); });
}

// "help [CALC [L]]": the language is L, else the run's (--language, which
// is no part of what help is asked about).
int RunHelp(std::vector<std::string> args, int language, std::ostream& out)
{
  // The index moves on only when nothing is erased, since an erase brings the next argument to the
  // same place. The minimum keeps a final --language without a value from erasing past the end.
  for (std::size_t i = 0; i < args.size();) {
    if (args[i] == "--language")
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                 args.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, args.size())));
    else if (args[i].starts_with("--language="))
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  if (args.size() > 1 && LanguageByCode(args[1]) != 0) language = LanguageByCode(args[1]);
  if (args.empty() || args[0] == "convert" || args[0] == "batch" || args[0] == "describe") {
    out << Usage(language);
    return kExitValid;
  }
  const calc::PageDescription& page = PageByName(args[0]);
  out << Text(Msg::UsageHeading, language) << " fenwold-calc " << page.name
      << " [options] NAME=VALUE[UNIT]... [RESULT=UNIT]...\n\n";
  DescribeCalculation(out, page, language);
  // Only this page's help mentions the direction, although RunCalculation registers the option for
  // every page.
  if (page.id == calc::PageId::SchlVert)
    out << "  " << Text(Msg::OptionsHeading, language) << "\n    --direction D  "
        << Text(Msg::DirectionChoice, language) << '\n';
  return kExitValid;
}

int RunVersion(std::ostream& out)
{
  out << "fenwold-calc " << kVersion << "\nengine: " << FENWOLD_ENGINE_BUILD << '\n';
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
  return StartLanguage(ProcessLocale());
}

namespace {

int RunCommand(std::vector<std::string> args, int language, std::istream& in, std::ostream& out, std::ostream& err)
{
  // --language may stand before the command as well as after it.
  const std::size_t before = args.size() > 1 && args[0] == "--language"            ? 2
                             : !args.empty() && args[0].starts_with("--language=") ? 1
                                                                                   : 0;
  // Moves a leading --language behind the rest: "--language de convert 1 m ft" becomes "convert 1
  // m ft --language de". The command then stands first and its Parse reads the option as usual,
  // refusing a second --language as given twice.
  std::rotate(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(before), args.end());
  // No arguments, or nothing but the language, leaves no command. The usage goes to err with code
  // 2 here, while help writes it to out with code 0.
  if (args.size() == before) {
    err << Usage(language);
    return kExitUsage;
  }
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  try {
    if (command == "--help" || command == "-h") return RunHelp({}, language, out);
    if (command == "--version") return RunVersion(out);
    if (command == "help") return RunHelp(rest, language, out);
    if (command == "describe") return RunDescribe(rest, out);
    if (command == "convert") return RunConvert(rest, out, err);
    if (command == "batch") return RunBatch(rest, in, out, err);
    for (const calc::PageDescription& page : calc::kPages)
      if (page.name == command) return RunCalculation(page, rest, out, err);
    throw UsageError(Msg::UnknownCommand, {command}, Closest(command, CommandNames()));
  } catch (const CLI::CallForHelp&) {
    // CLI11 throws CallForHelp from the parse. It derives from ParseError, so this handler must
    // come first, or --help would be reported as a mistake. A calculation shows its own page's
    // help, the other commands the general usage.
    return RunHelp(command == "help" || command == "describe" || command == "convert" || command == "batch"
                       ? std::vector<std::string>{}
                       : std::vector<std::string>{command},
                   language, out);
  } catch (const CLI::ParseError& e) {
    // Left to CLI11's own English wording: what the checks above do not
    // foresee.
    err << "fenwold-calc: " << ValidUtf8(e.what()) << '\n';
    return kExitUsage;
  } catch (const UsageError& e) {
    err << "fenwold-calc: " << e.In(language) << '\n';
    return kExitUsage;
  }
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
  const int language = LanguageOfArguments(args);
  // Starts as the output failure code, which stays in place when OutputFailed cuts the command
  // short; a command that returns overwrites it.
  int code = kExitOutput;
  try {
    code = RunCommand(args, language, in, out, err);
  } catch (const OutputFailed&) {
  }
  // The last of the output goes out here: its failure counts as much as any.
  out.flush();
  // The command's code counts only if the stream is still good after the flush, so valid results
  // can still end with 3.
  if (out) return code;
  // When the reader of a pipe has stopped early, nothing is said on err, but the code is still 3.
  if (!ReaderHasGone(out.rdbuf()))
    err << "fenwold-calc: " << Text(Msg::CannotWrite, language, {OutputFailureCause(out.rdbuf())}) << '\n';
  return kExitOutput;
}

}  // namespace fenwold::cli
