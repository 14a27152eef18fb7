// SPDX-License-Identifier: MIT
#include "calls/usage_tally.h"

#include <algorithm>
#include <utility>

#include "calls/months.h"
#include "calls/phone_number.h"

namespace calls {
namespace {

// Sorts calls into counted and skipped, then turns the counted ones into usage figures. Add puts
// each call through its checks in turn and stores the survivors in counted_, with side tallies by
// month and SIM. Which months are used is settled only in Summary, once the calls are in, so month
// filtering happens there and not in Add. TakeCounted empties counted_, from which Summary works,
// so Summary has to be called first.
constexpr std::uint64_t kShortCallSeconds = 60;  // a call shorter than this is short
constexpr std::uint64_t kSecondsPerMinute = 60;
constexpr std::uint64_t kPerCent = 100;

// Relies on Direction listing three outgoing values and then three incoming ones, each in
// PartyClass order: an incoming call of party class 1 gives 3 + 1 = 4. PartyClass::kSkip has no
// direction, so Add turns such calls away before this.
Direction DirectionOf(CallKind kind, PartyClass partyClass) {
  const int base = kind == CallKind::kOutgoing ? 0 : 3;
  return static_cast<Direction>(base + static_cast<int>(partyClass));
}

base::Figure Figure(Uint128 tenThousandths) { return {TenThousandthsText(tenThousandths), {}}; }

base::Figure Average(Uint128 seconds, std::uint64_t calls) {
  // With no calls the average is 0, not a division by zero; this happens when all calls are short,
  // or none are.
  return Figure(calls == 0 ? 0 : RoundedTenThousandths(seconds, calls));
}

// The sums the usage figures are made of.
struct FigureSums {
  std::array<Uint128, calc::kCallDirections> seconds{};
  Uint128 shortSeconds = 0;
  Uint128 longSeconds = 0;
  std::uint64_t shortCalls = 0;
  std::uint64_t longCalls = 0;
};

// The figures of `sums`, which hold some seconds, over `months` months.
base::Usage UsageFigures(const FigureSums& sums, std::uint64_t months) {
  Uint128 total = 0;
  for (const Uint128 s : sums.seconds) total += s;
  base::Usage usage;
  // Minutes per month: 5400 seconds over 3 months give 5400 / 180 = 30.
  usage.minutes = Figure(RoundedTenThousandths(total, kSecondsPerMinute * Uint128{months}));
  // The share is of seconds, not of calls: 30 short seconds out of 120 give 25. The total is not 0
  // here, as Add lets no call of zero length through.
  usage.shortShare = Figure(RoundedTenThousandths(kPerCent * sums.shortSeconds, total));
  usage.shortSeconds = Average(sums.shortSeconds, sums.shortCalls);
  usage.longSeconds = Average(sums.longSeconds, sums.longCalls);
  const auto shares = ShareTenThousandths(sums.seconds);
  for (std::size_t d = 0; d < shares.size(); ++d) usage.shares[d] = Figure(shares[d]);
  return usage;
}

void CountUnknownNumber(UnknownNumberKind kind, UnknownNumberCounts& counts) {
  switch (kind) {
    case UnknownNumberKind::kHidden: ++counts.hidden; break;
    case UnknownNumberKind::kShort: ++counts.shortNumbers; break;
    case UnknownNumberKind::kForeign: ++counts.foreign; break;
  }
}

}  // namespace

// The classifier is held by reference and has to outlive the tally; the selection is the tally's
// own.
UsageTally::UsageTally(const Classifier& classifier, CallSelection selection)
    : classifier_(classifier), selection_(std::move(selection)) {}

// The first check that fails returns, so a call is skipped for one reason at most: one with an
// unknown number on another SIM counts as an unknown number.
void UsageTally::Add(const Call& call, std::uint32_t file) {
  ++counts_.read;
  if (call.kind == CallKind::kNotTalkTime) {
    ++counts_.skipped[kSkipNotTalkTime];
    return;
  }
  if (call.seconds == 0) {
    ++counts_.skipped[kSkipZeroLength];
    return;
  }
  if (call.number == kUnknownNumber) {
    ++counts_.skipped[kSkipUnknownNumber];
    CountUnknownNumber(call.unknownKind, counts_.unknownNumbers);
    return;
  }
  const std::vector<std::string>& sims = selection_.sims;
  if (!sims.empty() && std::find(sims.begin(), sims.end(), call.sim) == sims.end()) {
    ++counts_.skipped[kSkipOtherSim];
    return;
  }
  const Classification classification = classifier_.Classify(call);
  if (classification.partyClass == PartyClass::kSkip) {
    ++counts_.skipped[kSkipClassSkip];
    if (classification.source == ClassSource::kColumn || classification.source == ClassSource::kRules) {
      ++counts_.skippedByRules;
    }
    return;
  }
  auto found = sims_.find(call.sim);
  // A new SIM starts with 0 calls and this call's month at both ends; the lines below count the
  // call and widen the range, so calls may come in any month order.
  if (found == sims_.end()) found = sims_.emplace(call.sim, SimUse{call.sim, 0, call.month, call.month}).first;
  SimUse& sim = found->second;
  ++sim.calls;
  sim.first = std::min(sim.first, call.month);
  sim.last = std::max(sim.last, call.month);

  const bool byNumberAlone = classification.source == ClassSource::kNumber;
  if (byNumberAlone && IsMobileNumber(call.number)) ++mobilesByNumberAlone_[call.month];
  if (byNumberAlone && selection_.listNumbers) unclassified_.push_back({call.month, call.number});
  counted_.push_back({call.start, call.seconds, file, call.position, DirectionOf(call.kind, classification.partyClass),
                      byNumberAlone});
}

// Calls without a SIM value are recorded too but left out here. The counts cover all months, also
// those that Summary later leaves out.
std::vector<SimUse> UsageTally::UnchosenSims() const {
  if (!selection_.sims.empty()) return {};
  std::vector<SimUse> written;
  for (const auto& [sim, use] : sims_) {
    if (!sim.empty()) written.push_back(use);
  }
  if (written.size() < 2) return {};
  return written;
}

std::map<MonthIndex, UsageTally::MonthSums> UsageTally::MonthlySums() const {
  std::map<MonthIndex, MonthSums> months;
  for (const CountedCall& call : counted_) {
    // The month comes from the start time, while the side tallies use call.month; the two must
    // agree for the counts in Summary to match.
    MonthSums& sums = months[MonthOf(call.start)];
    if (call.byNumberAlone) ++sums.byNumberAlone;
    sums.seconds[static_cast<std::size_t>(call.direction)] += call.seconds;
    ++sums.calls;
    // A call of 59 seconds is short, one of 60 is long.
    if (call.seconds < kShortCallSeconds) {
      sums.shortSeconds += call.seconds;
      ++sums.shortCalls;
    } else {
      sums.longSeconds += call.seconds;
    }
  }
  return months;
}

std::optional<UsageSummary> UsageTally::Summary() const {
  const std::optional<MonthSpan> span = MonthsUsed(counted_, selection_.month);
  if (!span) return std::nullopt;
  const std::map<MonthIndex, MonthSums> months = MonthlySums();
  UsageSummary summary;
  summary.counts = counts_;
  summary.monthChoice = span->choice;
  FigureSums figureSums;
  for (const auto& [month, sums] : months) {
    if (month < span->first || month > span->last) {
      // Moved to skipped in the summary's copy only; counts_ stays as it was, so Summary can be
      // called again with the same result.
      summary.counts.skipped[kSkipOutsideMonths] += sums.calls;
      continue;
    }
    summary.counts.counted += sums.calls;
    summary.counts.byNumberAlone += sums.byNumberAlone;
  }
  for (const auto& [month, calls] : mobilesByNumberAlone_) {
    if (month >= span->first && month <= span->last) summary.counts.mobileByNumberAlone += calls;
  }
  for (const UnclassifiedCall& call : unclassified_) {
    if (call.month >= span->first && call.month <= span->last) ++summary.unclassified[call.number];
  }
  // Goes through the span and not the map, so a month without calls gets a row of zeros and still
  // divides the minutes: calls in 2 months of a 3-month span are averaged over 3.
  for (MonthIndex month = span->first; month <= span->last; ++month) {
    MonthUsage& usage = summary.months.emplace_back();
    usage.month = month;
    const auto found = months.find(month);
    if (found == months.end()) continue;
    const MonthSums& sums = found->second;
    for (std::size_t d = 0; d < figureSums.seconds.size(); ++d) {
      figureSums.seconds[d] += sums.seconds[d];
      usage.seconds += sums.seconds[d];
    }
    figureSums.shortSeconds += sums.shortSeconds;
    figureSums.longSeconds += sums.longSeconds;
    figureSums.shortCalls += sums.shortCalls;
    figureSums.longCalls += sums.calls - sums.shortCalls;
    usage.calls = sums.calls;
    usage.shortCalls = sums.shortCalls;
  }
  summary.usage = UsageFigures(figureSums, summary.months.size());
  return summary;
}

// The calls must all be of one month, which is not checked: the minutes are divided by 1 month
// whatever the start times.
std::optional<base::Usage> UsageOfMonth(std::span<const CountedCall> calls) {
  if (calls.empty()) return std::nullopt;
  FigureSums sums;
  for (const CountedCall& call : calls) {
    sums.seconds[static_cast<std::size_t>(call.direction)] += call.seconds;
    if (call.seconds < kShortCallSeconds) {
      sums.shortSeconds += call.seconds;
      ++sums.shortCalls;
    } else {
      sums.longSeconds += call.seconds;
      ++sums.longCalls;
    }
  }
  return UsageFigures(sums, 1);
}

std::optional<CountedCalls> UsageTally::TakeCounted() {
  const std::optional<MonthSpan> used = MonthsUsed(counted_, selection_.month);
  if (!used) return std::nullopt;
  CountedCalls counted;
  counted.used = *used;
  // Both spans are taken before the move below empties counted_.
  counted.usedWithoutMonth = *MonthsUsed(counted_, std::nullopt);
  counted.calls = std::move(counted_);
  // A moved-from vector has no specified content; clearing makes it surely empty.
  counted_.clear();
  SortForPricing(counted.calls);
  return counted;
}

}  // namespace calls
