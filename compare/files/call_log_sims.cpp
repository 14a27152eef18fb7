// SPDX-License-Identifier: MIT
#include "compare/files/call_log_sims.h"

#include "calls/call_log_reader.h"
#include "calls/classifier.h"
#include "calls/diagnostic_list.h"
#include "calls/input_file.h"
#include "calls/numbering_registry.h"
#include "calls/prefix_rules.h"
#include "calls/usage_tally.h"

namespace compare {

// Reads the call logs one after another into a single tally and takes the list of SIM cards from
// it at the end. The rules, when given, are read first, because the classifier the tally works
// with is built on them. An error in the rules or in any log returns at once with `read` false and
// no cards, so a partial list is not handed out.
CallLogSims ReadCallLogSims(const std::vector<std::string>& callLogs, const std::optional<std::string>& rules) {
  CallLogSims result;
  calls::FileDiagnostics errors;
  calls::PrefixRules prefixRules;
  if (rules) {
    if (const std::optional<std::string> text = calls::ReadInputFile(*rules, errors)) {
      calls::DiagnosticList rulesErrors;
      prefixRules.Read(*text, rulesErrors);
      errors.Add(*rules, rulesErrors);
    }
  }
  if (!errors.empty()) return result;
  calls::NumberingRegistry registry;
  registry.Finish(errors);
  const std::vector<std::string> noOwnOperators;
  const calls::Classifier classifier(prefixRules, registry, noOwnOperators);
  calls::UsageTally tally(classifier, {});
  for (std::uint32_t file = 0; file < callLogs.size(); ++file) {
    std::optional<std::string> text = calls::ReadInputFile(callLogs[file], errors);
    if (!text) return result;
    const calls::CallLog log = calls::ReadCallLogText(std::move(*text));
    if (!log.errors.empty()) return result;
    // The number passed with each call is the position of its log in callLogs.
    for (const calls::Call& call : log.calls) tally.Add(call, file);
  }
  result.sims = tally.UnchosenSims();
  result.read = true;
  return result;
}

}  // namespace compare
