// SPDX-License-Identifier: MIT
#include "compare/document/plan_samples.h"

#include <algorithm>

#include "plans/work_sharing.h"

namespace compare {
namespace {

// Below this many plans to price a thread is not worth starting.
constexpr std::size_t kPlansPerThread = 500;

}  // namespace

std::vector<PlanSamples::Sample>::const_iterator PlanSamples::find(int minute) const {
  // Needs samples_ sorted by minute; the result may be the next larger minute or the end, so
  // callers compare the minute themselves.
  return std::lower_bound(samples_.begin(), samples_.end(), minute,
                          [](const Sample& sample, int m) { return sample.minute < m; });
}

bool PlanSamples::has(int minute) const {
  const auto at = find(minute);
  return at != samples_.end() && at->minute == minute;
}

std::optional<costs::MinuteCost> PlanSamples::at(int minute) const {
  const auto at = find(minute);
  // A minute never asked for and one that could not be priced both give nothing here; has() tells
  // them apart.
  if (at == samples_.end() || at->minute != minute || !at->priced) return std::nullopt;
  return at->cost;
}

void PlanSamples::add(int minute, std::optional<costs::MinuteCost> cost) {
  const auto at = find(minute);
  if (at != samples_.end() && at->minute == minute) return;
  // Inserting at the position found keeps the order find() searches by.
  samples_.insert(at, Sample{minute, cost.has_value(), cost.value_or(costs::MinuteCost{})});
}

std::size_t PriceRequests(std::vector<SampleRequest> requests, const PriceAtMinutes& price) {
  // Minutes that could not be priced count as known too, so they are not tried again.
  std::erase_if(requests, [](const SampleRequest& r) { return r.samples->has(r.minute); });
  // Sorting puts equal requests side by side for unique() and makes each plan's minutes one run.
  std::sort(requests.begin(), requests.end(), [](const SampleRequest& a, const SampleRequest& b) {
    return a.plan != b.plan ? a.plan < b.plan : a.minute < b.minute;
  });
  requests.erase(std::unique(requests.begin(), requests.end(),
                             [](const SampleRequest& a, const SampleRequest& b) {
                               return a.plan == b.plan && a.minute == b.minute;
                             }),
                 requests.end());
  // Each plan's minutes are priced together, on one thread.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    if (i == 0 || requests[i].plan != requests[i - 1].plan) starts.push_back(i);
  }
  // The end closes the last run: plans 2, 2, 5 give starts 0, 2, 3, thus two runs. With no
  // requests only 0 is there, thus none.
  starts.push_back(requests.size());
  std::vector<int> minutes(requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) minutes[i] = requests[i].minute;
  std::vector<std::optional<costs::MinuteCost>> costs(requests.size());

  const std::size_t plans = starts.size() - 1;
  const auto run = [&](std::size_t first, std::size_t last) {
    for (std::size_t g = first; g < last; ++g) {
      const std::size_t from = starts[g];
      const std::size_t count = starts[g + 1] - from;
      // Each run writes its own slice of `costs`, so threads share no element.
      price(requests[from].plan, std::span(minutes).subspan(from, count), std::span(costs).subspan(from, count));
    }
  };
  plans::ShareOut(plans, kPlansPerThread, run);
  // The samples are filled outside `run`, because add() changes their vector.
  for (std::size_t i = 0; i < requests.size(); ++i) requests[i].samples->add(minutes[i], costs[i]);
  return requests.size();
}

}  // namespace compare
