// SPDX-License-Identifier: MIT
#include "calls/usage_tally.h"

#include "calls/phone_number.h"

namespace calls {
namespace {

constexpr std::uint64_t kShortCallSeconds = 60;  // a call shorter than this is short
constexpr std::uint64_t kSecondsPerMinute = 60;
constexpr std::uint64_t kPerCent = 100;

// out_own, out_other, out_landline, in_own, in_other, in_landline.
std::size_t DirectionIndex(CallKind kind, PartyClass partyClass) {
  const std::size_t base = kind == CallKind::kOutgoing ? 0 : 3;
  return base + static_cast<std::size_t>(partyClass);
}

plans::Figure Figure(Uint128 tenThousandths) { return {TenThousandthsText(tenThousandths), {}}; }

void CountUnknownNumber(UnknownNumberKind kind, UnknownNumberCounts& counts) {
  switch (kind) {
    case UnknownNumberKind::kHidden: ++counts.hidden; break;
    case UnknownNumberKind::kShort: ++counts.shortNumbers; break;
    case UnknownNumberKind::kForeign: ++counts.foreign; break;
  }
}

}  // namespace

UsageTally::UsageTally(const Classifier& classifier, std::optional<MonthIndex> month, bool listNumbers)
    : classifier_(classifier), month_(month), listNumbers_(listNumbers) {}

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
  const Classification classification = classifier_.Classify(call);
  if (classification.partyClass == PartyClass::kSkip) {
    ++counts_.skipped[kSkipClassSkip];
    if (classification.source == ClassSource::kColumn || classification.source == ClassSource::kRules) {
      ++counts_.skippedByRules;
    }
    return;
  }
  if (month_ && call.month != *month_) {
    ++counts_.otherMonths;
    return;
  }
  ++counts_.counted;
  if (classification.source == ClassSource::kNumber) {
    ++counts_.byNumberAlone;
    if (IsMobileNumber(call.number)) ++counts_.mobileByNumberAlone;
    if (listNumbers_) ++unclassified_[call.number];
  }
  MonthSums& sums = months_[call.month];
  sums.seconds[DirectionIndex(call.kind, classification.partyClass)] += call.seconds;
  ++sums.calls;
  if (call.seconds < kShortCallSeconds) {
    sums.shortSeconds += call.seconds;
    ++sums.shortCalls;
  }
}

std::optional<UsageSummary> UsageTally::Summary() const {
  if (months_.empty()) return std::nullopt;
  UsageSummary summary;
  summary.counts = counts_;
  summary.unclassified = unclassified_;
  std::array<Uint128, calc::kCallDirections> seconds{};
  Uint128 shortSeconds = 0;
  std::uint64_t shortCalls = 0;
  auto sums = months_.begin();
  for (MonthIndex month = months_.begin()->first; month <= months_.rbegin()->first; ++month) {
    MonthUsage& usage = summary.months.emplace_back();
    usage.month = month;
    if (sums == months_.end() || sums->first != month) continue;
    for (std::size_t d = 0; d < seconds.size(); ++d) {
      seconds[d] += sums->second.seconds[d];
      usage.seconds += sums->second.seconds[d];
    }
    shortSeconds += sums->second.shortSeconds;
    shortCalls += sums->second.shortCalls;
    usage.calls = sums->second.calls;
    usage.shortCalls = sums->second.shortCalls;
    ++sums;
  }
  Uint128 total = 0;
  for (const Uint128 s : seconds) total += s;
  const Uint128 monthCount = summary.months.size();
  plans::Usage& usage = summary.usage;
  usage.minutes = Figure(RoundedTenThousandths(total, kSecondsPerMinute * monthCount));
  usage.shortShare = Figure(RoundedTenThousandths(kPerCent * shortSeconds, total));
  usage.shortSeconds = Figure(shortCalls == 0 ? 0 : RoundedTenThousandths(shortSeconds, shortCalls));
  const auto shares = ShareTenThousandths(seconds);
  for (std::size_t d = 0; d < shares.size(); ++d) usage.shares[d] = Figure(shares[d]);
  return summary;
}

}  // namespace calls
