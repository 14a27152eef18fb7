// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_CHEAPEST_SEARCH_H
#define COMPARE_DOCUMENT_CHEAPEST_SEARCH_H

// The cheapest plan at every minute from a few prices of each plan rather
// than all of them. A plan whose cost never falls as the minutes grow costs
// at least its cost at `from` anywhere in from..to, so it cannot be the
// cheapest there when that is more than another such plan costs at `to`.
// The minutes are halved until one plan is left, or one minute, where the
// plans left are compared. The other plans are compared at every minute.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "compare/document/plan_samples.h"

namespace compare {

// The cheapest of the plans at each minute 0..upTo, as costs::CheapestByMinutes
// finds it pricing every plan at every minute (at equal cost the earlier
// plan; nothing where none can be priced). plans[i] holds what plan i was priced at,
// and keeps the prices made, `price` makes them; `priced` counts them.
std::vector<std::optional<std::size_t>> CheapestAtEachMinute(std::span<PlanSamples* const> plans, int upTo,
                                                             const PriceAtMinutes& price, std::size_t& priced);

}  // namespace compare

#endif  // COMPARE_DOCUMENT_CHEAPEST_SEARCH_H
