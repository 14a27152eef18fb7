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

void CostCurves::update(const DocumentCheck& check, int upTo) {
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
  // The curves kept from the last update, and the plans to price anew.
  std::map<std::string, std::shared_ptr<const plans::CostCurve>> kept;
  std::vector<std::string> keys;
  std::vector<const plans::Plan*> missing;
  for (const plans::Plan& plan : check.file.plans) {
    std::string key = PlanKey(plan);
    if (kept.count(key) != 0) {
      keys.push_back(std::move(key));
      continue;
    }
    auto old = byPlan_.find(key);
    if (old != byPlan_.end()) {
      kept.emplace(key, old->second);
    } else {
      kept.emplace(key, nullptr);
      missing.push_back(&plan);
    }
    keys.push_back(std::move(key));
  }
  std::vector<plans::CostCurve> priced = plans::CostsByMinutes(check.file, missing, upTo);
  for (std::size_t i = 0; i < missing.size(); ++i) {
    kept[PlanKey(*missing[i])] = std::make_shared<const plans::CostCurve>(std::move(priced[i]));
  }
  std::vector<const plans::CostCurve*> curves;
  for (const std::string& key : keys) {
    curves_.push_back(kept[key]);
    curves.push_back(curves_.back().get());
  }
  byPlan_ = std::move(kept);
  ranges_ = plans::CheapestOfCurves(curves);
}

}  // namespace compare
