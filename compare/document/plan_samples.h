// SPDX-License-Identifier: MIT
#ifndef COMPARE_DOCUMENT_PLAN_SAMPLES_H
#define COMPARE_DOCUMENT_PLAN_SAMPLES_H

// A plan's monthly cost at the minutes it was asked for so far: the chart
// and the search for the cheapest plan ask a plan for a few minutes, not
// for every minute, and ask again after the next edit.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "costs/minute_costs.h"

namespace compare {

class PlanSamples {
 public:
  // Whether the plan's figures keep its cost from falling as the minutes
  // grow (no negative price or share, a short-call share of at most 100).
  bool monotoneFigures = false;

  bool has(int minute) const;
  // The cost at a minute asked for before; nothing when it cannot be priced.
  std::optional<costs::MinuteCost> at(int minute) const;
  void add(int minute, std::optional<costs::MinuteCost> cost);

 private:
  struct Sample {
    int minute = 0;
    bool priced = false;
    costs::MinuteCost cost;
  };
  std::vector<Sample>::const_iterator find(int minute) const;

  std::vector<Sample> samples_;  // by minute
};

// Prices plan `plan` at each of `minutes` into `costs` (as long); called on
// several threads at once, for different plans.
using PriceAtMinutes = std::function<void(std::size_t plan, std::span<const int> minutes,
                                          std::span<std::optional<costs::MinuteCost>> costs)>;

struct SampleRequest {
  std::size_t plan = 0;  // what `price` is called with, one plan for each samples
  PlanSamples* samples = nullptr;
  int minute = 0;
};

// Prices what the samples do not have yet, many requests on several threads;
// the number of prices made.
std::size_t PriceRequests(std::vector<SampleRequest> requests, const PriceAtMinutes& price);

}  // namespace compare

#endif  // COMPARE_DOCUMENT_PLAN_SAMPLES_H
