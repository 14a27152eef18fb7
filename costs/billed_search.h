// SPDX-License-Identifier: MIT
#ifndef COSTS_BILLED_SEARCH_H
#define COSTS_BILLED_SEARCH_H

// The billed plans of a file offered at a run of minutes without pricing
// each at every minute: a billed plan's cost never falls as the minutes
// grow, so where its cost at the start of some minutes is above what
// another plan costs at their end, or above the cheapest found so far at
// every one of them, it is cheapest at none of them. The minutes are
// halved until that decides, or a few are left, which are priced.

#include <cstddef>
#include <span>
#include <vector>

#include "costs/minute_costs.h"

namespace costs {

// Offers plans[i] for each i of `billed` (billed plans) at minutes
// from..from + best's run - 1 to `best`, which may hold other plans
// already, and which is offered nothing after; the number of prices made.
std::size_t OfferBilledPlans(std::span<const MinutePricing> plans, std::span<const std::size_t> billed, int from,
                             CheapestAtMinutes& best);

}  // namespace costs

#endif  // COSTS_BILLED_SEARCH_H
