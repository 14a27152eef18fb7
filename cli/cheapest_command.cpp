// SPDX-License-Identifier: MIT
// zolvex-calc cheapest FILE [--up-to N] [--format table|csv|json] [--calls CALLS]...
#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "cli/call_usage.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/progress_bar.h"
#include "cli/terminal_text.h"
#include "costs/cheapest.h"
#include "costs/csv.h"
#include "costs/plan_pricing.h"
#include "plans/work_sharing.h"

namespace cli {

namespace {

// "0–237: Простой", one range a line, with an en dash.
std::string CheapestLines(const plans::PlanFile& file, const std::vector<costs::MinuteRange>& ranges) {
  std::string text;
  for (const costs::MinuteRange& range : ranges) {
    text += std::to_string(range.from) + "\u2013" + std::to_string(range.to) + ": ";
    text += range.plan ? EscapeControls(file.plans[*range.plan].name) : "no plan can be priced";
    text += '\n';
  }
  return text;
}

// At least twice `minutes` (a plain decimal such as "123.4567"), so that
// the usage lies well inside the ranges; at most kMaxCheapestMinutes.
int UpToTwice(std::string_view minutes) {
  const std::size_t point = std::min(minutes.find('.'), minutes.size());
  constexpr std::size_t kMostDigits = 7;  // beyond kMaxCheapestMinutes already
  if (point > kMostDigits) return costs::kMaxCheapestMinutes;
  int whole = 0;
  for (std::size_t i = 0; i < point; ++i) whole = whole * 10 + (minutes[i] - '0');
  // ceil(2 × fraction): 0 for none, 1 up to a half, 2 above it.
  const std::string_view fraction = minutes.substr(std::min(point + 1, minutes.size()));
  const bool any = fraction.find_first_not_of('0') != std::string_view::npos;
  const bool overHalf = any && (fraction[0] > '5' ||
                                (fraction[0] == '5' && fraction.find_first_not_of('0', 1) != std::string_view::npos));
  const long long twice = 2LL * whole + (overHalf ? 2 : any ? 1 : 0);
  return static_cast<int>(std::min<long long>(twice, costs::kMaxCheapestMinutes));
}

}  // namespace

void RunCheapest(const Options& options, Report& report) {
  const std::optional<plans::PlanFile> file = ReadPlansAndUsage(options, report);
  if (!file) return;
  int upTo = options.upTo;
  if (!options.upToGiven && !options.calls.callLogs.empty()) upTo = std::max(upTo, UpToTwice(file->usage.minutes.text));
  // A plan that cannot be priced at the file's own minutes; a billed plan
  // by the typed rule, as at every minute, with call logs too.
  const std::vector<costs::PlanPrice> prices = costs::PricePlans(*file);
  for (std::size_t i = 0; i < prices.size(); ++i) {
    if (!prices[i].priced()) report.PlanError(options.file, file->plans[i], prices[i].error);
  }
  std::vector<costs::MinuteRange> ranges;
  if (CheapestTakesOverASecond(file->plans.size(), upTo, plans::MostThreads())) {
    ProgressBar bar(STDERR_FILENO);
    ranges = costs::CheapestByMinutes(*file, upTo, [&bar](double done) { bar.Show(done); });
  } else {
    ranges = costs::CheapestByMinutes(*file, upTo);
  }
  switch (options.format) {
    case Format::kTable: report.output = CheapestLines(*file, ranges); break;
    case Format::kCsv: report.output = costs::CheapestCsv(*file, ranges); break;
    case Format::kJson: report.output = CheapestJson(*file, ranges); break;
  }
}

}  // namespace cli
