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
  // Plan by plan, so that each curve is read straight through.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> best(minutes, kNone);
  std::vector<calc::TMoney> bestAmount(minutes);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const CostCurve& curve = *curves[i];
    for (std::size_t m = 0; m < minutes; ++m) {
      // At equal cost the earlier plan stays.
      if (curve[m] && (best[m] == kNone || *curve[m] < bestAmount[m])) {
        best[m] = i;
        bestAmount[m] = *curve[m];
      }
    }
  }
  for (std::size_t m = 0; m < minutes; ++m) {
    const std::optional<std::size_t> plan = best[m] == kNone ? std::nullopt : std::optional<std::size_t>(best[m]);
    if (!ranges.empty() && ranges.back().plan == plan) {
      ranges.back().to = static_cast<int>(m);
    } else {
      ranges.push_back({static_cast<int>(m), static_cast<int>(m), plan});
    }
  }
  return ranges;
}

}  // namespace plans
