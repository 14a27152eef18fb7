// SPDX-License-Identifier: MIT
#ifndef CALLS_USAGE_IMPORT_H
#define CALLS_USAGE_IMPORT_H

// From call-log files to usage figures: the rules file, the registry files
// and the call logs read, every call classed and added up, and the counted
// calls kept for pricing each. Several call logs are read as one. Nothing
// of them is written anywhere.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calls/diagnostic_list.h"
#include "calls/input_file.h"
#include "calls/usage_tally.h"

namespace calls {

struct UsageRequest {
  std::vector<std::string> callLogs;   // at least one; kStandardInput for standard input
  std::vector<std::string> numbering;  // registry files
  std::optional<std::string> rules;
  std::vector<std::string> own;  // operator names or tax numbers
  std::optional<MonthIndex> month;
  std::vector<std::string> sims;  // only the calls of these SIM cards, when any
  bool listNumbers = false;       // keep the numbers that no rule classed
};

struct UsageImport {
  std::optional<UsageSummary> summary;  // when there are no errors
  std::optional<CountedCalls> counted;  // likewise: for pricing call by call
  FileDiagnostics errors;               // the first kMostDiagnosticsKept, the others counted
  bool ok() const { return errors.empty(); }
};

UsageImport ImportUsage(const UsageRequest& request);

}  // namespace calls

#endif  // CALLS_USAGE_IMPORT_H
