#include "compare/document/cost_curves.h"

#include <utility>

namespace compare {
namespace {

// The texts a pricing reads, each closed by a character no figure holds.
void Append(std::string& key, const plans::Figure& figure) {
  key += figure.text;
  key += ';';
}

std::string UsageKey(const plans::PlanFile& file) {
  std::string key;
  Append(key, file.usage.minutes);
  for (const plans::Figure& share : file.usage.shares) Append(key, share);
  Append(key, file.usage.shortShare);
  Append(key, file.usage.shortSeconds);
  Append(key, file.rate);
  return key;
}

std::string PlanKey(const plans::Plan& plan) {
  std::string key(plan.perSecond ? "s;" : "m;");
  Append(key, plan.fee);
  for (const plans::Figure& price : plan.prices) Append(key, price);
  return key;
}

}  // namespace

void TCostCurves::Update(const TDocumentCheck& check, int upTo) {
  curves_.clear();
  ranges_.clear();
  if (!check.usageReady()) {
    byPlan_.clear();
    return;
  }
  std::string usageKey = UsageKey(check.file);
  if (usageKey != usageKey_ || upTo != upTo_) {
    byPlan_.clear();
    usageKey_ = std::move(usageKey);
    upTo_ = upTo;
  }
  std::map<std::string, std::shared_ptr<const plans::CostCurve>> kept;
  std::vector<const plans::CostCurve*> curves;
  for (const plans::Plan& plan : check.file.plans) {
    std::string key = PlanKey(plan);
    auto found = kept.find(key);
    if (found == kept.end()) {
      auto old = byPlan_.find(key);
      std::shared_ptr<const plans::CostCurve> curve =
          old != byPlan_.end() ? old->second
                               : std::make_shared<const plans::CostCurve>(plans::CostByMinutes(check.file, plan, upTo));
      found = kept.emplace(std::move(key), std::move(curve)).first;
    }
    curves_.push_back(found->second);
    curves.push_back(found->second.get());
  }
  byPlan_ = std::move(kept);
  ranges_ = plans::CheapestOfCurves(curves);
}

}  // namespace compare
