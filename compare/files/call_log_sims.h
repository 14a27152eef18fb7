// SPDX-License-Identifier: MIT
#ifndef COMPARE_FILES_CALL_LOG_SIMS_H
#define COMPARE_FILES_CALL_LOG_SIMS_H

// The SIM cards of call logs, for the import to offer a choice of them
// before the calls are imported. Touches nothing but its arguments, so that
// it may run in a thread of its own while the window goes on.

#include <optional>
#include <string>
#include <vector>

#include "calls/sim_use.h"

namespace compare {

struct CallLogSims {
  // The cards of the calls that would count, by SIM value, when more than
  // one card is named; none for a single card or none at all.
  std::vector<calls::SimUse> sims;
  bool read = false;  // every file read without an error
};

// The rules file skips calls as the import does, so that the calls of a
// card are those that would count; the registry never skips one.
CallLogSims ReadCallLogSims(const std::vector<std::string>& callLogs, const std::optional<std::string>& rules);

}  // namespace compare

#endif  // COMPARE_FILES_CALL_LOG_SIMS_H
