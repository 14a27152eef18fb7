#ifndef CLI_COMMAND_LINE_H
#define CLI_COMMAND_LINE_H

// The command line of zolvex-calc: one command, its file and its options.

#include <optional>
#include <string>

#include "plans/cheapest.h"

namespace cli {

enum class Command { kCost, kCompare, kCheapest };
enum class Format { kTable, kCsv, kJson };

struct Options {
  Command command = Command::kCost;
  std::string file;
  std::optional<std::string> plan;  // cost --plan NAME
  Format format = Format::kTable;
  int upTo = plans::kDefaultCheapestMinutes;
};

// The options, or the exit status when the command line asked for help or
// the version (printed, 0) or does not parse (reported, kExitBadUsage).
struct ParsedCommandLine {
  Options options;
  std::optional<int> exitStatus;
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace cli

#endif  // CLI_COMMAND_LINE_H
