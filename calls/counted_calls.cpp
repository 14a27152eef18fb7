// SPDX-License-Identifier: MIT
#include "calls/counted_calls.h"

#include <algorithm>

#include "calls/months.h"

namespace calls {
namespace {

bool StartsEarlier(const CountedCall& a, const CountedCall& b) { return a.start < b.start; }

}  // namespace

std::optional<MonthSpan> MonthsUsed(std::span<const CountedCall> calls, std::optional<MonthIndex> asked) {
  if (asked) {
    const bool held =
        std::any_of(calls.begin(), calls.end(), [&](const CountedCall& call) { return MonthOf(call.start) == *asked; });
    if (!held) return std::nullopt;
    return MonthSpan{*asked, *asked, MonthChoice::kGiven};
  }
  if (calls.empty()) return std::nullopt;
  const auto [earliest, latest] = std::minmax_element(calls.begin(), calls.end(), StartsEarlier);
  const MonthIndex first = MonthOf(earliest->start);
  const MonthIndex last = MonthOf(latest->start);
  // A phone keeps only its latest calls, so the first month is seldom whole,
  // and the last one is usually not over. A call between them makes three
  // months or more.
  const bool heldBetween = std::any_of(calls.begin(), calls.end(), [&](const CountedCall& call) {
    const MonthIndex month = MonthOf(call.start);
    return month > first && month < last;
  });
  if (heldBetween) {
    return MonthSpan{first + 1, last - 1, MonthChoice::kEndsLeftOut};
  }
  return MonthSpan{first, last, MonthChoice::kWhole};
}

void SortForPricing(std::vector<CountedCall>& calls) { std::stable_sort(calls.begin(), calls.end(), StartsEarlier); }

std::span<const CountedCall> CallsOfMonth(std::span<const CountedCall> calls, MonthIndex month) {
  const auto startsBefore = [](const CountedCall& call, LocalSeconds time) { return call.start < time; };
  const auto first = std::lower_bound(calls.begin(), calls.end(), MonthStart(month), startsBefore);
  const auto end = std::lower_bound(first, calls.end(), MonthStart(month + 1), startsBefore);
  return {first, end};
}

}  // namespace calls
