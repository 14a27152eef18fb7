// SPDX-License-Identifier: MIT
// zolvex-calc usage CALLS... [--numbering FILE]... [--own NAME_OR_INN]...
//   [--rules FILE] [--month YYYY-MM] [--format toml|json|table] [--unclassified]
#include "cli/call_usage.h"
#include "cli/commands.h"
#include "cli/usage_output.h"

namespace cli {

void RunUsage(const Options& options, Report& report) {
  const std::optional<calls::UsageSummary> summary = ImportCallUsage(options, report);
  if (!summary) return;
  switch (options.usageFormat) {
    case UsageFormat::kToml: report.output = UsageToml(*summary); break;
    case UsageFormat::kJson: report.output = UsageJson(*summary); break;
    case UsageFormat::kTable: report.output = UsageTable(*summary); break;
  }
}

}  // namespace cli
