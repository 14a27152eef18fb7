// SPDX-License-Identifier: MIT
// zolvex-calc compare FILE [--format table|csv|json] [--by-month] [--calls CALLS]...
#include <unistd.h>

#include <algorithm>

#include "calls/months.h"
#include "cli/call_usage.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/progress_bar.h"
#include "cli/terminal_text.h"
#include "cli/text_table.h"
#include "costs/comparison.h"
#include "costs/csv.h"
#include "costs/month_costs.h"
#include "plans/diagnostic_text.h"
#include "plans/work_sharing.h"

namespace cli {

namespace {

// Amounts with the user's decimal separator; a plan that cannot be priced
// has its reason in place of the figures.
std::string ComparisonTable(const plans::PlanFile& file, const std::vector<costs::ComparisonRow>& rows) {
  using Align = TextTable::Align;
  TextTable table({Align::kRight, Align::kLeft, Align::kRight, Align::kRight, Align::kRight});
  table.AddRow({"Rank", "Plan", "Amount, $", "Roubles", "Difference, $"});
  for (const costs::ComparisonRow& row : rows) {
    std::string name = EscapeControls(file.plans[row.plan].name);
    if (row.ranked()) {
      table.AddRow({std::to_string(row.rank), std::move(name), calc::MoneyToText(row.amount),
                    calc::MoneyToText(row.roubles), calc::MoneyToText(row.difference)});
    } else {
      // Three cells for five columns, so TextTable takes the last one as a note: the reason runs
      // on unpadded and does not widen the Amount column, however long it is.
      table.AddRow({"-", std::move(name), "cannot be priced: " + plans::DiagnosticMessage(row.error)});
    }
  }
  return table.Text();
}

// The months used, as "2026-02".
std::vector<std::string> MonthNames(const costs::CallLog& callLog) {
  std::vector<std::string> names;
  // Months before firstUsed get no name: with firstUsed 1 and four months in the log, the names
  // are those of indexes 1, 2 and 3.
  for (std::size_t m = callLog.firstUsed; m < callLog.months.size(); ++m) {
    names.push_back(calls::MonthText(callLog.months[m].month));
  }
  return names;
}

// Plan, then the roubles of each month, in the order of the ranking; "-"
// where a month cannot be priced.
std::string MonthTable(const plans::PlanFile& file, const std::vector<costs::ComparisonRow>& rows,
                       const std::vector<costs::MonthCosts>& costs, const std::vector<std::string>& months) {
  std::vector<TextTable::Align> aligns(months.size() + 1, TextTable::Align::kRight);
  aligns[0] = TextTable::Align::kLeft;
  TextTable table(aligns);
  std::vector<std::string> header = {"Plan"};
  header.insert(header.end(), months.begin(), months.end());
  table.AddRow(std::move(header));
  for (const costs::ComparisonRow& row : rows) {
    std::vector<std::string> cells = {EscapeControls(file.plans[row.plan].name)};
    // Costs are looked up by row.plan, the plan's index in the file, not by rank, so the rows can
    // follow the ranking. Each plan needs one cost per name in `months`; with fewer, TextTable
    // would take the last cell for a note.
    for (const std::optional<calc::TMoney>& cost : costs[row.plan]) {
      cells.push_back(cost ? calc::MoneyToText(*cost) : "-");
    }
    table.AddRow(std::move(cells));
  }
  return table.Text();
}

}  // namespace

void RunCompare(const Options& options, Report& report) {
  CallPricing callPricing;
  const std::optional<plans::PlanFile> file = ReadPlansAndUsage(options, report, &callPricing);
  if (!file) return;
  // Null when no call logs were given. Otherwise it points into callPricing, which has to outlive
  // the pricing.
  const costs::CallLog* overCalls = options.calls.callLogs.empty() ? nullptr : &callPricing.callLog;
  std::vector<costs::PlanPrice> prices;
  const auto billed = static_cast<std::size_t>(
      std::count_if(file->plans.begin(), file->plans.end(), [](const plans::Plan& plan) { return plan.billed(); }));
  // Only billed plans enter the estimate. Ten of them over 20 million calls at 20 ns each make 4
  // seconds on one core and 2 on two, so the bar is used; on eight cores it is half a second, and
  // it is not.
  if (overCalls && CallLogTakesOverASecond(billed, overCalls->calls.size(), plans::MostThreads())) {
    // The bar lives only in this block, so its destructor clears the line as soon as pricing ends;
    // drawn on standard error, it stays out of the output.
    ProgressBar bar(STDERR_FILENO);
    prices = costs::PricePlans(*file, overCalls, [&bar](double done) { bar.Show(done); });
  } else {
    prices = costs::PricePlans(*file, overCalls);
  }
  std::vector<const costs::PlanPrice*> each;
  each.reserve(prices.size());
  for (const costs::PlanPrice& price : prices) each.push_back(&price);
  const std::vector<costs::ComparisonRow> rows = costs::RankPrices(*file, each);
  for (const costs::ComparisonRow& row : rows) {
    // A plan without a price does not end the run: the message sets the status to kExitBadInput,
    // while the output is still built with this plan's row in it.
    if (!row.ranked()) report.PlanError(options.file, file->plans[row.plan], row.error);
  }
  std::vector<costs::MonthCosts> costs;
  std::vector<std::string> months;
  if (options.byMonth) {
    costs = costs::CostsByMonth(*file, prices, callPricing.monthUsage);
    months = MonthNames(callPricing.callLog);
  }
  switch (options.format) {
    case Format::kTable:
      report.output = ComparisonTable(*file, rows);
      if (options.byMonth) report.output += '\n' + MonthTable(*file, rows, costs, months);
      break;
    case Format::kCsv:
      report.output = costs::ComparisonCsv(*file, rows);
      if (options.byMonth) report.output += '\n' + costs::MonthCostsCsv(*file, rows, costs, months);
      break;
    // A null pointer keeps the "months" key out of the records; a pointer to the empty vector
    // would be indexed by plan, past its end.
    case Format::kJson: report.output = ComparisonJson(*file, rows, options.byMonth ? &costs : nullptr, months); break;
  }
}

}  // namespace cli
