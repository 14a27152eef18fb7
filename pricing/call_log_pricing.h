// SPDX-License-Identifier: MIT
#ifndef PRICING_CALL_LOG_PRICING_H
#define PRICING_CALL_LOG_PRICING_H

// A billed plan priced call by call over the counted calls of a call log,
// month after month, with its packages and their carried pools.

#include <cstdint>
#include <span>
#include <vector>

#include "pricing/billed_terms.h"
#include "pricing/calendar.h"
#include "pricing/problem.h"

namespace pricing {

struct PricedCall {
  std::uint8_t direction = 0;  // 0..5, in the order of BilledTerms::prices
  std::uint64_t seconds = 0;   // whole seconds, at most kMaxCallSeconds
};

// One month used and its counted calls in pricing order: by start time to
// the second, calls of the same second in log order.
struct MonthCalls {
  MonthIndex month = 0;
  std::span<const PricedCall> calls;  // may be empty
};

struct CallLogCost {
  std::vector<TenThousandths> monthCosts;  // one per month given, in that order
  TenThousandths roubles = 0;              // their sum ÷ their number, rounded ties to even
};

// Prices `months` (at least one; consecutive calendar months from the first
// used to the last, months without calls included) from empty carried pools.
// For one month of a run (zolvex-calc --month), price the run up to that
// month and take its cost; a month outside the run is priced alone.
// Problems: CheckTerms's; kBadInput for no months, a gap or a direction
// beyond 5; kTooLarge for a call beyond kMaxCallSeconds or a cost beyond
// TenThousandths.
Priced<CallLogCost> PriceCallLog(const BilledTerms& terms, std::span<const MonthCalls> months);

}  // namespace pricing

#endif  // PRICING_CALL_LOG_PRICING_H
