// SPDX-License-Identifier: MIT
// The command line, read by rules of our own: every message in our words,
// every number decimal, every word the user typed repeated harmlessly.
#include "cli/command_line.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "calls/months.h"
#include "cli/exit_status.h"
#include "cli/terminal_text.h"
#include "plans/message_text.h"

namespace cli {
namespace {

// Turns the argument words into the options of one command, or into a text and an exit status that
// end the run. ParseCommandLine finds the command by the first word and hands the rest to
// ParseCommand, which looks each option up in that command's table and lets the rule's `take`
// store the value. The help texts are built from the same tables, so an option added to a table is
// both parsed and listed. The first refusal becomes a usage error; checks between options wait
// until every word has been read.
constexpr std::string_view kVersionLine = "zolvex-calc " ZOLVEX_CALC_VERSION "\n";
// This text and kCallsHelp end in a newline, because the help functions join them with nothing
// between.
constexpr std::string_view kFileHelp = "FILE is a plan file (TOML), or - for standard input.\n";
constexpr std::string_view kCallsHelp =
    "CALLS is a call log: a call-log backup XML or a CSV call list, or - for standard input.\n"
    "Several are read as one.\n";

// A word of the command line as a message repeats it: cut, escaped, quoted.
// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) at -O3 of
// "'" + std::string.
std::string Echo(std::string_view word) {
  std::string echo = "'";
  // Cut first and escaped after, so that the cut cannot fall inside an escape sequence.
  echo += EscapeControls(plans::CutForMessage(word));
  echo += '\'';
  return echo;
}

// A whole number from 0 to `most` in decimal digits, leading zeros allowed:
// no sign, no blank, no 0x.
std::optional<int> DecimalNumber(std::string_view text, int most) {
  // from_chars alone would take "-5", and would read "12x" as 12 without an error, so every
  // character is checked first.
  const bool digits =
      !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  int value = 0;
  // On overflow from_chars leaves `value` at 0, which would pass the comparison with `most`; the
  // error code is what refuses 99999999999. "007" gives 7.
  if (!digits || std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc() || value > most) {
    return std::nullopt;
  }
  return value;
}

// Why a value was refused; nothing when it was taken.
using Refusal = std::optional<std::string>;

// Any name is taken, even the empty one of "--plan="; it is not compared with the plans here.
Refusal TakePlan(std::string_view value, Options& options) {
  options.plan = std::string(value);
  return std::nullopt;
}

// `value` as one of the formats `names`, or why not.
template <typename Kind, std::size_t N>
Refusal TakeFormatNamed(std::string_view value, const std::pair<std::string_view, Kind> (&names)[N], Kind& format,
                        std::string_view list) {
  // The match is exact, so "JSON" is refused, and `format` keeps its former value unless a name
  // matches.
  for (const auto& [name, kind] : names) {
    if (value == name) {
      format = kind;
      return std::nullopt;
    }
  }
  // `list` is written by hand beside each table of names, so a new format has to be added to both.
  return "--format must be " + std::string(list) + ", not " + Echo(value);
}

Refusal TakeFormat(std::string_view value, Options& options) {
  constexpr std::pair<std::string_view, Format> kFormats[] = {
      {"table", Format::kTable}, {"csv", Format::kCsv}, {"json", Format::kJson}};
  return TakeFormatNamed(value, kFormats, options.format, "table, csv or json");
}

// Has its own enum and its own field in Options, because usage offers toml and no csv.
Refusal TakeUsageFormat(std::string_view value, Options& options) {
  constexpr std::pair<std::string_view, UsageFormat> kFormats[] = {
      {"toml", UsageFormat::kToml}, {"json", UsageFormat::kJson}, {"table", UsageFormat::kTable}};
  return TakeFormatNamed(value, kFormats, options.usageFormat, "toml, json or table");
}

// Logs are kept in the order given. The usage command has no --calls and gets its logs from the
// bare words instead.
Refusal TakeCalls(std::string_view value, Options& options) {
  options.calls.callLogs.emplace_back(value);
  return std::nullopt;
}

Refusal TakeNumbering(std::string_view value, Options& options) {
  options.calls.numbering.emplace_back(value);
  return std::nullopt;
}

Refusal TakeOwn(std::string_view value, Options& options) {
  options.calls.own.emplace_back(value);
  return std::nullopt;
}

Refusal TakeSim(std::string_view value, Options& options) {
  options.calls.sims.emplace_back(value);
  return std::nullopt;
}

// Even an empty value counts as given from here on, since CallOptionsRefusal asks only whether
// `rules` is set.
Refusal TakeRules(std::string_view value, Options& options) {
  options.calls.rules = std::string(value);
  return std::nullopt;
}

Refusal TakeMonth(std::string_view value, Options& options) {
  // Stored before it is checked; that does no harm, as a refusal makes ParseCommand drop these
  // options altogether.
  options.calls.month = calls::ParseMonth(value);
  if (!options.calls.month) return "--month must be a month as YYYY-MM, not " + Echo(value);
  return std::nullopt;
}

// Sets two fields: one in the command's own options, and one in the import request, which is
// passed to the import by itself.
Refusal TakeUnclassified(std::string_view, Options& options) {
  options.unclassified = true;
  options.calls.listNumbers = true;
  return std::nullopt;
}

Refusal TakeByMonth(std::string_view, Options& options) {
  options.byMonth = true;
  return std::nullopt;
}

Refusal TakeUpTo(std::string_view value, Options& options) {
  // The message below and the help of kUpTo spell the limit out, so a change of
  // kMaxCheapestMinutes has to be made there too.
  const std::optional<int> minutes = DecimalNumber(value, costs::kMaxCheapestMinutes);
  if (!minutes) return "--up-to must be a whole number of minutes from 0 to 1000000, not " + Echo(value);
  options.upTo = *minutes;
  // Tells a typed 1000 from the default 1000: the cheapest command raises the limit to suit the
  // call logs only when none was typed.
  options.upToGiven = true;
  return std::nullopt;
}

// An option, as the help shows it and as it is taken: with a value unless
// `value` is empty.
struct OptionRule {
  // With its dashes, as it is compared with the typed word.
  std::string_view name;
  // The placeholder shown in help. Being empty or not also decides whether the parser takes a
  // value, so it is more than text.
  std::string_view value;
  std::string_view help;
  // Gets an empty view for an option without a value. The view points into the command line, so
  // what is to last is copied into the options.
  Refusal (*take)(std::string_view value, Options& options);
  // When false, a second use is an error; when true, help shows "..." after the option.
  bool repeatable = false;
};

constexpr OptionRule kPlan = {"--plan", "NAME", "only the plan of this name", TakePlan};
constexpr OptionRule kFormatOption = {"--format", "FORMAT", "table (the default), csv or json", TakeFormat};
constexpr OptionRule kUpTo = {
    "--up-to", "N", "the most minutes, from 0 to 1000000 (default 1000; with --calls at least twice their minutes)",
    TakeUpTo};
constexpr OptionRule kCalls = {"--calls", "CALLS", "the usage of this call log in place of the file's (repeatable)",
                               TakeCalls, true};
constexpr OptionRule kNumbering = {"--numbering", "FILE", "a numbering-plan registry file (repeatable)", TakeNumbering,
                                   true};
constexpr OptionRule kOwn = {"--own", "NAME_OR_INN", "one's own operator, by name or tax number (repeatable)", TakeOwn,
                             true};
constexpr OptionRule kSim = {"--sim", "ID", "only the calls of this SIM card (repeatable)", TakeSim, true};
constexpr OptionRule kRules = {"--rules", "FILE", "classes by number prefix (CSV: prefix,class)", TakeRules};
constexpr OptionRule kMonth = {"--month", "YYYY-MM", "only the calls of this month", TakeMonth};
// Shares its name with kFormatOption. A command's table may hold only one of the two, as the
// lookup stops at the first match.
constexpr OptionRule kUsageFormat = {"--format", "FORMAT", "toml (the default), json or table", TakeUsageFormat};
constexpr OptionRule kUnclassified = {"--unclassified", "", "list the numbers no rule classed, with their calls",
                                      TakeUnclassified};
constexpr OptionRule kByMonth = {"--by-month", "", "each plan's cost in each month used of --calls", TakeByMonth};
// The order in these tables is the order in the command's help.
constexpr OptionRule kCostOptions[] = {kPlan, kCalls, kNumbering, kOwn, kRules, kMonth, kSim};
constexpr OptionRule kCompareOptions[] = {kFormatOption, kByMonth, kCalls, kNumbering, kOwn, kRules, kMonth, kSim};
constexpr OptionRule kCheapestOptions[] = {kUpTo, kFormatOption, kCalls, kNumbering, kOwn, kRules, kMonth, kSim};
// No kCalls here: the logs of usage are its bare words.
constexpr OptionRule kUsageOptions[] = {kNumbering, kOwn, kRules, kMonth, kSim, kUsageFormat, kUnclassified};

struct CommandRule {
  std::string_view name;
  Command command;
  std::string_view help;
  // A view of one of the arrays above, which last as long as the program.
  std::span<const OptionRule> options;
  bool callLogs = false;  // CALLS... in place of one FILE
};

constexpr CommandRule kCommands[] = {
    {"cost", Command::kCost, "The monthly cost of every plan, or of one", kCostOptions},
    {"compare", Command::kCompare, "The plans ranked by monthly cost, cheapest first", kCompareOptions},
    {"cheapest", Command::kCheapest, "The cheapest plan at every number of minutes", kCheapestOptions},
    {"usage", Command::kUsage, "The [usage] figures of call logs", kUsageOptions, true},
};
// Written by hand for the error messages, so a new entry in kCommands has to be named here too.
constexpr std::string_view kCommandList = "cost, compare, cheapest or usage";

// Two columns, the first as wide as its widest entry.
std::string Columns(const std::vector<std::pair<std::string, std::string_view>>& rows) {
  // `width` is the longest left entry, so the subtraction below cannot wrap. With "-h, --help"
  // (10) and "--version" (9), the second gets 10 - 9 + 2 = 3 blanks after it.
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.first.size());
  std::string text;
  for (const auto& [left, right] : rows)
    text += "  " + left + std::string(width - left.size() + 2, ' ') + std::string(right) + '\n';
  return text;
}

// Kept apart from the option tables, since these end the run instead of storing a value: Ending
// answers them before a table is searched.
const std::vector<std::pair<std::string, std::string_view>> kEndingOptions = {
    {"-h, --help", "print this help and exit"}, {"--version", "print the version and exit"}};

std::string ProgramHelp() {
  std::vector<std::pair<std::string, std::string_view>> commands;
  for (const CommandRule& command : kCommands) commands.emplace_back(command.name, command.help);
  return "Usage: zolvex-calc COMMAND FILE [OPTION]...\n"
         "       zolvex-calc usage CALLS... [OPTION]...\n"
         "Prices the calling plans of a plan file for your own usage, as zolvex does.\n\n"
         "Commands:\n" +
         Columns(commands) + '\n' + std::string(kFileHelp) + std::string(kCallsHelp) +
         "'zolvex-calc COMMAND --help' lists a command's options.\n\n" + Columns(kEndingOptions);
}

std::string CommandHelp(const CommandRule& command) {
  std::string usage = "Usage: zolvex-calc " + std::string(command.name) + (command.callLogs ? " CALLS..." : " FILE");
  std::vector<std::pair<std::string, std::string_view>> options;
  for (const OptionRule& option : command.options) {
    // Gives "[--plan NAME]" for a single option, "[--calls CALLS]..." for a repeatable one and
    // "[--by-month]" for one without a value.
    const std::string named = std::string(option.name) + (option.value.empty() ? "" : " ") + std::string(option.value);
    usage += " [" + named + (option.repeatable ? "]..." : "]");
    options.emplace_back(named, option.help);
  }
  options.insert(options.end(), kEndingOptions.begin(), kEndingOptions.end());
  // Commands that read a plan file explain CALLS as well, because they offer --calls.
  const std::string files =
      command.callLogs ? std::string(kCallsHelp) : std::string(kFileHelp) + std::string(kCallsHelp);
  return usage + '\n' + std::string(command.help) + ".\n\n" + files + '\n' + Columns(options);
}

ParsedCommandLine Finished(int status, std::string text) {
  ParsedCommandLine parsed;
  parsed.exitStatus = status;
  parsed.text = std::move(text);
  return parsed;
}

// Every refusal of the command line ends here, which gives all of them the same prefix, closing
// hint and exit status.
ParsedCommandLine BadUsage(const std::string& message) {
  return Finished(kExitBadUsage, "zolvex-calc: " + message + "\nTry 'zolvex-calc --help' for more information.\n");
}

// A lone "-" is no option, as it stands for standard input; nor is an empty word. "--" does count
// as one, so ParseCommand has to test for it separately.
bool IsOption(std::string_view word) { return word.size() > 1 && word[0] == '-'; }

// An option word: its name, and the value written after '=' in it.
struct OptionWord {
  std::string_view name;
  // Unset when there is no '='; set but empty for "--plan=".
  std::optional<std::string_view> value;
};

// Splits at the first '=', so "--plan=a=b" gives the value "a=b". A word with a single dash is
// never split: "-h=x" stays whole and is then an unknown option.
OptionWord SplitOption(std::string_view word) {
  const std::size_t equals = word.find('=');
  if (!word.starts_with("--") || equals == std::string_view::npos) return {word, std::nullopt};
  return {word.substr(0, equals), word.substr(equals + 1)};
}

// The end of the run that --help, -h or --version asks for, with `help`;
// nothing for another option.
std::optional<ParsedCommandLine> Ending(const OptionWord& option, const std::string& help) {
  const bool asksHelp = option.name == "--help" || option.name == "-h";
  if (!asksHelp && option.name != "--version") return std::nullopt;
  if (option.value) return BadUsage(Echo(option.name) + " takes no value");
  return Finished(kExitOk, asksHelp ? help : std::string(kVersionLine));
}

// Options that class calls need calls to class, and --own a registry.
Refusal CallOptionsRefusal(const CommandRule& command, const Options& options) {
  const calls::UsageRequest& request = options.calls;
  // Commands that take bare logs are exempt, because ParseCommand stores those logs only after
  // this check and the list is still empty here.
  if (!command.callLogs && request.callLogs.empty() &&
      (!request.numbering.empty() || !request.own.empty() || request.rules || request.month || !request.sims.empty())) {
    return "--numbering, --own, --rules, --month and --sim need --calls";
  }
  if (!request.own.empty() && request.numbering.empty()) return std::string("--own needs a --numbering file");
  if (options.byMonth && request.callLogs.empty()) return std::string("--by-month needs --calls");
  return std::nullopt;
}

// Standard input can be read once: as the plan file, a call log, a
// registry or the rules.
Refusal StandardInputRefusal(const Options& options) {
  const calls::UsageRequest& request = options.calls;
  const auto dashes = [](const std::vector<std::string>& files) {
    return std::count(files.begin(), files.end(), kStandardInput);
  };
  // Only what is read as a file counts; --own and --sim hold names and ids. "cost - --calls -"
  // gives 1 + 1 = 2 and is refused. Rules that were not given compare unequal to "-".
  const auto readers = (options.file == kStandardInput ? 1 : 0) + dashes(request.callLogs) + dashes(request.numbering) +
                       (request.rules == kStandardInput ? 1 : 0);
  if (readers > 1) return std::string("standard input (-) may be read only once");
  return std::nullopt;
}

// The words that are one too many, in their order: the first few of them,
// since xargs can give thousands.
std::string UnexpectedArguments(std::span<const std::string_view> extra) {
  constexpr std::size_t kMostNamed = 5;
  std::string text = extra.size() > 1 ? "unexpected arguments " : "unexpected argument ";
  // Seven extra words give the first five, then "and 2 more". The caller passes at least one.
  for (std::size_t i = 0; i < std::min(extra.size(), kMostNamed); ++i) text += (i > 0 ? ", " : "") + Echo(extra[i]);
  if (extra.size() > kMostNamed) text += " and " + std::to_string(extra.size() - kMostNamed) + " more";
  return text;
}

// The words after the command: its options, then its one file.
ParsedCommandLine ParseCommand(const CommandRule& command, std::span<const std::string_view> words) {
  ParsedCommandLine parsed;
  parsed.options.command = command.command;
  std::vector<std::string_view> files;
  // Holds the table's names, not the typed words, so "--plan=a" and "--plan b" count as the same
  // option.
  std::set<std::string_view> given;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Options and files may be mixed in any order. After "--" every word is a file, a second "--"
    // or "-x" included.
    if (optionsEnded || !IsOption(words[i])) {
      files.push_back(words[i]);
      continue;
    }
    if (words[i] == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionWord option = SplitOption(words[i]);
    // Answered as soon as it is met: mistakes further on no longer matter, while one in an earlier
    // word has already been reported.
    if (std::optional<ParsedCommandLine> ending = Ending(option, CommandHelp(command))) return *ending;
    // Names must match in full; abbreviations are unknown options.
    const auto rule = std::find_if(command.options.begin(), command.options.end(),
                                   [&option](const OptionRule& r) { return r.name == option.name; });
    if (rule == command.options.end()) {
      return BadUsage("unknown option " + Echo(option.name) + " for " + std::string(command.name));
    }
    // The insertion comes first in the condition so that each option is recorded, repeatable or
    // not.
    if (!given.insert(rule->name).second && !rule->repeatable) {
      return BadUsage(std::string(rule->name) + " may be given once");
    }
    if (rule->value.empty()) {
      if (option.value) return BadUsage(Echo(option.name) + " takes no value");
    } else if (!option.value && i + 1 == words.size()) {
      return BadUsage(std::string(rule->name) + " needs a value");
    }
    // The next word is consumed only when no value came after '='. It is taken whatever it looks
    // like, so "--plan --calls" asks for a plan named "--calls".
    const std::string_view value = rule->value.empty() ? std::string_view() : option.value ? *option.value : words[++i];
    if (Refusal refusal = rule->take(value, parsed.options)) return BadUsage(*refusal);
  }
  // Waits for the last word, since --calls may come after the options that need it.
  if (Refusal refusal = CallOptionsRefusal(command, parsed.options)) return BadUsage(*refusal);
  if (command.callLogs) {
    if (files.empty()) return BadUsage("usage needs a call log");
    parsed.options.calls.callLogs.assign(files.begin(), files.end());
  } else {
    if (files.empty()) return BadUsage(std::string(command.name) + " needs a plan file");
    if (files.size() > 1) return BadUsage(UnexpectedArguments(std::span(files).subspan(1)));
    parsed.options.file = std::string(files.front());
  }
  // Comes last because it counts the plan file and the bare call logs, which have only just been
  // stored.
  if (Refusal refusal = StandardInputRefusal(parsed.options)) return BadUsage(*refusal);
  return parsed;
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  // Skips the program's name. With argc 0 both ends are argv and the list is empty, which is
  // reported as no command.
  const std::vector<std::string_view> words(argv + std::min(argc, 1), argv + argc);
  if (words.empty()) return BadUsage(std::string("no command given (") + std::string(kCommandList) + ")");
  // Ahead of the command only help and version are accepted; a command's own options have to
  // follow its name.
  if (IsOption(words.front())) {
    const OptionWord option = SplitOption(words.front());
    if (std::optional<ParsedCommandLine> ending = Ending(option, ProgramHelp())) return *ending;
    return BadUsage("unknown option " + Echo(option.name));
  }
  for (const CommandRule& command : kCommands) {
    if (words.front() == command.name) return ParseCommand(command, std::span(words).subspan(1));
  }
  return BadUsage("unknown command " + Echo(words.front()) + " (" + std::string(kCommandList) + ")");
}

}  // namespace cli
