// SPDX-License-Identifier: MIT
#include "calls/usage_import.h"

#include <cstdio>

#include "base/file_bytes.h"
#include "calls/call_log_reader.h"
#include "calls/months.h"
#include "calls/time_zone.h"

namespace calls {
namespace {

// A file that cannot be read, as its reading told it.
Diagnostic FileProblem(const base::FileBytes& bytes) {
  Diagnostic diagnostic;
  diagnostic.number = bytes.errorNumber;
  switch (bytes.problem) {
    case base::FileProblem::kCannotOpen: diagnostic.kind = DiagnosticKind::kCannotOpen; break;
    case base::FileProblem::kTooLarge: diagnostic.kind = DiagnosticKind::kTooLarge; break;
    default: diagnostic.kind = DiagnosticKind::kCannotRead;
  }
  return diagnostic;
}

// The file's bytes, or nothing after reporting why they cannot be read.
std::optional<std::string> Bytes(const std::string& path, std::vector<FileDiagnostic>& errors) {
  base::FileBytes bytes = path == kStandardInput ? base::ReadStreamBytes(stdin) : base::ReadFileBytes(path);
  if (bytes.ok()) return std::move(bytes.text);
  errors.push_back({path, FileProblem(bytes)});
  return std::nullopt;
}

void AddErrors(const std::string& path, const std::vector<Diagnostic>& found, std::vector<FileDiagnostic>& errors) {
  for (const Diagnostic& error : found) errors.push_back({path, error});
}

}  // namespace

UsageImport ImportUsage(const UsageRequest& request) {
  UsageImport result;
  if (const std::optional<std::string> zone = UnknownTimeZone()) {
    result.errors.push_back({{}, Diagnostic({}, DiagnosticKind::kUnknownTimeZone, *zone)});
    return result;
  }
  PrefixRules rules;
  if (request.rules) {
    if (const std::optional<std::string> text = Bytes(*request.rules, result.errors)) {
      std::vector<Diagnostic> errors;
      rules.Read(*text, errors);
      AddErrors(*request.rules, errors, result.errors);
    }
  }
  NumberingRegistry registry;
  for (const std::string& path : request.numbering) {
    if (const std::optional<std::string> text = Bytes(path, result.errors)) {
      registry.AddFile(path, *text, result.errors);
    }
  }
  registry.Finish(result.errors);

  const Classifier classifier(rules, registry, request.own);
  UsageTally tally(classifier, {request.month, request.sims, request.listNumbers});
  for (std::uint32_t file = 0; file < request.callLogs.size(); ++file) {
    const std::string& path = request.callLogs[file];
    std::optional<std::string> text = Bytes(path, result.errors);
    if (!text) continue;
    const CallLog log = ReadCallLogText(std::move(*text));
    AddErrors(path, log.errors, result.errors);
    for (const Call& call : log.calls) tally.Add(call, file);
  }
  if (!result.errors.empty()) return result;
  if (std::vector<SimUse> sims = tally.UnchosenSims(); !sims.empty()) {
    Diagnostic several({}, DiagnosticKind::kSeveralSims);
    several.sims = std::move(sims);
    result.errors.push_back({{}, std::move(several)});
    return result;
  }
  result.summary = tally.Summary();
  if (!result.summary) {
    result.errors.push_back(
        {{}, Diagnostic({}, DiagnosticKind::kNoCallCounts, request.month ? MonthText(*request.month) : std::string())});
    return result;
  }
  result.counted = tally.TakeCounted();
  return result;
}

}  // namespace calls
