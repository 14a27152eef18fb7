// SPDX-License-Identifier: MIT
#include "calls/usage_import.h"

#include "calls/call_log_reader.h"
#include "calls/input_file.h"
#include "calls/months.h"
#include "calls/own_operators.h"
#include "calls/time_zone.h"

namespace calls {

// Runs a whole import: time zone, prefix rules, numbering registry, own operators, call logs, then
// the totals. Problems gather in result.errors, and most steps go on after one so that a single
// run reports those of several files. The summary and counted calls are filled in only when no
// error was found.
UsageImport ImportUsage(const UsageRequest& request) {
  UsageImport result;
  if (const std::optional<std::string> zone = UnknownTimeZone()) {
    result.errors.Add({{}, Diagnostic({}, DiagnosticKind::kUnknownTimeZone, *zone)});
    return result;
  }
  PrefixRules rules;
  if (request.rules) {
    // The rules' problems are collected apart first, as they carry no file name until they are
    // added under the path.
    if (const std::optional<std::string> text = ReadInputFile(*request.rules, result.errors)) {
      DiagnosticList errors;
      rules.Read(*text, errors);
      result.errors.Add(*request.rules, errors);
    }
  }
  NumberingRegistry registry;
  for (const std::string& path : request.numbering) {
    if (std::optional<std::string> text = ReadInputFile(path, result.errors)) {
      registry.AddFile(path, std::move(*text), result.errors);
    }
  }
  // Comes after the last file is added and before anything looks up an operator.
  registry.Finish(result.errors);
  // Asked only without earlier errors: with a numbering file unread, a correct operator name could
  // be reported as unknown.
  if (result.errors.empty()) {
    CheckOwnOperators(registry, request.own, result.errors);
    if (!result.errors.empty()) return result;
  }

  // Reached even with errors from the rules or the registry, so that the call logs are still read
  // and their problems reported too.
  const Classifier classifier(rules, registry, request.own);
  UsageTally tally(classifier, {request.month, request.sims, request.listNumbers});
  for (std::uint32_t file = 0; file < request.callLogs.size(); ++file) {
    const std::string& path = request.callLogs[file];
    std::optional<std::string> text = ReadInputFile(path, result.errors);
    // ReadInputFile has been given the error list, so an unreadable log is passed over and the
    // next one read.
    if (!text) continue;
    const CallLog log = ReadCallLogText(std::move(*text));
    result.errors.Add(path, log.errors);
    for (const Call& call : log.calls) tally.Add(call, file);
  }
  // Totals from partly read input would be incomplete, so any error ends the import here.
  if (!result.errors.empty()) return result;
  // Settled before the summary, so that no totals are returned while the choice of SIM cards is
  // open.
  if (std::vector<SimUse> sims = tally.UnchosenSims(); !sims.empty()) {
    Diagnostic several({}, DiagnosticKind::kSeveralSims);
    several.sims = std::move(sims);
    result.errors.Add({{}, std::move(several)});
    return result;
  }
  result.summary = tally.Summary();
  if (!result.summary) {
    result.errors.Add(
        {{}, Diagnostic({}, DiagnosticKind::kNoCallCounts, request.month ? MonthText(*request.month) : std::string())});
    return result;
  }
  result.counted = tally.TakeCounted();
  return result;
}

}  // namespace calls
