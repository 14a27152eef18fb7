// SPDX-License-Identifier: MIT
#ifndef COSTS_CSV_H
#define COSTS_CSV_H

// The comparison and the cheapest ranges as CSV (RFC 4180, UTF-8, a header
// row, "\n" line ends), amounts in MoneyToDotText's exact texts. Other
// programs read these: the columns never change.

#include <string>
#include <vector>

#include "costs/cheapest.h"
#include "costs/comparison.h"
#include "costs/month_costs.h"
#include "plans/plan_file.h"

namespace costs {

// rank,name,amount,roubles,difference,error
std::string ComparisonCsv(const plans::PlanFile& file, const std::vector<ComparisonRow>& rows);
// "name,month,roubles": one line for each plan in the order of `rows` and
// each of `months`, the roubles empty where that month cannot be priced.
std::string MonthCostsCsv(const plans::PlanFile& file, const std::vector<ComparisonRow>& rows,
                          const std::vector<MonthCosts>& costs, const std::vector<std::string>& months);
// from,to,name (an empty name where no plan can be priced)
std::string CheapestCsv(const plans::PlanFile& file, const std::vector<MinuteRange>& ranges);

}  // namespace costs

#endif  // COSTS_CSV_H
