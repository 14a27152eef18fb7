// SPDX-License-Identifier: MIT
#include "calls/usage_tally.h"

#include <algorithm>
#include <utility>

#include "calls/phone_number.h"

namespace calls {
namespace {

constexpr std::uint64_t kShortCallSeconds = 60;  // a call shorter than this is short
constexpr std::uint64_t kSecondsPerMinute = 60;
constexpr std::uint64_t kPerCent = 100;
constexpr MonthIndex kFewestMonthsToLeaveEndsOut = 3;

// out_own, out_other, out_landline, in_own, in_other, in_landline.
std::size_t DirectionIndex(CallKind kind, PartyClass partyClass) {
  const std::size_t base = kind == CallKind::kOutgoing ? 0 : 3;
  return base + static_cast<std::size_t>(partyClass);
}

plans::Figure Figure(Uint128 tenThousandths) { return {TenThousandthsText(tenThousandths), {}}; }

plans::Figure Average(Uint128 seconds, std::uint64_t calls) {
  return Figure(calls == 0 ? 0 : RoundedTenThousandths(seconds, calls));
}

void CountUnknownNumber(UnknownNumberKind kind, UnknownNumberCounts& counts) {
  switch (kind) {
    case UnknownNumberKind::kHidden: ++counts.hidden; break;
    case UnknownNumberKind::kShort: ++counts.shortNumbers; break;
    case UnknownNumberKind::kForeign: ++counts.foreign; break;
  }
}

}  // namespace

UsageTally::UsageTally(const Classifier& classifier, CallSelection selection)
    : classifier_(classifier), selection_(std::move(selection)) {}

void UsageTally::Add(const Call& call) {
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
  if (found == sims_.end()) found = sims_.emplace(call.sim, SimUse{call.sim, 0, call.month, call.month}).first;
  SimUse& sim = found->second;
  ++sim.calls;
  sim.first = std::min(sim.first, call.month);
  sim.last = std::max(sim.last, call.month);

  MonthSums& sums = months_[call.month];
  if (classification.source == ClassSource::kNumber) {
    ++sums.byNumberAlone;
    if (IsMobileNumber(call.number)) ++sums.mobileByNumberAlone;
    if (selection_.listNumbers) ++sums.unclassified[call.number];
  }
  sums.seconds[DirectionIndex(call.kind, classification.partyClass)] += call.seconds;
  ++sums.calls;
  if (call.seconds < kShortCallSeconds) {
    sums.shortSeconds += call.seconds;
    ++sums.shortCalls;
  } else {
    sums.longSeconds += call.seconds;
  }
}

std::vector<SimUse> UsageTally::UnchosenSims() const {
  if (!selection_.sims.empty()) return {};
  std::vector<SimUse> written;
  for (const auto& [sim, use] : sims_) {
    if (!sim.empty()) written.push_back(use);
  }
  if (written.size() < 2) return {};
  return written;
}

std::optional<UsageTally::MonthSpan> UsageTally::MonthsUsed() const {
  if (selection_.month) {
    if (!months_.contains(*selection_.month)) return std::nullopt;
    return MonthSpan{*selection_.month, *selection_.month, MonthChoice::kGiven};
  }
  if (months_.empty()) return std::nullopt;
  const MonthIndex first = months_.begin()->first;
  const MonthIndex last = months_.rbegin()->first;
  // A phone keeps only its latest calls, so the first month is seldom whole,
  // and the last one is usually not over.
  if (last - first + 1 >= kFewestMonthsToLeaveEndsOut && months_.size() > 2) {
    return MonthSpan{first + 1, last - 1, MonthChoice::kEndsLeftOut};
  }
  return MonthSpan{first, last, MonthChoice::kWhole};
}

std::optional<UsageSummary> UsageTally::Summary() const {
  const std::optional<MonthSpan> span = MonthsUsed();
  if (!span) return std::nullopt;
  UsageSummary summary;
  summary.counts = counts_;
  summary.monthChoice = span->choice;
  std::array<Uint128, calc::kCallDirections> seconds{};
  Uint128 shortSeconds = 0;
  Uint128 longSeconds = 0;
  std::uint64_t shortCalls = 0;
  std::uint64_t longCalls = 0;
  for (const auto& [month, sums] : months_) {
    if (month < span->first || month > span->last) {
      summary.counts.skipped[kSkipOutsideMonths] += sums.calls;
      continue;
    }
    summary.counts.counted += sums.calls;
    summary.counts.byNumberAlone += sums.byNumberAlone;
    summary.counts.mobileByNumberAlone += sums.mobileByNumberAlone;
    for (const auto& [number, calls] : sums.unclassified) summary.unclassified[number] += calls;
  }
  for (MonthIndex month = span->first; month <= span->last; ++month) {
    MonthUsage& usage = summary.months.emplace_back();
    usage.month = month;
    const auto found = months_.find(month);
    if (found == months_.end()) continue;
    const MonthSums& sums = found->second;
    for (std::size_t d = 0; d < seconds.size(); ++d) {
      seconds[d] += sums.seconds[d];
      usage.seconds += sums.seconds[d];
    }
    shortSeconds += sums.shortSeconds;
    longSeconds += sums.longSeconds;
    shortCalls += sums.shortCalls;
    longCalls += sums.calls - sums.shortCalls;
    usage.calls = sums.calls;
    usage.shortCalls = sums.shortCalls;
  }
  Uint128 total = 0;
  for (const Uint128 s : seconds) total += s;
  const Uint128 monthCount = summary.months.size();
  plans::Usage& usage = summary.usage;
  usage.minutes = Figure(RoundedTenThousandths(total, kSecondsPerMinute * monthCount));
  usage.shortShare = Figure(RoundedTenThousandths(kPerCent * shortSeconds, total));
  usage.shortSeconds = Average(shortSeconds, shortCalls);
  usage.longSeconds = Average(longSeconds, longCalls);
  const auto shares = ShareTenThousandths(seconds);
  for (std::size_t d = 0; d < shares.size(); ++d) usage.shares[d] = Figure(shares[d]);
  return summary;
}

}  // namespace calls
