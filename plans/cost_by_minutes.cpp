/*
 * Prices plans at each whole minute from 0 to a clamped limit, one curve per plan with the plans
 * shared out by index, and reduces a set of curves to ranges of minutes by cheapest plan.
 */
#include "plans/cost_by_minutes.h"

#include <algorithm>

#include "plans/minute_costs.h"
#include "plans/work_sharing.h"

namespace plans {

CostCurve CostByMinutes(const PlanFile& file, const Plan& plan, int upTo) {
  upTo = std::clamp(upTo, 0, kMaxCheapestMinutes);
  CostCurve curve(static_cast<std::size_t>(upTo) + 1);
  CostsAtMinutes(PlanAtMinutes(file, plan), 0, curve);
  return curve;
}

std::vector<CostCurve> CostsByMinutes(const PlanFile& file, std::span<const Plan* const> plans, int upTo) {
  std::vector<CostCurve> curves(plans.size());
  const auto minutes = static_cast<std::size_t>(std::clamp(upTo, 0, kMaxCheapestMinutes)) + 1;
  // Dividing by the minutes per curve turns a number of costs into a number of plans, raised to 1
  // when a curve is longer than that number.
  ShareOut(plans.size(), std::max<std::size_t>(kCostsPerThread / minutes, 1), [&](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) curves[i] = CostByMinutes(file, *plans[i], upTo);
  });
  return curves;
}

std::vector<MinuteRange> CheapestOfCurves(std::span<const CostCurve* const> curves) {
  if (curves.empty()) return {};
  // Plan by plan, so that each curve is read straight through.
  CheapestAtMinutes best(curves.front()->size());
  // The resulting ranges name a plan by its index in `curves`.
  for (std::size_t i = 0; i < curves.size(); ++i) best.Offer(i, *curves[i]);
  return JoinMinutes(best.plans());
}

}  // namespace plans
