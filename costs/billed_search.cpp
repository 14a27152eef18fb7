// SPDX-License-Identifier: MIT
#include "costs/billed_search.h"

#include <algorithm>
#include <optional>

namespace costs {
namespace {

// At most this many minutes are priced outright rather than halved.
constexpr int kPricedOutright = 4;

struct Candidate {
  std::size_t plan = 0;
  std::optional<MinuteCost> atLow;
  std::optional<MinuteCost> atHigh;
};

class Search {
 public:
  Search(std::span<const MinutePricing> plans, int from, CheapestAtMinutes& best)
      : plans_(plans), from_(from), best_(best) {}

  // Minutes low..high of the run, each candidate priced at both ends.
  void narrow(std::vector<Candidate> candidates, int low, int high) {
    // A cost too large at `low` is too large at every later minute.
    std::erase_if(candidates, [](const Candidate& c) { return !c.atLow; });
    std::optional<MinuteCost> bound;
    for (const Candidate& c : candidates) {
      if (c.atHigh && (!bound || *c.atHigh < *bound)) bound = c.atHigh;
    }
    if (const std::optional<MinuteCost> found = mostFound(low, high); found && (!bound || *found < *bound)) {
      bound = found;
    }
    if (bound) std::erase_if(candidates, [&bound](const Candidate& c) { return *c.atLow > *bound; });
    if (candidates.empty()) return;
    // One plan left, priced at the end (so at every minute before it) and
    // dearer there than nothing found so far: it is the cheapest throughout.
    if (candidates.size() == 1 && candidates.front().atHigh && belowFound(*candidates.front().atHigh, low, high)) {
      for (int m = low; m <= high; ++m) best_.Take(index(m), candidates.front().plan);
      return;
    }
    if (high - low < kPricedOutright) {
      for (const Candidate& c : candidates) {
        for (int m = low; m <= high; ++m) {
          const std::optional<MinuteCost> cost = m == low ? c.atLow : m == high ? c.atHigh : price(c.plan, m);
          if (cost) best_.Consider(index(m), c.plan, *cost);
        }
      }
      return;
    }
    const int middle = low + (high - low) / 2;
    std::vector<Candidate> lower;
    std::vector<Candidate> upper;
    lower.reserve(candidates.size());
    upper.reserve(candidates.size());
    for (const Candidate& c : candidates) {
      lower.push_back({c.plan, c.atLow, price(c.plan, middle)});
      upper.push_back({c.plan, price(c.plan, middle + 1), c.atHigh});
    }
    narrow(std::move(lower), low, middle);
    narrow(std::move(upper), middle + 1, high);
  }

  std::optional<MinuteCost> price(std::size_t plan, int minute) {
    ++priced_;
    return plans_[plan].At(minute);
  }

  std::size_t priced() const { return priced_; }

 private:
  std::size_t index(int minute) const { return static_cast<std::size_t>(minute - from_); }

  // Whether `cost` is below the cheapest found so far at every minute of
  // low..high that has one.
  bool belowFound(const MinuteCost& cost, int low, int high) const {
    for (int m = low; m <= high; ++m) {
      const std::optional<MinuteCost>& found = best_.costs()[index(m)];
      if (found && !(cost < *found)) return false;
    }
    return true;
  }

  // The dearest of the cheapest found so far at low..high; nothing when
  // some minute has none yet.
  std::optional<MinuteCost> mostFound(int low, int high) const {
    std::optional<MinuteCost> most;
    for (int m = low; m <= high; ++m) {
      const std::optional<MinuteCost>& cost = best_.costs()[index(m)];
      if (!cost) return std::nullopt;
      if (!most || *most < *cost) most = cost;
    }
    return most;
  }

  std::span<const MinutePricing> plans_;
  int from_;
  CheapestAtMinutes& best_;
  std::size_t priced_ = 0;
};

}  // namespace

std::size_t OfferBilledPlans(std::span<const MinutePricing> plans, std::span<const std::size_t> billed, int from,
                             CheapestAtMinutes& best) {
  if (billed.empty() || best.plans().empty()) return 0;
  Search search(plans, from, best);
  const int to = from + static_cast<int>(best.plans().size()) - 1;
  std::vector<Candidate> candidates;
  candidates.reserve(billed.size());
  for (const std::size_t plan : billed) candidates.push_back({plan, search.price(plan, from), search.price(plan, to)});
  search.narrow(std::move(candidates), from, to);
  return search.priced();
}

}  // namespace costs
