// SPDX-License-Identifier: MIT
#include "compare/document/cost_curves.h"

#include <algorithm>
#include <string_view>

#include "compare/document/cheapest_search.h"
#include "costs/billed_pricing.h"
#include "costs/minute_costs.h"
#include "plans/figure_text.h"
#include "plans/figures.h"
#include "plans/work_sharing.h"

namespace compare {
namespace {

// Below this many plans making their keys is not worth a thread.
constexpr std::size_t kKeysPerThread = 2000;

// The texts a pricing reads, each closed by a character no figure holds.
void Append(std::string& key, const plans::Figure& figure) {
  key += figure.text;
  key += ';';
}

// Every figure of the table, so that none can be left out, and the one
// only billed plans read; but the minutes, which the chart sets itself at
// each of its minutes, only as far as a billed plan reads them: whether
// the usage converts. Typing the minutes then prices no plan again.
std::string UsageKey(const plans::PlanFile& file) {
  std::string key = costs::BilledUsageOf(file).value ? "u;" : "-;";
  for (const plans::FigureInfo* info : plans::kFileFigures) {
    if (info->windowPlace != static_cast<int>(UsageField::kMinutes)) Append(key, plans::FileFigure(*info, file));
  }
  Append(key, file.usage.longSeconds);
  return key;
}

// Into `key`, whose memory serves plan after plan.
void PlanKey(const plans::Plan& plan, std::string& key) {
  key = plan.perSecond ? "s;" : "m;";
  for (const plans::FigureInfo* info : plans::kPlanFigures) Append(key, plans::PlanFigure(*info, plan));
  if (!plan.billing) return;
  key += plan.feePeriod == plans::FeePeriod::kDay ? "d;" : "M;";
  for (const plans::Figure* figure : {&plan.billing->first, &plan.billing->next, &plan.billing->freeUnder}) {
    Append(key, *figure);
  }
  for (const plans::Package& package : plan.packages) {
    Append(key, package.minutes);
    for (const bool covers : package.covers) key += covers ? '1' : '0';
    key += package.carryOver ? "c;" : "l;";
  }
}

bool NotNegative(const plans::Figure& figure) {
  const std::optional<calc::TMoney> value = plans::FigureValue(figure.text);
  return value && *value >= 0;
}

// The figures of the usage under which no plan's cost falls as its minutes
// grow, when the plan's prices are not negative either.
bool MonotoneUsage(const plans::Usage& usage) {
  const std::optional<calc::TMoney> shortShare = plans::FigureValue(usage.shortShare.text);
  return std::all_of(usage.shares.begin(), usage.shares.end(), NotNegative) && NotNegative(usage.shortSeconds) &&
         NotNegative(usage.longSeconds) && shortShare && *shortShare >= 0 && *shortShare <= 100 * calc::kMoneyOne;
}

bool MonotonePrices(const plans::Plan& plan) {
  return std::all_of(plan.prices.begin(), plan.prices.end(), NotNegative);
}

}  // namespace

bool CostsInRoubles(const plans::PlanFile& file) {
  return std::any_of(file.plans.begin(), file.plans.end(), [](const plans::Plan& plan) { return plan.billed(); });
}

PriceAtMinutes CostCurves::pricing(const DocumentCheck& check, std::span<const std::size_t> planOf) const {
  return [&file = check.file, planOf](std::size_t plan, std::span<const int> minutes,
                                      std::span<std::optional<costs::MinuteCost>> costs) {
    costs::CostsAtMinutes(costs::PlanAtMinutes(file, file.plans[planOf[plan]]), minutes, costs);
  };
}

void CostCurves::update(const DocumentCheck& check, int upTo) {
  ranges_.clear();
  planSamples_.clear();
  upTo_ = std::clamp(upTo, 0, costs::kMaxCheapestMinutes);
  if (!check.usageReady()) {
    byPlan_.clear();
    return;
  }
  // A plan's cost at a minute does not depend on how far the chart reaches.
  std::string usageKey = UsageKey(check.file);
  if (usageKey != usageKey_) {
    byPlan_.clear();
    usageKey_ = std::move(usageKey);
  }
  const bool monotoneUsage = MonotoneUsage(check.file.usage);
  // Each distinct plan is searched once, as the first plan of its figures;
  // what the last update kept and this one does not use goes.
  ++generation_;
  // The plans kept are looked up on several threads, which a file of many
  // plans needs for a key typed to take no longer than the window allows;
  // the others are added after, on this one, their keys made again rather
  // than all kept meanwhile.
  const std::size_t planCount = check.file.plans.size();
  std::vector<Kept*> keptOf(planCount);
  if (!byPlan_.empty()) {
    plans::ShareOut(planCount, kKeysPerThread, [&](std::size_t first, std::size_t last) {
      std::string key;
      for (std::size_t i = first; i < last; ++i) {
        PlanKey(check.file.plans[i], key);
        if (const auto at = byPlan_.find(std::string_view(key)); at != byPlan_.end()) keptOf[i] = &at->second;
      }
    });
  }
  std::vector<PlanSamples*> distinct;
  std::vector<std::size_t> firstPlan;
  planSamples_.reserve(planCount);
  std::string key;
  for (std::size_t i = 0; i < planCount; ++i) {
    if (keptOf[i] == nullptr) {
      PlanKey(check.file.plans[i], key);
      const auto [at, added] = byPlan_.try_emplace(key);
      if (added) {
        at->second.samples = std::make_unique<PlanSamples>();
        at->second.samples->monotoneFigures = monotoneUsage && MonotonePrices(check.file.plans[i]);
      }
      keptOf[i] = &at->second;
    }
    if (keptOf[i]->generation != generation_) {
      keptOf[i]->generation = generation_;
      distinct.push_back(keptOf[i]->samples.get());
      firstPlan.push_back(i);
    }
    planSamples_.push_back(keptOf[i]->samples.get());
  }
  std::erase_if(byPlan_, [this](const auto& kept) { return kept.second.generation != generation_; });
  if (distinct.empty()) return;

  const std::vector<std::optional<std::size_t>> cheapest =
      CheapestAtEachMinute(distinct, upTo_, pricing(check, firstPlan), pricings_);
  std::vector<std::optional<std::size_t>> planAt(cheapest.size());
  for (std::size_t m = 0; m < cheapest.size(); ++m) {
    if (cheapest[m]) planAt[m] = firstPlan[*cheapest[m]];
  }
  ranges_ = costs::JoinMinutes(planAt);
}

std::vector<CostLine> CostCurves::lines(const DocumentCheck& check, std::span<const std::size_t> plans) {
  std::vector<int> minutes;
  const int step = std::max(1, (upTo_ + kMostPointsPerLine - 1) / kMostPointsPerLine);
  for (int m = 0; m < upTo_; m += step) minutes.push_back(m);
  minutes.push_back(upTo_);

  std::vector<SampleRequest> requests;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    for (const int m : minutes) requests.push_back({i, planSamples_[plans[i]], m});
  }
  pricings_ += PriceRequests(std::move(requests), pricing(check, plans));
  const bool inRoubles = CostsInRoubles(check.file);
  std::vector<CostLine> lines(plans.size());
  for (std::size_t i = 0; i < plans.size(); ++i) {
    for (const int m : minutes) {
      if (const std::optional<costs::MinuteCost> cost = planSamples_[plans[i]]->at(m)) {
        lines[i].emplace_back(m, inRoubles ? cost->roubles : cost->amount);
      }
    }
  }
  return lines;
}

}  // namespace compare
