// The cheapest plan at every minute, the minutes shared among threads.
#include "plans/cheapest.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <thread>

#include "calc/plan_cost.h"
#include "plans/plan_pricing.h"
#include "plans/work_sharing.h"

namespace plans {
namespace {

// Below this many minutes a thread is not worth starting.
constexpr std::size_t kMinutesPerThread = 500;

// The cheapest plan at each minute of first..last.
void CheapestAt(const std::vector<calc::TPlanInputs>& plans, int first, int last,
                std::optional<std::size_t>* cheapest) {
  std::vector<calc::TPlanInputs> inputs = plans;  // each thread changes the minutes of its own copy
  for (int minutes = first; minutes <= last; ++minutes) {
    char digits[16];
    // std::to_chars writes no terminating NUL, so the view's end comes from the returned pointer.
    // Sixteen characters hold any 32-bit int.
    const std::string_view minutesText(digits, std::to_chars(digits, digits + sizeof digits, minutes).ptr);
    std::optional<std::size_t> best;
    calc::TMoney bestAmount = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      inputs[i].MinutesText = minutesText;
      const calc::TPlanOutcome outcome = calc::CalculatePlanCost(inputs[i]);
      // The strict comparison leaves a tie with the earlier plan: amounts 500, 300, 300 give index
      // 1. If no plan has a result, `best` stays empty.
      if (outcome.Kind == calc::pkResult && (!best || outcome.Amount < bestAmount)) {
        best = i;
        bestAmount = outcome.Amount;
      }
    }
    // `cheapest` points at the slot for `first`, so each run writes only its own slots and needs
    // no lock.
    cheapest[minutes - first] = best;
  }
}

}  // namespace

std::vector<MinuteRange> CheapestByMinutes(const PlanFile& file, int upTo) {
  upTo = std::clamp(upTo, 0, kMaxCheapestMinutes);
  const calc::TPlanInputs usage = UsageInputs(file);
  std::vector<calc::TPlanInputs> inputs(file.plans.size(), usage);
  for (std::size_t i = 0; i < inputs.size(); ++i) SetPlanInputs(file.plans[i], inputs[i]);

  // Minute 0 counts too: an `upTo` of 3 gives four slots.
  const auto minutes = static_cast<std::size_t>(upTo) + 1;
  std::vector<std::optional<std::size_t>> cheapest(minutes);
  const std::size_t share = SharePerThread(minutes, kMinutesPerThread);
  std::vector<std::jthread> workers;
  for (std::size_t first = 0; first < minutes; first += share) {
    // `last` is inclusive: 1001 minutes in shares of 501 run as 0 to 500 and 501 to 1000.
    const std::size_t last = std::min(first + share, minutes) - 1;
    const auto run = [&inputs, &cheapest, first, last] {
      CheapestAt(inputs, static_cast<int>(first), static_cast<int>(last), cheapest.data() + first);
    };
    if (last + 1 == minutes) {
      run();  // the last share on this thread
    } else {
      workers.emplace_back(run);
    }
  }
  // Every slot must be written before JoinMinutes reads them.
  workers.clear();  // joins

  return JoinMinutes(cheapest);
}

// Adjacent minutes with the same plan, or both with none, form one range: plans 0, 0, 1, none
// become 0 to 1, 2 to 2 and 3 to 3. No minutes give no ranges.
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

}  // namespace plans
