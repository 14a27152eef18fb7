// SPDX-License-Identifier: MIT
#include "compare/document/cheapest_search.h"

#include <cstdint>

#include "costs/minute_costs.h"

namespace compare {
namespace {

// Finds the cheapest plan at each minute level by level, starting with one interval over the whole
// range. Each round first prices, in one batch, the minutes its intervals need, then either
// decides an interval or halves it for the next round. That order matters: narrowing reads the
// prices back from each plan's samples and dereferences those of the never-falling plans without a
// check. Intervals of one level do not overlap, so each minute of the answer is written once.
struct Interval {
  int from = 0;
  int to = 0;
  std::vector<std::uint32_t> candidates;  // plans that may be cheapest here, in plan order
};

class Search {
 public:
  Search(std::span<PlanSamples* const> plans, int upTo, const PriceAtMinutes& price, std::size_t& priced)
      : plans_(plans), upTo_(upTo), price_(price), priced_(priced) {}

  std::vector<std::optional<std::size_t>> run() {
    std::vector<std::optional<std::size_t>> cheapest(static_cast<std::size_t>(upTo_) + 1);
    std::vector<SampleRequest> ends;
    for (std::size_t i = 0; i < plans_.size(); ++i) {
      ends.push_back({i, plans_[i], 0});
      ends.push_back({i, plans_[i], upTo_});
    }
    priced_ += PriceRequests(std::move(ends), price_);
    // Between two priced ends every figure the calculation stores lies
    // between its values there, so such a plan is priced at every minute.
    monotone_.resize(plans_.size());
    for (std::size_t i = 0; i < plans_.size(); ++i) {
      monotone_[i] = plans_[i]->monotoneFigures && plans_[i]->at(0) && plans_[i]->at(upTo_);
    }

    std::vector<Interval> level(1, Interval{0, upTo_, {}});
    level.front().candidates.resize(plans_.size());
    for (std::size_t i = 0; i < plans_.size(); ++i) level.front().candidates[i] = static_cast<std::uint32_t>(i);
    // Halving ends at single minutes, so the range 0..1000 takes at most 11 rounds.
    while (!level.empty()) {
      priceEnds(level);
      std::vector<Interval> next;
      for (Interval& interval : level) narrow(interval, cheapest, next);
      level = std::move(next);
    }
    return cheapest;
  }

 private:
  // Every candidate at `from`, those that never fall also at `to`.
  void priceEnds(const std::vector<Interval>& level) {
    std::vector<SampleRequest> requests;
    for (const Interval& interval : level) {
      for (const std::uint32_t plan : interval.candidates) {
        requests.push_back({plan, plans_[plan], interval.from});
        // The cost at `to` serves only the bound in narrow, which plans that may fall take no part
        // in.
        if (monotone_[plan]) requests.push_back({plan, plans_[plan], interval.to});
      }
    }
    priced_ += PriceRequests(std::move(requests), price_);
  }

  // Decides the interval, or passes its halves on to `next`.
  void narrow(Interval& interval, std::vector<std::optional<std::size_t>>& cheapest, std::vector<Interval>& next) {
    // The lowest cost at `to` of a never-falling plan, which that plan exceeds nowhere in the
    // interval. If A costs 9 at `to` and B already 10 at `from`, B goes. A B costing exactly 9
    // stays, since it may tie with A and be the earlier plan.
    std::optional<costs::MinuteCost> bound;
    for (const std::uint32_t plan : interval.candidates) {
      if (!monotone_[plan]) continue;
      const costs::MinuteCost atEnd = *plans_[plan]->at(interval.to);
      if (!bound || atEnd < *bound) bound = atEnd;
    }
    std::erase_if(interval.candidates,
                  [&](std::uint32_t plan) { return monotone_[plan] && *plans_[plan]->at(interval.from) > *bound; });
    const std::vector<std::uint32_t>& left = interval.candidates;
    const auto mark = [&](std::optional<std::size_t> plan) {
      for (int m = interval.from; m <= interval.to; ++m) cheapest[static_cast<std::size_t>(m)] = plan;
    };
    // Happens only when there are no plans at all: the plan that set the bound costs no more at
    // `from` than at `to`, so it is kept.
    if (left.empty()) {
      mark(std::nullopt);
    } else if (left.size() == 1 && monotone_[left.front()]) {
      // A single plan that may fall does not end the search here, because it may lack a price at
      // some of these minutes.
      mark(left.front());
    } else if (interval.from == interval.to) {
      mark(cheapestAt(left, interval.from));
    } else {
      // Rounds down, so 0..5 becomes 0..2 and 3..5, and neither half is empty.
      const int middle = interval.from + (interval.to - interval.from) / 2;
      next.push_back({interval.from, middle, left});
      // `left` refers to interval.candidates, so the first half must take its copy before this
      // move.
      next.push_back({middle + 1, interval.to, std::move(interval.candidates)});
    }
  }

  // The candidates are still in plan order, as std::erase_if keeps it, and so at equal cost the
  // earlier plan stays.
  std::optional<std::size_t> cheapestAt(const std::vector<std::uint32_t>& candidates, int minute) const {
    std::optional<std::size_t> best;
    std::optional<costs::MinuteCost> bestCost;
    for (const std::uint32_t plan : candidates) {
      const std::optional<costs::MinuteCost> cost = plans_[plan]->at(minute);
      if (costs::Undercuts(cost, bestCost)) {
        best = plan;
        bestCost = cost;
      }
    }
    return best;
  }

  std::span<PlanSamples* const> plans_;
  int upTo_;
  // This and priced_ refer to the caller's objects, so a Search must not outlive the call that
  // made it.
  const PriceAtMinutes& price_;
  std::size_t& priced_;
  std::vector<bool> monotone_;  // never falls, and priced at every minute
};

}  // namespace

std::vector<std::optional<std::size_t>> CheapestAtEachMinute(std::span<PlanSamples* const> plans, int upTo,
                                                             const PriceAtMinutes& price, std::size_t& priced) {
  return Search(plans, upTo, price, priced).run();
}

}  // namespace compare
