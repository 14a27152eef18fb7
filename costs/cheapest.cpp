// SPDX-License-Identifier: MIT
// The cheapest plan at every minute, the minutes shared among threads.
#include "costs/cheapest.h"

#include <algorithm>
#include <atomic>

#include "costs/billed_search.h"
#include "costs/minute_costs.h"
#include "plans/progress.h"
#include "plans/work_sharing.h"

namespace costs {
namespace {

// The minutes one plan is priced at in a row: few enough for the costs to
// stay in the cache, many enough to make the plan's figures worth loading.
constexpr std::size_t kMinutesAtOnce = 256;
// The costs (a plan at a minute) below which a thread is not worth starting.
constexpr std::size_t kCostsPerThread = 100'000;

// The cheapest plan at each minute of first..last - 1: the old plans priced
// at every minute, a few at a time, then the billed ones searched over all
// of them (billed_search.h); the costs decided are added to `done` as it
// goes.
void CheapestAt(const std::vector<MinutePricing>& plans, std::size_t first, std::size_t last,
                std::optional<std::size_t>* cheapest, std::atomic<std::size_t>& done) {
  std::vector<std::optional<MinuteCost>> costs(kMinutesAtOnce);
  std::vector<int> minutes(kMinutesAtOnce);
  std::vector<std::size_t> billed;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    if (plans[i].billed()) billed.push_back(i);
  }
  CheapestAtMinutes all(0);
  for (std::size_t from = first; from < last; from += kMinutesAtOnce) {
    const std::size_t count = std::min(kMinutesAtOnce, last - from);
    const std::span<std::optional<MinuteCost>> run(costs.data(), count);
    for (std::size_t m = 0; m < count; ++m) minutes[m] = static_cast<int>(from + m);
    CheapestAtMinutes best(count);
    for (std::size_t i = 0; i < plans.size(); ++i) {
      if (plans[i].billed()) continue;
      CostsAtMinutes(plans[i], std::span(minutes).first(count), run);
      best.Offer(i, run);
      done.fetch_add(count, std::memory_order_relaxed);
    }
    if (billed.empty()) {
      std::copy(best.plans().begin(), best.plans().end(), cheapest + (from - first));
    } else {
      all.Append(best);
    }
  }
  if (billed.empty()) return;
  OfferBilledPlans(plans, billed, static_cast<int>(first), all);
  done.fetch_add((last - first) * billed.size(), std::memory_order_relaxed);
  std::copy(all.plans().begin(), all.plans().end(), cheapest);
}

}  // namespace

std::vector<MinuteRange> CheapestByMinutes(const plans::PlanFile& file, int upTo, const plans::Progress& progress) {
  upTo = std::clamp(upTo, 0, kMaxCheapestMinutes);
  const auto minutes = static_cast<std::size_t>(upTo) + 1;
  std::vector<std::optional<std::size_t>> cheapest(minutes);
  std::atomic<std::size_t> done{0};
  const auto work = [&] {
    const std::vector<MinutePricing> plans = PlansAtMinutes(file);
    const std::size_t leastMinutes = std::max<std::size_t>(kCostsPerThread / std::max<std::size_t>(plans.size(), 1), 1);
    plans::ShareOut(minutes, leastMinutes, [&](std::size_t first, std::size_t last) {
      CheapestAt(plans, first, last, cheapest.data() + first, done);
    });
  };
  if (progress) {
    plans::RunTelling(work, done, minutes * file.plans.size(), progress);
  } else {
    work();
  }
  return JoinMinutes(cheapest);
}

std::vector<MinuteRange> JoinMinutes(std::span<const std::optional<std::size_t>> cheapestAt) {
  std::vector<MinuteRange> ranges;
  for (std::size_t m = 0; m < cheapestAt.size(); ++m) {
    if (!ranges.empty() && ranges.back().plan == cheapestAt[m]) {
      ranges.back().to = static_cast<int>(m);
    } else {
      ranges.push_back({static_cast<int>(m), static_cast<int>(m), cheapestAt[m]});
    }
  }
  return ranges;
}

}  // namespace costs
