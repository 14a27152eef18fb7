// Messages on standard error.
#include "cli/report.h"

#include "cli/exit_status.h"
#include "cli/terminal_text.h"

namespace cli {

void Report::Error(std::string_view file, const plans::Diagnostic& diagnostic) {
  messages += "zolvex-calc: ";
  messages += EscapeControls(plans::DiagnosticText(file, diagnostic));
  messages += '\n';
  status = kExitBadInput;
}

std::optional<plans::PlanFile> ReadPlans(const std::string& file, Report& report) {
  plans::ReadResult read = plans::ReadPlanFile(file);
  if (read.ok()) return std::move(read.file);
  for (const plans::Diagnostic& error : read.errors) report.Error(file, error);
  return std::nullopt;
}

plans::Diagnostic PlanError(const plans::Plan& plan, const plans::Diagnostic& error) {
  return {error.position, "plan \"" + plan.name + "\": " + error.message};
}

}  // namespace cli
