// SPDX-License-Identifier: MIT
#include "cli/call_usage.h"

#include <string>

namespace cli {
namespace {

// "zolvex-calc: 120 calls read, 100 counted; skipped: 12 not talk time, ..."
std::string CountsLine(const calls::CallCounts& counts, bool oneMonth) {
  const auto n = [](std::uint64_t value) { return std::to_string(value); };
  std::string line = "zolvex-calc: " + n(counts.read) + " calls read, " + n(counts.counted) +
                     " counted; skipped: " + n(counts.skipped[calls::kSkipNotTalkTime]) + " not talk time, " +
                     n(counts.skipped[calls::kSkipZeroLength]) + " zero length, " +
                     n(counts.skipped[calls::kSkipUnknownNumber]) + " unknown number, " +
                     n(counts.skipped[calls::kSkipClassSkip]) + " skip class";
  if (oneMonth) line += ", " + n(counts.otherMonths) + " in other months";
  return line + "; " + n(counts.byNumberAlone) + " counted classed by the number alone\n";
}

}  // namespace

std::optional<calls::UsageSummary> ImportCallUsage(const Options& options, Report& report) {
  calls::UsageImport import = calls::ImportUsage(options.calls);
  for (const calls::FileDiagnostic& error : import.errors) report.Error(error);
  if (!import.ok()) return std::nullopt;
  report.messages += CountsLine(import.summary->counts, options.calls.month.has_value());
  return std::move(import.summary);
}

std::optional<plans::PlanFile> ReadPlansAndUsage(const Options& options, Report& report) {
  std::optional<plans::PlanFile> file = ReadPlans(options.file, report);
  if (options.calls.callLogs.empty()) return file;
  const std::optional<calls::UsageSummary> summary = ImportCallUsage(options, report);
  if (!file || !summary) return std::nullopt;
  file->usage = summary->usage;
  return file;
}

plans::UsageSource UsageSourceOf(const Options& options) {
  return options.calls.callLogs.empty() ? plans::UsageSource::kTyped : plans::UsageSource::kCallLog;
}

}  // namespace cli
