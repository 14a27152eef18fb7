// Messages on standard error.
#include "cli/report.h"

#include "cli/exit_status.h"
#include "cli/terminal_text.h"
#include "plans/diagnostic_text.h"

namespace cli {

void Report::Line(std::string_view text) {
  messages += "zolvex-calc: ";
  messages += EscapeControls(text);
  messages += '\n';
  status = kExitBadInput;
}

void Report::Error(std::string_view file, const plans::Diagnostic& diagnostic) {
  Line(plans::DiagnosticText(file, diagnostic));
}

void Report::Error(std::string_view file, std::string_view message) {
  Line(std::string(file) + ": " + std::string(message));
}

void Report::PlanError(std::string_view file, const plans::Plan& plan, const plans::Diagnostic& diagnostic) {
  Line(plans::PlaceText(file, diagnostic.position) + ": plan \"" + plan.name + "\": " +
       plans::DiagnosticMessage(diagnostic));
}

std::optional<plans::PlanFile> ReadPlans(const std::string& file, Report& report) {
  plans::ReadResult read = plans::ReadPlanFile(file);
  if (read.ok()) return std::move(read.file);
  for (const plans::Diagnostic& error : read.errors) report.Error(file, error);
  return std::nullopt;
}

}  // namespace cli
