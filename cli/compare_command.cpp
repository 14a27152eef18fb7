// SPDX-License-Identifier: MIT
// zolvex-calc compare FILE [--format table|csv|json]
#include "cli/call_usage.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/terminal_text.h"
#include "cli/text_table.h"
#include "plans/comparison.h"
#include "plans/csv.h"
#include "plans/diagnostic_text.h"

namespace cli {

namespace {

// Amounts with the user's decimal separator; a plan that cannot be priced
// has its reason in place of the figures.
std::string ComparisonTable(const plans::PlanFile& file, const std::vector<plans::ComparisonRow>& rows) {
  using Align = TextTable::Align;
  TextTable table({Align::kRight, Align::kLeft, Align::kRight, Align::kRight, Align::kRight});
  table.AddRow({"Rank", "Plan", "Amount, $", "Roubles", "Difference, $"});
  for (const plans::ComparisonRow& row : rows) {
    std::string name = EscapeControls(file.plans[row.plan].name);
    if (row.ranked()) {
      table.AddRow({std::to_string(row.rank), std::move(name), calc::MoneyToText(row.amount),
                    calc::MoneyToText(row.roubles), calc::MoneyToText(row.difference)});
    } else {
      table.AddRow({"-", std::move(name), "cannot be priced: " + plans::DiagnosticMessage(row.error)});
    }
  }
  return table.Text();
}

}  // namespace

void RunCompare(const Options& options, Report& report) {
  plans::CallLog callLog;
  const std::optional<plans::PlanFile> file = ReadPlansAndUsage(options, report, &callLog);
  if (!file) return;
  const plans::CallLog* overCalls = options.calls.callLogs.empty() ? nullptr : &callLog;
  const std::vector<plans::ComparisonRow> rows = plans::ComparePlans(*file, overCalls);
  for (const plans::ComparisonRow& row : rows) {
    if (!row.ranked()) report.PlanError(options.file, file->plans[row.plan], row.error);
  }
  switch (options.format) {
    case Format::kTable: report.output = ComparisonTable(*file, rows); break;
    case Format::kCsv: report.output = plans::ComparisonCsv(*file, rows); break;
    case Format::kJson: report.output = ComparisonJson(*file, rows); break;
  }
}

}  // namespace cli
