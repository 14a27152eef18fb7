// SPDX-License-Identifier: MIT
#ifndef COSTS_CALL_LOG_H
#define COSTS_CALL_LOG_H

// The counted calls of call logs, month after month, as a billed plan is
// priced over them call by call.

#include <cstddef>
#include <vector>

#include "pricing/call_log_pricing.h"

namespace costs {

struct CallLog {
  CallLog() = default;
  // `months` point into `calls`: a move keeps them right, a copy would not.
  CallLog(const CallLog&) = delete;
  CallLog& operator=(const CallLog&) = delete;
  CallLog(CallLog&&) = default;
  CallLog& operator=(CallLog&&) = default;

  std::vector<pricing::PricedCall> calls;  // in pricing order
  // Consecutive months from the first priced, at least one: the months
  // before those used only carry minutes into them.
  std::vector<pricing::MonthCalls> months;
  std::size_t firstUsed = 0;  // months[firstUsed] onwards are the months used
};

}  // namespace costs

#endif  // COSTS_CALL_LOG_H
