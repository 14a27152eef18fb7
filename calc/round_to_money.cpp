// SPDX-License-Identifier: MIT
// The store rule: an intermediate value into a count.
#include <optional>

#include "calc/money.h"
#include "calc/plan_at_minutes.h"

namespace calc {

TMoney RoundToMoney(TExtended value) {
  if (const std::optional<TMoney> count = StoredCount(value)) return *count;
  throw EInvalidOp();
}

}  // namespace calc
