// SPDX-License-Identifier: MIT
#include "plans/usage_shares.h"

#include "plans/figure_text.h"

namespace plans {

std::optional<calc::TMoney> SharesTotal(const Usage& usage) {
  calc::TMoney total = 0;
  for (const Figure& share : usage.shares) {
    const std::optional<calc::TMoney> value = FigureValue(share.text);
    // Counts add exactly; only the range can be left.
    if (!value || __builtin_add_overflow(total, *value, &total)) return std::nullopt;
  }
  return total;
}

}  // namespace plans
