// SPDX-License-Identifier: MIT
#ifndef CALLS_USAGE_TALLY_H
#define CALLS_USAGE_TALLY_H

// Calls added up month by month into the usage figures of a plan file.
// Every sum is an exact integer; only the figures are rounded (rounding.h).

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calls/call.h"
#include "calls/classifier.h"
#include "calls/rounding.h"
#include "calls/sim_use.h"
#include "plans/plan_file.h"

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

// How the months used were chosen.
enum class MonthChoice : std::uint8_t {
  kGiven,        // --month
  kWhole,        // every month from the first call's to the last's
  kEndsLeftOut,  // the same without the first and the last month
};

struct UsageSummary {
  plans::Usage usage;  // the figures as a plan file's [usage] holds them
  CallCounts counts;
  MonthChoice monthChoice = MonthChoice::kWhole;
  std::vector<MonthUsage> months;                        // every month used, those without calls too
  std::map<NationalNumber, std::uint64_t> unclassified;  // numbers classed by themselves, when asked for
};

struct CallSelection {
  std::optional<MonthIndex> month;  // only this month, when given
  std::vector<std::string> sims;    // only these SIM cards, when any
  bool listNumbers = false;         // keep the numbers that no rule classed
};

class UsageTally {
 public:
  UsageTally(const Classifier& classifier, CallSelection selection);

  void Add(const Call& call);
  // The SIM cards of the calls that would count, by SIM value, when no SIM
  // was chosen and more than one that is not empty would count; else none.
  std::vector<SimUse> UnchosenSims() const;
  // Nothing when no call is counted in the months used.
  std::optional<UsageSummary> Summary() const;

 private:
  struct MonthSums {
    std::array<Uint128, calc::kCallDirections> seconds{};
    Uint128 shortSeconds = 0;
    Uint128 longSeconds = 0;
    std::uint64_t calls = 0;
    std::uint64_t shortCalls = 0;
    std::uint64_t byNumberAlone = 0;
    std::uint64_t mobileByNumberAlone = 0;
    std::map<NationalNumber, std::uint64_t> unclassified;
  };

  // The first and the last month used, and how they were chosen; nothing
  // without a counted call.
  struct MonthSpan {
    MonthIndex first;
    MonthIndex last;
    MonthChoice choice;
  };
  std::optional<MonthSpan> MonthsUsed() const;

  const Classifier& classifier_;
  CallSelection selection_;
  CallCounts counts_;
  std::map<MonthIndex, MonthSums> months_;
  std::map<std::string, SimUse> sims_;
};

}  // namespace calls

#endif  // CALLS_USAGE_TALLY_H
