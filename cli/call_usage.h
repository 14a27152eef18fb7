// SPDX-License-Identifier: MIT
#ifndef CLI_CALL_USAGE_H
#define CLI_CALL_USAGE_H

// The usage of call logs, for usage and for --calls: imported, its counts of
// skipped calls on standard error, its errors reported.

#include <optional>
#include <vector>

#include "calls/usage_import.h"
#include "cli/command_line.h"
#include "cli/report.h"
#include "costs/call_log.h"
#include "plans/plan_file.h"

namespace cli {

// The summary of the call logs of `options`, or nothing after reporting
// why there is none.
std::optional<calls::UsageSummary> ImportCallUsage(const Options& options, Report& report);

// The counted calls of call logs as plans are priced over them.
struct CallPricing {
  costs::CallLog callLog;
  // The usage of each month used alone, in order; nothing for a month
  // without counted calls.
  std::vector<std::optional<base::Usage>> monthUsage;
};

// The plan file of `options`; with call logs, their usage in place of the
// file's own, and their counted calls in `callPricing` when asked for.
// Nothing after reporting why it cannot be had.
std::optional<plans::PlanFile> ReadPlansAndUsage(const Options& options, Report& report,
                                                 CallPricing* callPricing = nullptr);

}  // namespace cli

#endif  // CLI_CALL_USAGE_H
