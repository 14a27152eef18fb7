// SPDX-License-Identifier: MIT
#ifndef CLI_JSON_OUTPUT_H
#define CLI_JSON_OUTPUT_H

// The comparison and the cheapest ranges as JSON: arrays of the CSV's
// records, amounts as strings of the same exact texts, null where the CSV
// has an empty field.

#include <string>
#include <vector>

#include "costs/cheapest.h"
#include "costs/comparison.h"
#include "costs/month_costs.h"
#include "plans/plan_file.h"

namespace cli {

// With `costs`, each record gains "months": the roubles of each of `months`.
std::string ComparisonJson(const plans::PlanFile& file, const std::vector<costs::ComparisonRow>& rows,
                           const std::vector<costs::MonthCosts>* costs = nullptr,
                           const std::vector<std::string>& months = {});
std::string CheapestJson(const plans::PlanFile& file, const std::vector<costs::MinuteRange>& ranges);

}  // namespace cli

#endif  // CLI_JSON_OUTPUT_H
