// SPDX-License-Identifier: MIT
#include "costs/month_costs.h"

#include <string>

namespace costs {

std::vector<MonthCosts> CostsByMonth(const plans::PlanFile& file, std::span<const PlanPrice> prices,
                                     std::span<const std::optional<base::Usage>> monthUsage) {
  std::vector<MonthCosts> costs(file.plans.size());
  for (std::size_t i = 0; i < file.plans.size(); ++i) {
    if (!file.plans[i].billed()) continue;
    // A full row of nothing first: a plan that failed has no month costs and keeps it, so every
    // row has one entry per month.
    costs[i].assign(monthUsage.size(), std::nullopt);
    const std::vector<pricing::TenThousandths>& months = prices[i].monthCosts;
    for (std::size_t m = 0; m < months.size() && m < monthUsage.size(); ++m) costs[i][m] = months[m];
  }
  // Old plans, month by month: the month's usage alone in a file without
  // plans of its own.
  plans::PlanFile month;
  month.rate = file.rate;
  for (const std::optional<base::Usage>& usage : monthUsage) {
    if (usage) {
      month.usage = *usage;
    } else {
      // The whole usage is copied before its minutes are replaced; the other order would bring the
      // file's minutes back.
      month.usage = file.usage;
      month.usage.minutes = {std::string(1, '0'), {}};
    }
    for (std::size_t i = 0; i < file.plans.size(); ++i) {
      const plans::Plan& plan = file.plans[i];
      if (plan.billed()) continue;
      const PlanPrice price = PricePlan(month, plan);
      // A failed price is pushed too: position m in the row must stay month m, so if the second of
      // three months fails, the third still lands at index 2.
      costs[i].push_back(price.priced() ? std::optional<calc::TMoney>(price.cost->roubles) : std::nullopt);
    }
  }
  return costs;
}

}  // namespace costs
