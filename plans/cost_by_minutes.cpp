#include "plans/cost_by_minutes.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "calc/plan_cost.h"
#include "plans/plan_pricing.h"

namespace plans {

CostCurve CostByMinutes(const PlanFile& file, const Plan& plan, int upTo) {
  upTo = std::clamp(upTo, 0, kMaxCheapestMinutes);
  calc::TPlanInputs inputs = PlanInputs(file, plan);
  CostCurve curve;
  curve.reserve(static_cast<std::size_t>(upTo) + 1);
  for (int minutes = 0; minutes <= upTo; ++minutes) {
    char digits[16];
    inputs.MinutesText.assign(digits, std::to_chars(digits, digits + sizeof digits, minutes).ptr);
    const calc::TPlanOutcome outcome = calc::CalculatePlanCost(inputs);
    curve.push_back(outcome.Kind == calc::pkResult ? std::optional<calc::TMoney>(outcome.Amount) : std::nullopt);
  }
  return curve;
}

std::vector<MinuteRange> CheapestOfCurves(std::span<const CostCurve* const> curves) {
  std::vector<MinuteRange> ranges;
  if (curves.empty()) return ranges;
  const std::size_t minutes = curves.front()->size();
  for (std::size_t m = 0; m < minutes; ++m) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < curves.size(); ++i) {
      const std::optional<calc::TMoney>& amount = (*curves[i])[m];
      // At equal cost the earlier plan stays.
      if (amount && (!best || *amount < *(*curves[*best])[m])) best = i;
    }
    if (!ranges.empty() && ranges.back().plan == best) {
      ranges.back().to = static_cast<int>(m);
    } else {
      ranges.push_back({static_cast<int>(m), static_cast<int>(m), best});
    }
  }
  return ranges;
}

}  // namespace plans
