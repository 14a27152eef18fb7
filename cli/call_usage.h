// SPDX-License-Identifier: MIT
#ifndef CLI_CALL_USAGE_H
#define CLI_CALL_USAGE_H

// The usage of call logs, for usage and for --calls: imported, its counts of
// skipped calls on standard error, its errors reported.

#include <optional>

#include "calls/usage_import.h"
#include "cli/command_line.h"
#include "cli/report.h"
#include "plans/plan_file.h"
#include "plans/plan_pricing.h"

namespace cli {

// The summary of the call logs of `options`, or nothing after reporting
// why there is none.
std::optional<calls::UsageSummary> ImportCallUsage(const Options& options, Report& report);

// The plan file of `options`; with call logs, their usage in place of the
// file's own. Nothing after reporting why it cannot be had.
std::optional<plans::PlanFile> ReadPlansAndUsage(const Options& options, Report& report);
// Where that file's usage comes from.
plans::UsageSource UsageSourceOf(const Options& options);

}  // namespace cli

#endif  // CLI_CALL_USAGE_H
