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
  const cli::ParsedCommandLine parsed = cli::ParseCommandLine(argc, argv);
  if (parsed.exitStatus) {
    Write(*parsed.exitStatus == cli::kExitOk ? stdout : stderr, parsed.text);
    return *parsed.exitStatus;
  }

  calc::ReadDecimalSeparator();
  cli::Report report;
  switch (parsed.options.command) {
    case cli::Command::kCost: cli::RunCost(parsed.options, report); break;
    case cli::Command::kCompare: cli::RunCompare(parsed.options, report); break;
    case cli::Command::kCheapest: cli::RunCheapest(parsed.options, report); break;
  }
  report.CountErrorsNotShown();
  if (!Write(stdout, report.output)) {
    report.messages += std::string("zolvex-calc: cannot write the output: ") + std::strerror(errno) + '\n';
    report.status = cli::kExitBadInput;
  }
  Write(stderr, report.messages);
  return report.status;
}
