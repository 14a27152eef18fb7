// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_IMPORTED_CALLS_H
#define COMPARE_DOCUMENT_IMPORTED_CALLS_H

// The counted calls of an import, kept in memory beside the usage they gave
// for as long as that usage stands: billed plans are priced over them call
// by call. They are never written anywhere, not to the plan file either.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/usage.h"
#include "costs/call_log.h"

namespace compare {

struct ImportedCalls {
  costs::CallLog callLog;
  // The usage of each month used alone, in order; nothing for a month
  // without counted calls.
  std::vector<std::optional<base::Usage>> monthUsage;
  std::vector<std::string> months;  // each month used, as "2026-02"
  std::uint64_t counted = 0;        // the calls counted in them
};

}  // namespace compare

#endif  // COMPARE_DOCUMENT_IMPORTED_CALLS_H
