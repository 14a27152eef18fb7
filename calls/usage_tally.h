// SPDX-License-Identifier: MIT
#ifndef CALLS_USAGE_TALLY_H
#define CALLS_USAGE_TALLY_H

// Calls chosen and classed into the counted calls, and these added up
// month by month into the usage figures of a plan file. Every sum is an
// exact integer; only the figures are rounded (rounding.h).

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/usage.h"
#include "calls/call.h"
#include "calls/classifier.h"
#include "calls/counted_calls.h"
#include "calls/rounding.h"
#include "calls/sim_use.h"

namespace calls {

// Why a call read is not counted, in the order the reasons are tried.
enum SkipReason : std::size_t {
  kSkipNotTalkTime,
  kSkipZeroLength,
  kSkipUnknownNumber,
  kSkipOtherSim,
  kSkipClassSkip,
  kSkipOutsideMonths,
  kSkipReasons
};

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
  base::Usage usage;  // the figures as a plan file's [usage] holds them
  CallCounts counts;
  MonthChoice monthChoice = MonthChoice::kWhole;
  std::vector<MonthUsage> months;                        // every month used, those without calls too
  std::map<NationalNumber, std::uint64_t> unclassified;  // numbers classed by themselves, when asked for
};

// The usage figures of one month's counted calls, as its usage alone;
// nothing for a month without any.
std::optional<base::Usage> UsageOfMonth(std::span<const CountedCall> calls);

struct CallSelection {
  std::optional<MonthIndex> month;  // only this month, when given
  std::vector<std::string> sims;    // only these SIM cards, when any
  bool listNumbers = false;         // keep the numbers that no rule classed
};

class UsageTally {
 public:
  UsageTally(const Classifier& classifier, CallSelection selection);

  // `file`: the index of the call's log in the order the logs are given.
  void Add(const Call& call, std::uint32_t file);
  // The SIM cards of the calls that would count, by SIM value, when no SIM
  // was chosen and more than one that is not empty would count; else none.
  std::vector<SimUse> UnchosenSims() const;
  // Nothing when no call is counted in the months used.
  std::optional<UsageSummary> Summary() const;
  // The counted calls, moved out of the tally; nothing when no call is
  // counted in the months used.
  std::optional<CountedCalls> TakeCounted();

 private:
  struct MonthSums {
    std::array<Uint128, calc::kCallDirections> seconds{};
    Uint128 shortSeconds = 0;
    Uint128 longSeconds = 0;
    std::uint64_t calls = 0;
    std::uint64_t shortCalls = 0;
    std::uint64_t byNumberAlone = 0;
  };
  // A counted call classed by its number alone, kept when the numbers are
  // asked for.
  struct UnclassifiedCall {
    MonthIndex month;
    NationalNumber number;
  };

  std::map<MonthIndex, MonthSums> MonthlySums() const;

  const Classifier& classifier_;
  CallSelection selection_;
  CallCounts counts_;
  std::vector<CountedCall> counted_;  // in log order
  std::vector<UnclassifiedCall> unclassified_;
  // Counted calls to mobiles classed by the number alone, by month.
  std::map<MonthIndex, std::uint64_t> mobilesByNumberAlone_;
  std::map<std::string, SimUse> sims_;
};

}  // namespace calls

#endif  // CALLS_USAGE_TALLY_H
