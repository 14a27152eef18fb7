// SPDX-License-Identifier: MIT
#ifndef CALLS_USAGE_TALLY_H
#define CALLS_USAGE_TALLY_H

// Calls added up month by month into the usage figures of a plan file.
// Every sum is an exact integer; only the figures are rounded (rounding.h).

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "calls/call.h"
#include "calls/classifier.h"
#include "calls/rounding.h"
#include "plans/plan_file.h"

namespace calls {

// Why a call read is not counted, in the order the reasons are tried.
enum SkipReason : std::size_t { kSkipNotTalkTime, kSkipZeroLength, kSkipUnknownNumber, kSkipClassSkip, kSkipReasons };

// The calls skipped for an unknown number, by why it is unknown.
struct UnknownNumberCounts {
  std::uint64_t hidden = 0;
  std::uint64_t shortNumbers = 0;
  std::uint64_t foreign = 0;
};

struct CallCounts {
  std::uint64_t read = 0;
  std::uint64_t counted = 0;
  std::array<std::uint64_t, kSkipReasons> skipped{};
  std::uint64_t otherMonths = 0;    // talk time outside the month asked for
  std::uint64_t byNumberAlone = 0;  // counted, classed by the number itself for want of any rule
  // Of byNumberAlone, the mobiles: whether such a number is one's own
  // network's is a guess, while a landline is a landline.
  std::uint64_t mobileByNumberAlone = 0;
  // Of skipped[kSkipUnknownNumber].
  UnknownNumberCounts unknownNumbers;
  // Of skipped[kSkipClassSkip], those that the class column or the rules
  // file skips.
  std::uint64_t skippedByRules = 0;
};

struct MonthUsage {
  MonthIndex month = 0;
  std::uint64_t calls = 0;
  std::uint64_t shortCalls = 0;
  Uint128 seconds = 0;
};

struct UsageSummary {
  plans::Usage usage;  // the figures as a plan file's [usage] holds them
  CallCounts counts;
  std::vector<MonthUsage> months;                        // every month of the span, those without calls too
  std::map<NationalNumber, std::uint64_t> unclassified;  // numbers classed by themselves, when asked for
};

class UsageTally {
 public:
  // Only the calls of `month`, when given; `listNumbers` keeps the numbers
  // that no rule classed.
  UsageTally(const Classifier& classifier, std::optional<MonthIndex> month, bool listNumbers);

  void Add(const Call& call);
  // Nothing when no call was counted.
  std::optional<UsageSummary> Summary() const;
  const CallCounts& counts() const { return counts_; }

 private:
  struct MonthSums {
    std::array<Uint128, calc::kCallDirections> seconds{};
    Uint128 shortSeconds = 0;
    std::uint64_t calls = 0;
    std::uint64_t shortCalls = 0;
  };

  const Classifier& classifier_;
  std::optional<MonthIndex> month_;
  bool listNumbers_;
  CallCounts counts_;
  std::map<MonthIndex, MonthSums> months_;
  std::map<NationalNumber, std::uint64_t> unclassified_;
};

}  // namespace calls

#endif  // CALLS_USAGE_TALLY_H
