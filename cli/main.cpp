// zolvex-calc: compares calling plans from a plan file on the command line.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/money.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/report.h"

namespace {

bool Write(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (parsed.exitStatus) return *parsed.exitStatus;

  calc::ReadDecimalSeparator();
  Report report;
  switch (parsed.options.command) {
    case Command::kCost: RunCost(parsed.options, report); break;
    case Command::kCompare: RunCompare(parsed.options, report); break;
    case Command::kCheapest: RunCheapest(parsed.options, report); break;
  }
  if (!Write(stdout, report.output)) {
    report.messages += std::string("zolvex-calc: cannot write the output: ") + std::strerror(errno) + '\n';
    report.status = kExitBadInput;
  }
  Write(stderr, report.messages);
  return report.status;
}
