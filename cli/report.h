// SPDX-License-Identifier: MIT
#ifndef CLI_REPORT_H
#define CLI_REPORT_H

// What a command produces: its output, its messages and its exit status,
// written out by main at the end.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calls/diagnostic.h"
#include "plans/diagnostic.h"
#include "plans/plan_file.h"
#include "plans/plan_reader.h"

namespace cli {

// The most error messages shown; a file of 200 000 unknown keys would
// otherwise fill the terminal.
inline constexpr std::size_t kMostErrorsShown = 100;

struct Report {
  std::string output;    // standard output
  std::string messages;  // standard error, each line "zolvex-calc: ..."
  int status = 0;

  // "zolvex-calc: FILE:LINE:COLUMN: message", control characters escaped,
  // standard input named <stdin>; the exit status becomes kExitBadInput.
  // After kMostErrorsShown messages the others are only counted.
  void Error(std::string_view file, const plans::Diagnostic& diagnostic);
  // "zolvex-calc: FILE: message".
  void Error(std::string_view file, std::string_view message);
  // The same with "plan \"NAME\": " before the message, for a plan that
  // cannot be priced.
  void PlanError(std::string_view file, const plans::Plan& plan, const plans::Diagnostic& diagnostic);
  // "zolvex-calc: FILE:LINE:COLUMN: message" for a call log, a registry or
  // a rules file.
  void Error(const calls::FileDiagnostic& error);
  // `count` more errors, the first of them in `file`, that a reader only
  // counted.
  void CountErrorsNotKept(std::string_view file, std::size_t count);
  // "zolvex-calc: FILE: 199900 more errors not shown", if any were not.
  void CountErrorsNotShown();

 private:
  // `text` about `file` (as messages name it).
  void Line(std::string_view file, std::string_view text);

  std::size_t errors_ = 0;
  std::string firstNotShownFile_;
};

// The plan file, or nothing after reporting why it cannot be read.
std::optional<plans::PlanFile> ReadPlans(const std::string& file, Report& report);

}  // namespace cli

#endif  // CLI_REPORT_H
