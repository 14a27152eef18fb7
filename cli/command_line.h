#ifndef CLI_COMMAND_LINE_H
#define CLI_COMMAND_LINE_H

// The command line of zolvex-calc: one command, its file and its options,
// read as getopt_long reads them. Options and the file come in any order,
// "--name value" or "--name=value"; "--" ends the options; "-" is standard
// input.

#include <optional>
#include <string>
#include <string_view>

#include "plans/cheapest.h"

namespace cli {

enum class Command { kCost, kCompare, kCheapest };
enum class Format { kTable, kCsv, kJson };

// The file name that stands for standard input.
inline constexpr std::string_view kStandardInput = "-";

struct Options {
  Command command = Command::kCost;
  std::string file;
  std::optional<std::string> plan;  // cost --plan NAME
  Format format = Format::kTable;
  int upTo = plans::kDefaultCheapestMinutes;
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
