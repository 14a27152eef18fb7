// SPDX-License-Identifier: MIT
// zolvex-calc cost FILE [--plan NAME]
#include "cli/call_usage.h"
#include "cli/commands.h"
#include "cli/terminal_text.h"
#include "costs/plan_pricing.h"
#include "plans/message_text.h"

namespace cli {

// Prices the plans of one file in file order, or just those that --plan names, and adds a block of
// three lines for each: name, amount, roubles. Reading comes first and ends the command if it
// fails.
void RunCost(const Options& options, Report& report) {
  CallPricing callPricing;
  const std::optional<plans::PlanFile> file = ReadPlansAndUsage(options, report, &callPricing);
  if (!file) return;
  const costs::CallLog* overCalls = options.calls.callLogs.empty() ? nullptr : &callPricing.callLog;
  bool found = false;
  for (const plans::Plan& plan : file->plans) {
    // The loop goes on after a match, so plans that share the name are all priced.
    if (options.plan && plan.name != *options.plan) continue;
    found = true;
    const costs::PlanPrice price = costs::PricePlan(*file, plan, overCalls);
    if (!price.priced()) {
      // An unpriced plan still counts as found and does not stop the rest.
      report.PlanError(options.file, plan, price.error);
      continue;
    }
    if (!report.output.empty()) report.output += '\n';
    report.output += EscapeControls(plan.name) + '\n';
    report.output += costs::AmountText(*price.cost) + '\n';
    report.output += costs::RoublesText(*price.cost) + '\n';
  }
  if (!found) report.Error(options.file, "no plan is named \"" + plans::CutForMessage(*options.plan) + "\"");
}

}  // namespace cli
