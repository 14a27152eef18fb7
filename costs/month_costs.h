// SPDX-License-Identifier: MIT
#ifndef COSTS_MONTH_COSTS_H
#define COSTS_MONTH_COSTS_H

// Each plan's cost in each month used of a call log.

#include <optional>
#include <span>
#include <vector>

#include "base/usage.h"
#include "calc/money.h"
#include "costs/plan_pricing.h"
#include "plans/plan_file.h"

namespace costs {

// The roubles of one plan in each month used; nothing where it cannot be
// priced.
using MonthCosts = std::vector<std::optional<calc::TMoney>>;

// prices[i] is file.plans[i]'s over the call log, monthUsage the usage of
// each month used alone (nothing for a month without counted calls). A
// billed plan's month costs are those of its pricing call by call; an old
// plan is priced on each month's usage, or, for a month without counted
// calls, at 0 minutes with the shares of all the months used (the file's
// usage).
std::vector<MonthCosts> CostsByMonth(const plans::PlanFile& file, std::span<const PlanPrice> prices,
                                     std::span<const std::optional<base::Usage>> monthUsage);

}  // namespace costs

#endif  // COSTS_MONTH_COSTS_H
