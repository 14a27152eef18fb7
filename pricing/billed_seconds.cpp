// SPDX-License-Identifier: MIT
#include "pricing/billed_seconds.h"

namespace pricing {

// Rounds a call's length up to its billed length, after ruling out free calls.
std::uint64_t BilledSeconds(const Billing& billing, std::uint64_t seconds) {
  const auto first = static_cast<std::uint64_t>(billing.first);
  const auto next = static_cast<std::uint64_t>(billing.next);
  if (seconds == 0 || seconds < static_cast<std::uint64_t>(billing.freeUnder)) return 0;
  if (seconds <= first) return first;
  // With first 60 and next 30, 61 seconds give 60 + 30 = 90.
  return first + (seconds - first + next - 1) / next * next;
}

}  // namespace pricing
