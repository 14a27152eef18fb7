// SPDX-License-Identifier: MIT
#ifndef COSTS_CHEAPEST_H
#define COSTS_CHEAPEST_H

// Which plan is cheapest at every whole number of minutes from 0 to N, with
// the file's usage otherwise as given; exact, since every plan is priced at
// every minute.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "costs/plan_pricing.h"
#include "plans/plan_file.h"
#include "plans/progress.h"

namespace costs {

// The most minutes CheapestByMinutes accepts.
inline constexpr int kMaxCheapestMinutes = 1'000'000;
inline constexpr int kDefaultCheapestMinutes = 1000;

// Minutes from..to (both included) where `plan` is the cheapest: the least
// roubles, then the least amount, then the earlier plan of the file. No plan when none can be priced there.
struct MinuteRange {
  int from = 0;
  int to = 0;
  std::optional<std::size_t> plan;  // index into plans::PlanFile::plans
  friend bool operator==(const MinuteRange&, const MinuteRange&) = default;
};

// Consecutive ranges covering 0..upTo; 0 <= upTo <= kMaxCheapestMinutes.
std::vector<MinuteRange> CheapestByMinutes(const plans::PlanFile& file, int upTo, const plans::Progress& progress = {});

// The ranges of the cheapest plan at minutes 0, 1, 2, ... (nothing where
// none can be priced): equal neighbours joined.
std::vector<MinuteRange> JoinMinutes(std::span<const std::optional<std::size_t>> cheapestAt);

}  // namespace costs

#endif  // COSTS_CHEAPEST_H
