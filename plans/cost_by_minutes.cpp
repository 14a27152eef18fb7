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
  if (curves.empty()) return {};
  const std::size_t minutes = curves.front()->size();
  // Plan by plan, so that each curve is read straight through.
  std::vector<std::optional<std::size_t>> best(minutes);
  std::vector<calc::TMoney> bestAmount(minutes);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const CostCurve& curve = *curves[i];
    for (std::size_t m = 0; m < minutes; ++m) {
      // At equal cost the earlier plan stays.
      if (curve[m] && (!best[m] || *curve[m] < bestAmount[m])) {
        best[m] = i;
        bestAmount[m] = *curve[m];
      }
    }
  }
  return JoinMinutes(best);
}

}  // namespace plans
