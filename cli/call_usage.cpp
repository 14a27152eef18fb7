// SPDX-License-Identifier: MIT
#include "cli/call_usage.h"

#include <cstdint>
#include <string>

#include "calls/months.h"
#include "costs/counted_call_log.h"

namespace cli {
namespace {

// "zolvex-calc: 120 calls read, 100 counted; skipped: 12 not talk time, ..."
std::string CountsLine(const calls::CallCounts& counts) {
  // The counts are 64-bit, and each is written as a plain decimal without grouping.
  const auto n = [](std::uint64_t value) { return std::to_string(value); };
  // Each skip count is fetched by its kSkip constant, so the wording keeps its order whatever the
  // order of the array. The last figure is no reason for skipping, hence the semicolon ahead of
  // it.
  return "zolvex-calc: " + n(counts.read) + " calls read, " + n(counts.counted) +
         " counted; skipped: " + n(counts.skipped[calls::kSkipNotTalkTime]) + " not talk time, " +
         n(counts.skipped[calls::kSkipZeroLength]) + " zero length, " + n(counts.skipped[calls::kSkipUnknownNumber]) +
         " unknown number, " + n(counts.skipped[calls::kSkipOtherSim]) + " other SIM, " +
         n(counts.skipped[calls::kSkipClassSkip]) + " skip class, " + n(counts.skipped[calls::kSkipOutsideMonths]) +
         " outside the months used; " + n(counts.byNumberAlone) + " counted classed by the number alone\n";
}

// "zolvex-calc: usage from 2026-02 to 2026-11, 10 months; the first and last
// months of the log left out"
std::string MonthsLine(const calls::UsageSummary& summary) {
  // front() and back() below need at least one month, so this is called only for an import that is
  // ok().
  const std::size_t count = summary.months.size();
  const std::string first = calls::MonthText(summary.months.front().month);
  std::string line = "zolvex-calc: usage ";
  // One month 2026-02 gives "usage of 2026-02, 1 month"; 2026-02 to 2026-11 with ten entries gives
  // "from ... to ..., 10 months".
  line += count == 1 ? "of " + first : "from " + first + " to " + calls::MonthText(summary.months.back().month);
  line += ", " + std::to_string(count) + (count == 1 ? " month" : " months");
  switch (summary.monthChoice) {
    case calls::MonthChoice::kGiven: line += ", as --month asks"; break;
    case calls::MonthChoice::kWhole: break;
    case calls::MonthChoice::kEndsLeftOut: line += "; the first and last months of the log left out"; break;
  }
  return line + '\n';
}

// The import of the call logs of `options`, or nothing after reporting why
// there is none.
std::optional<calls::UsageImport> ImportCalls(const Options& options, Report& report) {
  calls::UsageImport import = calls::ImportUsage(options.calls);
  // Errors are passed on before ok() is looked at, and the counts of those not kept follow the
  // ones that were.
  for (const calls::FileDiagnostic& error : import.errors) report.Error(error);
  report.CountErrorsNotKept(import.errors.firstFileNotKept(), import.errors.notKept());
  // The summary is dereferenced only past this check; a failed import adds no counts or months
  // line.
  if (!import.ok()) return std::nullopt;
  report.messages += CountsLine(import.summary->counts);
  report.messages += MonthsLine(*import.summary);
  return import;
}

}  // namespace

std::optional<calls::UsageSummary> ImportCallUsage(const Options& options, Report& report) {
  std::optional<calls::UsageImport> import = ImportCalls(options, report);
  if (!import) return std::nullopt;
  // The summary is moved out, as the import ends here and its counted calls are not needed.
  return std::move(import->summary);
}

std::optional<plans::PlanFile> ReadPlansAndUsage(const Options& options, Report& report, CallPricing* callPricing) {
  std::optional<plans::PlanFile> file = ReadPlans(options.file, report);
  // Without call logs the result of ReadPlans goes back as it is, empty on failure, and
  // `callPricing` stays untouched.
  if (options.calls.callLogs.empty()) return file;
  const std::optional<calls::UsageImport> import = ImportCalls(options, report);
  // Tested only after both reads, so that one run reports the errors of the plan file and of the
  // call logs together.
  if (!file || !import) return std::nullopt;
  file->usage = import->summary->usage;
  if (!callPricing) return file;
  const calls::CountedCalls& counted = *import->counted;
  callPricing->callLog = costs::CallLogOf(counted);
  // Both ends are included, and a month without calls still adds an entry: months 10 to 12 give
  // three, month 12 at index 2. Entries are appended, so `monthUsage` must come in empty for an
  // index to mean the month's distance from the first.
  for (calls::MonthIndex month = counted.used.first; month <= counted.used.last; ++month) {
    callPricing->monthUsage.push_back(calls::UsageOfMonth(calls::CallsOfMonth(counted.calls, month)));
  }
  return file;
}

}  // namespace cli
