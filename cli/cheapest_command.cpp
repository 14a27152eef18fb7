// SPDX-License-Identifier: MIT
// zolvex-calc cheapest FILE [--up-to N] [--format table|csv|json]
#include <unistd.h>

#include "cli/call_usage.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/progress_bar.h"
#include "cli/terminal_text.h"
#include "plans/cheapest.h"
#include "plans/csv.h"
#include "plans/plan_pricing.h"
#include "plans/work_sharing.h"

namespace cli {

namespace {

// "0–237: Простой", one range a line, with an en dash.
std::string CheapestLines(const plans::PlanFile& file, const std::vector<plans::MinuteRange>& ranges) {
  std::string text;
  for (const plans::MinuteRange& range : ranges) {
    text += std::to_string(range.from) + "\u2013" + std::to_string(range.to) + ": ";
    text += range.plan ? EscapeControls(file.plans[*range.plan].name) : "no plan can be priced";
    text += '\n';
  }
  return text;
}

}  // namespace

void RunCheapest(const Options& options, Report& report) {
  const std::optional<plans::PlanFile> file = ReadPlansAndUsage(options, report);
  if (!file) return;
  // As compare does: a plan that cannot be priced at the file's own minutes.
  const plans::UsageSource source = UsageSourceOf(options);
  const std::vector<plans::PlanPrice> prices = plans::PricePlans(*file, source);
  for (std::size_t i = 0; i < prices.size(); ++i) {
    if (!prices[i].priced()) report.PlanError(options.file, file->plans[i], prices[i].error);
  }
  std::vector<plans::MinuteRange> ranges;
  if (CheapestTakesOverASecond(file->plans.size(), options.upTo, plans::MostThreads())) {
    ProgressBar bar(STDERR_FILENO);
    ranges = plans::CheapestByMinutes(
        *file, options.upTo, [&bar](double done) { bar.Show(done); }, source);
  } else {
    ranges = plans::CheapestByMinutes(*file, options.upTo, {}, source);
  }
  switch (options.format) {
    case Format::kTable: report.output = CheapestLines(*file, ranges); break;
    case Format::kCsv: report.output = plans::CheapestCsv(*file, ranges); break;
    case Format::kJson: report.output = CheapestJson(*file, ranges); break;
  }
}

}  // namespace cli
