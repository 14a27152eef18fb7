#ifndef PLANS_COST_BY_MINUTES_H
#define PLANS_COST_BY_MINUTES_H

// One plan's cost at every whole number of minutes, and the cheapest ranges
// of CheapestByMinutes taken from such costs: a program that keeps the costs
// of plans that did not change prices only the one that did.

#include <optional>
#include <span>
#include <vector>

#include "calc/money.h"
#include "plans/cheapest.h"
#include "plans/plan_file.h"

namespace plans {

// The amount at minutes 0, 1, ..., upTo; nothing where it cannot be priced.
using CostCurve = std::vector<std::optional<calc::TMoney>>;

// `plan` with the usage of `file`, its minutes replaced by each count;
// 0 <= upTo <= kMaxCheapestMinutes.
CostCurve CostByMinutes(const PlanFile& file, const Plan& plan, int upTo);
// The same for each of `plans` (of `file`), in their order; many on several
// threads.
std::vector<CostCurve> CostsByMinutes(const PlanFile& file, std::span<const Plan* const> plans, int upTo);

// The ranges CheapestByMinutes gives for the plans whose curves these are,
// in file order, all of one length (none: no ranges).
std::vector<MinuteRange> CheapestOfCurves(std::span<const CostCurve* const> curves);

}  // namespace plans

#endif  // PLANS_COST_BY_MINUTES_H
