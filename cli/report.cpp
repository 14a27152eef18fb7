// SPDX-License-Identifier: MIT
// Messages on standard error.
#include "cli/report.h"

#include <cstdio>

#include "calls/diagnostic_list.h"
#include "calls/diagnostic_text.h"
#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/terminal_text.h"
#include "plans/diagnostic_text.h"
#include "plans/message_text.h"

namespace cli {
namespace {

// Collects the messages and the exit status of a run. The Error and PlanError methods word an
// error and pass it to Line, which prints the first 100 and counts the rest; CountErrorsNotShown,
// called once after the command, adds the closing count. That count is right only if 100 messages
// were printed before a reader starts merely counting, hence the two limits must be equal.
static_assert(calls::kMostDiagnosticsKept == kMostErrorsShown, "the readers keep the errors shown");

std::string_view ShownName(std::string_view file) { return file == kStandardInput ? "<stdin>" : file; }

}  // namespace

void Report::Line(std::string_view file, std::string_view text) {
  status = kExitBadInput;
  if (++errors_ > kMostErrorsShown) {
    // Only error 101 sets the file; later ones leave it, so the closing line names where the
    // unshown errors begin.
    if (errors_ == kMostErrorsShown + 1) firstNotShownFile_ = file;
    return;
  }
  messages += "zolvex-calc: ";
  // Escaped here, so the callers pass file and plan names as they are.
  messages += EscapeControls(text);
  messages += '\n';
}

void Report::Error(std::string_view file, const plans::Diagnostic& diagnostic) {
  Line(ShownName(file), plans::DiagnosticText(ShownName(file), diagnostic));
}

void Report::Error(std::string_view file, std::string_view message) {
  Line(ShownName(file), std::string(ShownName(file)) + ": " + std::string(message));
}

void Report::Error(const calls::FileDiagnostic& error) {
  const std::string_view file = error.file.empty() ? error.file : ShownName(error.file);
  Line(file, calls::FileDiagnosticText({std::string(file), error.diagnostic}));
}

void Report::PlanError(std::string_view file, const plans::Plan& plan, const plans::Diagnostic& diagnostic) {
  Line(ShownName(file), plans::PlaceText(ShownName(file), diagnostic.position) + ": plan \"" +
                            plans::CutForMessage(plan.name) + "\": " + plans::DiagnosticMessage(diagnostic));
}

void Report::CountErrorsNotKept(std::string_view file, std::size_t count) {
  if (count == 0) return;
  status = kExitBadInput;
  // With 100 or fewer so far, these are the first errors not shown; beyond that, the file has
  // already been named. With 100 printed and a count of 199900, errors_ becomes 200000 and the
  // closing line says 199900.
  if (errors_ <= kMostErrorsShown) firstNotShownFile_ = ShownName(file);
  errors_ += count;
}

void Report::CountErrorsNotShown() {
  if (errors_ <= kMostErrorsShown) return;
  const std::size_t notShown = errors_ - kMostErrorsShown;
  messages += "zolvex-calc: " + EscapeControls(firstNotShownFile_) + ": " + std::to_string(notShown) + " more error" +
              (notShown == 1 ? "" : "s") + " not shown\n";
}

std::optional<plans::PlanFile> ReadPlans(const std::string& file, Report& report) {
  plans::ReadResult read = file == kStandardInput ? plans::ReadPlanStream(stdin) : plans::ReadPlanFile(file);
  if (read.ok()) return std::move(read.file);
  for (const plans::Diagnostic& error : read.errors) report.Error(file, error);
  return std::nullopt;
}

}  // namespace cli
