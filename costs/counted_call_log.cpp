// SPDX-License-Identifier: MIT
#include "costs/counted_call_log.h"

#include <cstdint>
#include <span>

namespace costs {

// Copies the calls one for one and in order, so a position in `counted.calls` is the same position
// in `log.calls`. The copying must be finished before the months are cut, as they are spans into
// that vector.
CallLog CallLogOf(const calls::CountedCalls& counted) {
  CallLog log;
  log.calls.reserve(counted.calls.size());
  for (const calls::CountedCall& call : counted.calls) {
    log.calls.push_back({static_cast<std::uint8_t>(call.direction), call.seconds});
  }
  calls::MonthIndex first = counted.used.first;
  const calls::MonthIndex last = counted.used.last;
  const calls::MonthSpan& run = counted.usedWithoutMonth;
  // With month 5 given and a run of 3 to 7, the log holds months 3, 4 and 5, and firstUsed becomes
  // 2.
  if (counted.used.choice == calls::MonthChoice::kGiven && run.first <= first && first <= run.last) first = run.first;
  const std::span<const pricing::PricedCall> all(log.calls);
  for (calls::MonthIndex month = first; month <= last; ++month) {
    const std::span<const calls::CountedCall> of = calls::CallsOfMonth(counted.calls, month);
    const auto offset = static_cast<std::size_t>(of.data() - counted.calls.data());
    log.months.push_back({month, all.subspan(offset, of.size())});
  }
  log.firstUsed = static_cast<std::size_t>(counted.used.first - first);
  return log;
}

}  // namespace costs
