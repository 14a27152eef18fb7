// SPDX-License-Identifier: MIT
#ifndef CLI_COMMAND_LINE_H
#define CLI_COMMAND_LINE_H

// The command line of zolvex-calc: one command, its file and its options,
// read as getopt_long reads them. Options and the file come in any order,
// "--name value" or "--name=value"; "--" ends the options; "-" is standard
// input.

#include <optional>
#include <string>
#include <string_view>

#include "calls/usage_import.h"
#include "costs/cheapest.h"

namespace cli {

enum class Command { kCost, kCompare, kCheapest, kUsage };
enum class Format { kTable, kCsv, kJson };
enum class UsageFormat { kToml, kJson, kTable };

// The file name that stands for standard input.
inline constexpr std::string_view kStandardInput = calls::kStandardInput;

struct Options {
  Command command = Command::kCost;
  std::string file;                 // the plan file; none for usage
  std::optional<std::string> plan;  // cost --plan NAME
  Format format = Format::kTable;
  int upTo = costs::kDefaultCheapestMinutes;
  bool upToGiven = false;  // else cheapest goes far enough for the usage of --calls
  // The call logs of usage CALLS... or of --calls, and how to class them;
  // no call logs for a command that takes the plan file's own usage.
  calls::UsageRequest calls;
  UsageFormat usageFormat = UsageFormat::kToml;  // usage --format
  bool unclassified = false;                     // usage --unclassified
  bool byMonth = false;                          // compare --by-month
};

// The options to run with, or the end of the run: the help or the version
// for standard output (status 0), or a usage message for standard error
// (kExitBadUsage).
struct ParsedCommandLine {
  Options options;
  std::optional<int> exitStatus;
  std::string text;  // what to print when exitStatus is set
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace cli

#endif  // CLI_COMMAND_LINE_H
