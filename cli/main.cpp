// SPDX-License-Identifier: MIT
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

// Writes `text`; false, with errno set, when any of it, or anything written
// to the stream before, was not written.
bool Write(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0 &&
         !std::ferror(stream);
}

}  // namespace

int main(int argc, char** argv) {
  const cli::ParsedCommandLine parsed = cli::ParseCommandLine(argc, argv);
  cli::Report report;
  if (parsed.exitStatus) {
    // The help and the version are output, checked as any other; bad usage
    // is a message.
    (*parsed.exitStatus == cli::kExitOk ? report.output : report.messages) = parsed.text;
    report.status = *parsed.exitStatus;
  } else {
    calc::ReadDecimalSeparator();
    switch (parsed.options.command) {
      case cli::Command::kCost: cli::RunCost(parsed.options, report); break;
      case cli::Command::kCompare: cli::RunCompare(parsed.options, report); break;
      case cli::Command::kCheapest: cli::RunCheapest(parsed.options, report); break;
      case cli::Command::kUsage: cli::RunUsage(parsed.options, report); break;
    }
    report.CountErrorsNotShown();
  }
  if (!Write(stdout, report.output)) {
    report.messages += std::string("zolvex-calc: cannot write the output: ") + std::strerror(errno) + '\n';
    report.status = cli::kExitBadInput;
  }
  Write(stderr, report.messages);
  return report.status;
}
