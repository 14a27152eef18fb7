// SPDX-License-Identifier: MIT
// zolvex-calc's messages: how many it shows, and the name it gives standard
// input.
#include <gtest/gtest.h>

#include <string>

#include "calls/months.h"
#include "cli/report.h"

namespace {

// Hands errors to a cli::Report and compares the messages it gathers and the status it ends with.
// Each error shown adds one line; past a hundred they are only counted, and CountErrorsNotShown,
// called after the last error, adds the line with that count. Text from the input is escaped on
// its way into a message.
struct CountCase {
  int errors;
  std::string lastLine;
};

TEST(CliReport, ShowsAHundredErrorsThenCountsTheRest) {
  const CountCase cases[] = {
      {99, "zolvex-calc: plans.toml:99:1: unknown key \"k\" at the top level\n"},
      {100, "zolvex-calc: plans.toml:100:1: unknown key \"k\" at the top level\n"},
      {101, "zolvex-calc: plans.toml: 1 more error not shown\n"},
      {102, "zolvex-calc: plans.toml: 2 more errors not shown\n"},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.errors);
    cli::Report report;
    for (int line = 1; line <= c.errors; ++line)
      report.Error("plans.toml", {{line, 1}, plans::DiagnosticKind::kUnknownKey, plans::Section::kTop, "k"});
    // Adds nothing at exactly 100 errors, where the last line is still the hundredth error; at 101
    // it adds "1 more error".
    report.CountErrorsNotShown();
    EXPECT_EQ(report.status, 1);
    // The search starts before the closing line feed, to find the one that ends the line before.
    const std::size_t last = report.messages.rfind('\n', report.messages.size() - 2) + 1;
    EXPECT_EQ(report.messages.substr(last), c.lastLine);
  }
}

TEST(CliReport, NamesStandardInputAndEscapesTheMessage) {
  cli::Report report;
  report.Error("-", {{2, 9}, plans::DiagnosticKind::kUnknownKey, plans::Section::kTop, "\x1B[2J"});
  // An empty position leaves line and column out of the message, as the error concerns the whole
  // file.
  report.Error("-", {{}, plans::DiagnosticKind::kTooLarge});
  EXPECT_EQ(report.messages,
            "zolvex-calc: <stdin>:2:9: unknown key \"\\x1B[2J\" at the top level\n"
            "zolvex-calc: <stdin>: the file is larger than 64 MiB\n");
}

// A SIM value is the call log's own text: escaped like any other.
TEST(CalcReport, EscapesTheSimCardsOfACallLog) {
  cli::Report report;
  calls::Diagnostic several({}, calls::DiagnosticKind::kSeveralSims);
  // The second card begins and ends in the same month, which is printed once and not as a range.
  several.sims = {{"\x1B[2J", 2, calls::MakeMonth(2026, 1), calls::MakeMonth(2026, 2)},
                  {"2", 1, calls::MakeMonth(2026, 2), calls::MakeMonth(2026, 2)}};
  report.Error(calls::FileDiagnostic{"", several});
  EXPECT_EQ(report.status, 1);
  EXPECT_EQ(report.messages,
            "zolvex-calc: the calls are of 2 SIM cards: \"\\x1B[2J\" (2 calls, 2026-01 to 2026-02), \"2\" (1 call, "
            "2026-02); choose one with --sim ID\n");
}

}  // namespace
