// SPDX-License-Identifier: MIT
// zolvex-calc's command line: what each command line is taken for, and the
// message and status for each mistake.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace {

// Runs command lines through cli::ParseCommandLine inside the test process and compares what comes
// back: an exit status, a text and the options. Parse turns a list of words into an argv with the
// program name in front, and the tests feed it from tables of cases. The result takes three
// shapes: status 2 with a message and a hint for a mistake, status 0 with a text for help or
// version, and no status but filled options for a command that is to be run. Nothing is printed
// and no file named in the cases is opened here, so the names need not exist.
cli::ParsedCommandLine Parse(std::vector<std::string> words) {
  // The name has to go in before any pointer is taken: an insertion moves the strings, and
  // pointers from c_str() would no longer hold.
  words.insert(words.begin(), "zolvex-calc");
  std::vector<const char*> argv;
  // The loop variable must stay a reference, as a copy would die with each turn and leave its
  // pointer dangling.
  for (const std::string& word : words) argv.push_back(word.c_str());
  // No null pointer closes this argv, so the parser has to go by the count. The words die when
  // this function returns, so whatever the result keeps of them must be its own copy.
  return cli::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

// One refused command line. The words leave out the program name, which Parse adds.
struct MistakeCase {
  const char* name;
  std::vector<std::string> words;
  // Text taken from the command line stands here as the message shows it, escaped and cut: a word
  // with a line feed, "b\nc", is expected with a backslash and an n in its place.
  std::string message;  // the first line, without "zolvex-calc: "
};

// Every row ends in status 2 with one message line and the hint. The wording depends on where the
// mistake stands: an unknown option before the command is named alone, while one after it is named
// together with the command.
TEST(CliCommandLine, AnswersEachMistakeInItsOwnWordsWithStatusTwo) {
  const std::string hint = "Try 'zolvex-calc --help' for more information.\n";
  // Ends just before the quoted value, so that a row adds only what was typed. An empty value
  // after "--up-to=" is refused with this text and '' at its end, whereas "--up-to" as the last
  // word gets "needs a value" instead.
  const std::string number = "--up-to must be a whole number of minutes from 0 to 1000000, not ";
  // The long rows pin the limits. For cost with files "0" to "7", "0" is the plan file and seven
  // are left over: five are named and 2 counted. Values are cut after 200 characters, not bytes:
  // 199 letters and one three-byte wide letter make 202 bytes and stay whole, and only the next
  // letter gives way to the ellipsis. A value of exactly 200 has no ellipsis. The literal "\x9B"
  // "5" is in two pieces because a hex escape would swallow the digit 5.
  const MistakeCase cases[] = {
      {"no command", {}, "no command given (cost, compare, cheapest or usage)"},
      {"unknown command", {"price", "plans.toml"}, "unknown command 'price' (cost, compare, cheapest or usage)"},
      {"a file in place of the command",
       {"plans.toml"},
       "unknown command 'plans.toml' (cost, compare, cheapest or usage)"},
      {"unknown option before the command", {"--bogus", "cost"}, "unknown option '--bogus'"},
      {"unknown option of a command", {"compare", "plans.toml", "--bogus"}, "unknown option '--bogus' for compare"},
      {"another command's option", {"cost", "plans.toml", "--format", "csv"}, "unknown option '--format' for cost"},
      {"a short option that does not exist", {"cheapest", "-u", "5", "plans.toml"}, "unknown option '-u' for cheapest"},
      {"--format twice", {"compare", "plans.toml", "--format", "csv", "--format", "csv"}, "--format may be given once"},
      {"--format twice, once with =",
       {"compare", "--format=csv", "plans.toml", "--format", "json"},
       "--format may be given once"},
      {"--plan twice", {"cost", "plans.toml", "--plan", "a", "--plan", "b"}, "--plan may be given once"},
      {"--up-to twice", {"cheapest", "plans.toml", "--up-to", "5", "--up-to=6"}, "--up-to may be given once"},
      {"--format without its value", {"compare", "plans.toml", "--format"}, "--format needs a value"},
      {"--plan without its value", {"cost", "plans.toml", "--plan"}, "--plan needs a value"},
      {"--up-to without its value", {"cheapest", "plans.toml", "--up-to"}, "--up-to needs a value"},
      {"an unknown format",
       {"compare", "plans.toml", "--format", "xml"},
       "--format must be table, csv or json, not 'xml'"},
      {"a format in capitals",
       {"compare", "plans.toml", "--format=CSV"},
       "--format must be table, csv or json, not 'CSV'"},
      {"an empty format", {"compare", "plans.toml", "--format="}, "--format must be table, csv or json, not ''"},
      {"hexadecimal minutes", {"cheapest", "plans.toml", "--up-to", "0x10"}, number + "'0x10'"},
      {"negative minutes", {"cheapest", "plans.toml", "--up-to", "-1"}, number + "'-1'"},
      {"a plus sign", {"cheapest", "plans.toml", "--up-to", "+5"}, number + "'+5'"},
      {"a blank before", {"cheapest", "plans.toml", "--up-to", " 5"}, number + "' 5'"},
      {"a blank after", {"cheapest", "plans.toml", "--up-to", "5 "}, number + "'5 '"},
      {"an exponent", {"cheapest", "plans.toml", "--up-to", "1e3"}, number + "'1e3'"},
      {"a fraction", {"cheapest", "plans.toml", "--up-to", "12.5"}, number + "'12.5'"},
      {"one minute too many", {"cheapest", "plans.toml", "--up-to", "1000001"}, number + "'1000001'"},
      {"beyond any integer",
       {"cheapest", "plans.toml", "--up-to", "99999999999999999999"},
       number + "'99999999999999999999'"},
      {"no minutes after =", {"cheapest", "plans.toml", "--up-to="}, number + "''"},
      {"a month without its leading zero",
       {"usage", "calls.xml", "--month", "2024-1"},
       "--month must be a month as YYYY-MM, not '2024-1'"},
      {"a month of hexadecimal digits",
       {"usage", "calls.xml", "--month", "2024-0a"},
       "--month must be a month as YYYY-MM, not '2024-0a'"},
      {"a month with a sign",
       {"usage", "calls.xml", "--month=+024-01"},
       "--month must be a month as YYYY-MM, not '+024-01'"},
      {"no file", {"compare"}, "compare needs a plan file"},
      {"--by-month without calls", {"compare", "plans.toml", "--by-month"}, "--by-month needs --calls"},
      {"--by-month of another command",
       {"cost", "plans.toml", "--by-month", "--calls", "calls.xml"},
       "unknown option '--by-month' for cost"},
      {"--by-month with a value",
       {"compare", "plans.toml", "--by-month=yes", "--calls", "calls.xml"},
       "'--by-month' takes no value"},
      {"no file, only options", {"cheapest", "--up-to", "5"}, "cheapest needs a plan file"},
      {"a second file", {"compare", "a.toml", "b.toml"}, "unexpected argument 'b.toml'"},
      {"more files, in their order",
       {"compare", "a.toml", "b.toml", "--format", "csv", "c.toml"},
       "unexpected arguments 'b.toml', 'c.toml'"},
      {"many more files, the first five named",
       {"cost", "0", "1", "2", "3", "4", "5", "6", "7"},
       "unexpected arguments '1', '2', '3', '4', '5' and 2 more"},
      {"a value for --help", {"--help=yes"}, "'--help' takes no value"},
      {"a value for a command's --version", {"cost", "--version=1"}, "'--version' takes no value"},
      {"an escape sequence in a command",
       {"\x1B[2Jprice"},
       "unknown command '\\x1B[2Jprice' (cost, compare, cheapest or usage)"},
      {"an escape sequence in a value",
       {"compare", "plans.toml", "--format", "\x1B]0;title\x07"},
       "--format must be table, csv or json, not '\\x1B]0;title\\x07'"},
      {"a line feed in a file name", {"compare", "a.toml", "b\nc"}, "unexpected argument 'b\\nc'"},
      {"a bidi override in an option",
       {"cost", "plans.toml", "--\u202Eplan"},
       "unknown option '--\\u202Eplan' for cost"},
      {"a byte that is no UTF-8",
       {"cheapest", "plans.toml", "--up-to",
        "\x9B"
        "5"},
       number + "'\\x9B5'"},
      {"a long value, cut",
       {"compare", "plans.toml", "--format", std::string(300, 'x')},
       "--format must be table, csv or json, not '" + std::string(200, 'x') + "\u2026'"},
      {"a value of 200 characters, whole",
       {"compare", "plans.toml", "--format", std::string(200, 'x')},
       "--format must be table, csv or json, not '" + std::string(200, 'x') + "'"},
      {"a long command, cut after a whole wide letter",
       {std::string(199, 'a') + "\u4E00\u4E8C"},
       "unknown command '" + std::string(199, 'a') + "\u4E00\u2026' (cost, compare, cheapest or usage)"},
  };
  for (const MistakeCase& c : cases) {
    // Adds the row's name to a failure, as the expectations below are the same lines for every
    // row.
    SCOPED_TRACE(c.name);
    const cli::ParsedCommandLine parsed = Parse(c.words);
    // Comparing with a filled optional also fails when there is no status at all, that is, when
    // the mistake was let through.
    EXPECT_EQ(parsed.exitStatus, std::optional<int>(2));
    // The whole text is compared, so a second message or a missing line feed fails too.
    EXPECT_EQ(parsed.text, "zolvex-calc: " + c.message + "\n" + hint);
  }
}

// One accepted command line with all the options it must yield, including those it does not
// mention: a default that changes shows up in every row that relies on it.
struct OptionsCase {
  const char* name;
  std::vector<std::string> words;
  cli::Command command;
  std::string file;
  // No value means that --plan was not given. An empty string is different: it is the name given
  // by "--plan=".
  std::optional<std::string> plan;
  // Table unless --format says otherwise, and also for cost, which has no such option.
  cli::Format format;
  // 1000 unless --up-to says otherwise, for commands without that option as well.
  int upTo;
};

// Counterpart of the mistakes above: the rows here lie just inside the rules, such as 0 and
// 1000000 minutes against the refused -1 and 1000001.
TEST(CliCommandLine, TakesOptionsAndTheFileInAnyOrder) {
  using cli::Command;
  using cli::Format;
  // The word after an option that needs a value is that value, whatever it looks like: in "--plan
  // --format plans.toml" the plan is named "--format" and no format is chosen. After "--" a word
  // is no longer an option, so there "--format" is the file. Minutes are read as decimal, which
  // makes "010" ten and not the octal eight.
  const OptionsCase cases[] = {
      {"cost of every plan", {"cost", "plans.toml"}, Command::kCost, "plans.toml", std::nullopt, Format::kTable, 1000},
      {"cost of one plan",
       {"cost", "plans.toml", "--plan", "Простой"},
       Command::kCost,
       "plans.toml",
       "Простой",
       Format::kTable,
       1000},
      {"a plan name like an option",
       {"cost", "--plan", "--format", "plans.toml"},
       Command::kCost,
       "plans.toml",
       "--format",
       Format::kTable,
       1000},
      {"an empty plan name", {"cost", "plans.toml", "--plan="}, Command::kCost, "plans.toml", "", Format::kTable, 1000},
      {"options before the file",
       {"compare", "--format", "json", "plans.toml"},
       Command::kCompare,
       "plans.toml",
       std::nullopt,
       Format::kJson,
       1000},
      {"--format=csv",
       {"compare", "plans.toml", "--format=csv"},
       Command::kCompare,
       "plans.toml",
       std::nullopt,
       Format::kCsv,
       1000},
      {"leading zeros are decimal",
       {"cheapest", "plans.toml", "--up-to", "010"},
       Command::kCheapest,
       "plans.toml",
       std::nullopt,
       Format::kTable,
       10},
      {"no minutes at all",
       {"cheapest", "plans.toml", "--up-to=0"},
       Command::kCheapest,
       "plans.toml",
       std::nullopt,
       Format::kTable,
       0},
      {"the most minutes",
       {"cheapest", "--format", "table", "--up-to", "1000000", "plans.toml"},
       Command::kCheapest,
       "plans.toml",
       std::nullopt,
       Format::kTable,
       1000000},
      {"- is standard input",
       {"compare", "-", "--format", "csv"},
       Command::kCompare,
       "-",
       std::nullopt,
       Format::kCsv,
       1000},
      {"a file named like an option after --",
       {"compare", "--format", "csv", "--", "--format"},
       Command::kCompare,
       "--format",
       std::nullopt,
       Format::kCsv,
       1000},
  };
  for (const OptionsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const cli::ParsedCommandLine parsed = Parse(c.words);
    // ASSERT, since the options of a refused line would only add misleading failures. It leaves
    // the whole test, so later rows do not run, and the streamed text shows why the line was
    // refused.
    ASSERT_EQ(parsed.exitStatus, std::nullopt) << parsed.text;
    EXPECT_EQ(parsed.options.command, c.command);
    EXPECT_EQ(parsed.options.file, c.file);
    // Compares optionals, which keeps a plan not given apart from a plan with an empty name.
    EXPECT_EQ(parsed.options.plan, c.plan);
    EXPECT_EQ(parsed.options.format, c.format);
    EXPECT_EQ(parsed.options.upTo, c.upTo);
  }
}

// Every option of every command given twice: a repeatable one keeps both
// values in their order, after the ones the command line already has; any
// other is refused.
struct TwiceCase {
  // Spelled with its dashes, as it goes into the command line and into the expected message.
  std::string option;
  // The test runs the row once for each of these, since the rule must hold under every command
  // that has the option.
  std::vector<std::string> commands;  // that take it
  std::string first, second;          // its values; none for a switch
  // The values kept, for a repeatable option.
  std::vector<std::string> (*kept)(const cli::Options&);
};

// Builds a valid command line, adds the option twice and then expects one of two outcomes, chosen
// by whether the row has a kept function.
TEST(CalcCommandLine, TakesARepeatableOptionTwiceAndRefusesAnyOtherTwice) {
  const std::vector<std::string> all = {"cost", "compare", "cheapest", "usage"};
  // A null function marks an option that may be given once. Repeating the same value is no excuse,
  // as the --month row shows with 2024-01 twice. The --calls row uses "-" for just one of its
  // values, because two would be refused by the rule on standard input and not show what is tested
  // here. The empty second value of --sim must be kept like any other.
  const TwiceCase cases[] = {
      {"--calls",
       {"cost", "compare", "cheapest"},
       "a.xml",
       "-",
       [](const cli::Options& o) { return o.calls.callLogs; }},
      {"--numbering", all, "DEF-9xx.csv", "ABC-3xx.csv", [](const cli::Options& o) { return o.calls.numbering; }},
      {"--own", all, "7700000001", "ПАО \"МТС\"", [](const cli::Options& o) { return o.calls.own; }},
      {"--sim", all, "2", "", [](const cli::Options& o) { return o.calls.sims; }},
      {"--rules", all, "rules.csv", "more.csv", nullptr},
      {"--month", all, "2024-01", "2024-01", nullptr},
      {"--plan", {"cost"}, "Простой", "Безлимит", nullptr},
      {"--format", {"compare", "cheapest"}, "csv", "json", nullptr},
      {"--format", {"usage"}, "json", "json", nullptr},
      {"--up-to", {"cheapest"}, "5", "6", nullptr},
      {"--unclassified", {"usage"}, "", "", nullptr},
  };
  for (const TwiceCase& c : cases) {
    for (const std::string& command : c.commands) {
      SCOPED_TRACE(command + " " + c.option);
      // A call log and a registry already, as --own and the others need.
      std::vector<std::string> words = {command, command == "usage" ? "calls.xml" : "plans.toml"};
      // The plan commands get their call log by option, while usage has it as its file argument.
      if (command != "usage") words.insert(words.end(), {"--calls", "calls.xml"});
      // For the --numbering row this is already a first value, so that row ends with three,
      // "DEF-9xx.csv" twice among them: repeated values are not merged.
      words.insert(words.end(), {"--numbering", "DEF-9xx.csv"});
      // Parsed before the option under test is added, so it holds what the base line alone yields.
      // For --calls under cost that is "calls.xml", and the final list must be "calls.xml",
      // "a.xml", "-". The options refused twice have no list to read.
      const std::vector<std::string> before = c.kept ? c.kept(Parse(words).options) : std::vector<std::string>();
      for (const std::string& value : {c.first, c.second}) {
        words.push_back(c.option);
        // --unclassified is a switch; a word after it would count as an argument of its own.
        if (c.option != "--unclassified") words.push_back(value);
      }
      const cli::ParsedCommandLine parsed = Parse(words);
      // The message names the option but neither of its values.
      if (!c.kept) {
        EXPECT_EQ(parsed.exitStatus, 2);
        EXPECT_EQ(parsed.text, "zolvex-calc: " + c.option +
                                   " may be given once\n"
                                   "Try 'zolvex-calc --help' for more information.\n");
        // Nothing more to compare: the row has no function to read values with, and calling the
        // null one below would crash.
        continue;
      }
      ASSERT_EQ(parsed.exitStatus, std::nullopt) << parsed.text;
      std::vector<std::string> want = before;
      // Appended in the order given, since the comparison below is sensitive to order.
      want.insert(want.end(), {c.first, c.second});
      EXPECT_EQ(c.kept(parsed.options), want);
    }
  }
}

// The limit is for the whole command line: plan file, call logs, numbering files and rules are
// counted together, whichever way each "-" was given.
TEST(CalcCommandLine, ReadsStandardInputOnlyOnce) {
  const std::string refused =
      "zolvex-calc: standard input (-) may be read only once\nTry 'zolvex-calc --help' for more information.\n";
  // Covers two uses by one option, by two different options, and by an option and a file argument,
  // with "--calls=-" counted like "--calls -".
  const std::vector<std::vector<std::string>> twice = {
      {"compare", "-", "--calls", "-"},
      {"cost", "plans.toml", "--calls", "-", "--calls=-"},
      {"cheapest", "plans.toml", "--calls", "calls.xml", "--calls", "-", "--numbering", "-"},
      {"compare", "plans.toml", "--calls", "-", "--rules", "-"},
      {"usage", "-", "-"},
      {"usage", "-", "calls.xml", "--numbering", "-"},
      {"usage", "calls.xml", "--numbering", "-", "--numbering", "-"},
      {"usage", "calls.xml", "--numbering", "-", "--rules", "-"},
  };
  for (const std::vector<std::string>& words : twice) {
    SCOPED_TRACE(words.front() + " " + words.back());
    const cli::ParsedCommandLine parsed = Parse(words);
    EXPECT_EQ(parsed.exitStatus, 2);
    EXPECT_EQ(parsed.text, refused);
  }
  // One "-" is fine in any of the places tried here. "./-" is a file that happens to be named "-",
  // so the last row has no second use of standard input.
  const std::vector<std::vector<std::string>> once = {
      {"compare", "-"},
      {"compare", "-", "--calls", "calls.xml"},
      {"cost", "plans.toml", "--calls", "-"},
      {"usage", "-", "--numbering", "DEF-9xx.csv"},
      {"usage", "calls.xml", "--rules", "-"},
      {"usage", "--", "./-", "-"},
  };
  for (const std::vector<std::string>& words : once) {
    SCOPED_TRACE(words.front() + " " + words.back());
    // No status means that the line was accepted; what the options hold is left to the tests
    // above.
    EXPECT_EQ(Parse(words).exitStatus, std::nullopt);
  }
}

// A command line that is answered with a text instead of being run.
struct EndingCase {
  const char* name;
  std::vector<std::string> words;
  std::string start;  // of the text for standard output
};

// Help and version come before the check for a file: "cheapest --help" has none and still ends
// with 0, where "cheapest --up-to 5" is a mistake.
TEST(CliCommandLine, HelpAndVersionEndTheRunWithStatusZero) {
  // ZOLVEX_VERSION has to be defined as a string literal, as it is joined to its neighbours by the
  // compiler.
  const std::string version = "zolvex-calc " ZOLVEX_VERSION "\n";
  // The place of the option decides which help is given: "-h cost" gives the general one, "cost
  // plans.toml -h" that of cost.
  const EndingCase cases[] = {
      {"--help", {"--help"}, "Usage: zolvex-calc COMMAND FILE [OPTION]...\n"},
      {"-h", {"-h", "cost"}, "Usage: zolvex-calc COMMAND FILE [OPTION]...\n"},
      {"a command's help",
       {"cheapest", "--help"},
       "Usage: zolvex-calc cheapest FILE [--up-to N] [--format FORMAT] [--calls CALLS]..."},
      {"a command's help after its file",
       {"cost", "plans.toml", "-h"},
       "Usage: zolvex-calc cost FILE [--plan NAME] [--calls CALLS]..."},
      {"--version", {"--version"}, version},
      {"a command's --version", {"compare", "plans.toml", "--version"}, version},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    const cli::ParsedCommandLine parsed = Parse(c.words);
    EXPECT_EQ(parsed.exitStatus, std::optional<int>(0));
    // Only the beginning is compared, so the rest of the help can change freely. A text shorter
    // than the expected start yields a shorter piece and fails.
    EXPECT_EQ(parsed.text.substr(0, c.start.size()), c.start);
  }
  // The comparison of beginnings above would let extra text after the version pass; this one does
  // not.
  EXPECT_EQ(Parse({"--version"}).text, version);
}

// Looks for fragments of the help, so that wording and layout around them can change.
TEST(CliCommandLine, HelpNamesEveryCommandAndOption) {
  const std::string help = Parse({"--help"}).text;
  for (const char* command : {"cost", "compare", "cheapest", "usage CALLS...", "- for standard input"}) {
    EXPECT_NE(help.find(command), std::string::npos) << command;
  }
  // The line feed and two blanks in front pin the text to the start of an indented line, so a
  // mention of --up-to in the usage line does not satisfy it.
  EXPECT_NE(Parse({"cheapest", "--help"}).text.find("\n  --up-to N          the most minutes, from 0 to 1000000"),
            std::string::npos);
  // The closing line feed also makes sure that nothing follows the list of formats on that line.
  EXPECT_NE(Parse({"compare", "--help"}).text.find("\n  --format FORMAT    table (the default), csv or json\n"),
            std::string::npos);
  EXPECT_NE(Parse({"usage", "--help"}).text.find("\n  --unclassified     list the numbers no rule classed"),
            std::string::npos);
}

}  // namespace
