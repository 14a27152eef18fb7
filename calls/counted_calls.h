// SPDX-License-Identifier: MIT
#ifndef CALLS_COUNTED_CALLS_H
#define CALLS_COUNTED_CALLS_H

// The calls that count, each kept as small as pricing it call by call
// needs, and the months they are used in. A million calls take 32 MB.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/source_position.h"
#include "calls/call.h"

namespace calls {

// The direction of a counted call, in the order of base::kDirectionKeys.
enum class Direction : std::uint8_t { kOutOwn, kOutOther, kOutLandline, kInOwn, kInOther, kInLandline };

struct CountedCall {
  LocalSeconds start = 0;
  // As the log writes it: any whole number a reader takes, so no narrower
  // type could hold every one exactly.
  std::uint64_t seconds = 0;
  // Where the log writes it: the call log's index in the order the logs
  // were given, and the line and column of its element or line there.
  std::uint32_t file = 0;
  base::SourcePosition position;
  Direction direction = Direction::kOutOwn;
  bool byNumberAlone = false;  // classed by the number itself for want of any rule
  friend bool operator==(const CountedCall&, const CountedCall&) = default;
};
static_assert(sizeof(CountedCall) <= 32, "a million counted calls are meant to fit in 32 MB");

// How the months used were chosen.
enum class MonthChoice : std::uint8_t {
  kGiven,        // --month
  kWhole,        // every month from the first call's to the last's
  kEndsLeftOut,  // the same without the first and the last month
};

// The first and the last month used, every month between them too.
struct MonthSpan {
  MonthIndex first = 0;
  MonthIndex last = 0;
  MonthChoice choice = MonthChoice::kWhole;
  friend bool operator==(const MonthSpan&, const MonthSpan&) = default;
};

// The months used for `calls`: `asked` alone when given, else those of the
// first to the last call, less the first and the last when they are three
// or more and a month between holds a call. Nothing when no call falls in
// them.
std::optional<MonthSpan> MonthsUsed(std::span<const CountedCall> calls, std::optional<MonthIndex> asked);

struct CountedCalls {
  // Every call that counts in any month, in the order they are priced: by
  // local start to the second, calls of one second in log order.
  std::vector<CountedCall> calls;
  MonthSpan used;
  // The months used when no month is asked for: with one asked for, billed
  // plans are priced from the first of these up to it.
  MonthSpan usedWithoutMonth;
};

// Sorts calls in log order into the order they are priced in.
void SortForPricing(std::vector<CountedCall>& calls);

// The calls of `month` among calls in the order they are priced in.
std::span<const CountedCall> CallsOfMonth(std::span<const CountedCall> calls, MonthIndex month);

}  // namespace calls

#endif  // CALLS_COUNTED_CALLS_H
