// SPDX-License-Identifier: MIT
#include "pricing/call_log_pricing.h"

#include <algorithm>
#include <array>

#include "pricing/billed_seconds.h"
#include "pricing/exact_rounding.h"

namespace pricing {
namespace {

constexpr std::uint64_t kSecondsPerMinute = 60;

Problem TooLarge(Quantity quantity, MonthIndex month) { return {ProblemKind::kTooLarge, quantity, month}; }

// The packages' seconds through the months: what each holds of this month
// and what it carried from the last.
class Pools {
 public:
  explicit Pools(const BilledTerms& terms) : terms_(terms), own_(terms.packages.size()), carried_(own_.size(), 0) {
    for (std::size_t j = 0; j < terms.packages.size(); ++j) {
      for (std::size_t d = 0; d < kDirections; ++d) {
        if (terms.packages[j].covers[d]) covering_[d].push_back(j);
      }
    }
  }

  void StartMonth() {
    for (std::size_t j = 0; j < own_.size(); ++j) {
      own_[j] = static_cast<std::uint64_t>(terms_.packages[j].minutes) * kSecondsPerMinute;
    }
  }

  // The billed seconds the packages covering `direction` leave to pay.
  std::uint64_t Draw(std::size_t direction, std::uint64_t billed) {
    for (std::vector<std::uint64_t>* pools : {&carried_, &own_}) {
      for (const std::size_t j : covering_[direction]) {
        if (billed == 0) return 0;
        const std::uint64_t taken = std::min((*pools)[j], billed);
        (*pools)[j] -= taken;
        billed -= taken;
      }
    }
    return billed;
  }

  // The month's leftovers of carrying packages become the next month's
  // pools; everything carried before lapses.
  void EndMonth() {
    for (std::size_t j = 0; j < own_.size(); ++j) carried_[j] = terms_.packages[j].carryOver ? own_[j] : 0;
  }

 private:
  const BilledTerms& terms_;
  std::array<std::vector<std::size_t>, kDirections> covering_;
  std::vector<std::uint64_t> own_;
  std::vector<std::uint64_t> carried_;
};

std::optional<TenThousandths> MonthFee(const BilledTerms& terms, MonthIndex month) {
  if (terms.feePeriod == FeePeriod::kMonth) return terms.fee;
  TenThousandths fee = 0;
  if (__builtin_mul_overflow(terms.fee, DaysInMonth(month), &fee)) return std::nullopt;
  return fee;
}

Priced<TenThousandths> MonthCost(const BilledTerms& terms, const MonthCalls& month, Pools& pools) {
  using Result = Priced<TenThousandths>;
  pools.StartMonth();
  // Charges are price × seconds ÷ 60 each; their sum is the prices times
  // each direction's paid seconds, divided once.
  std::array<std::uint64_t, kDirections> paid{};
  for (const PricedCall& call : month.calls) {
    if (call.direction >= kDirections)
      return Result::Failed({ProblemKind::kBadInput, Quantity::kCallDirection, month.month});
    if (call.seconds > kMaxCallSeconds) return Result::Failed(TooLarge(Quantity::kCallSeconds, month.month));
    const std::uint64_t billed = BilledSeconds(terms.billing, call.seconds);
    const std::uint64_t unpaid = pools.Draw(call.direction, billed);
    if (__builtin_add_overflow(paid[call.direction], unpaid, &paid[call.direction])) {
      return Result::Failed(TooLarge(Quantity::kCallSeconds, month.month));
    }
  }
  pools.EndMonth();

  const std::optional<TenThousandths> fee = MonthFee(terms, month.month);
  if (!fee) return Result::Failed(TooLarge(Quantity::kMonthCost, month.month));
  // Sixtieths of a ten-thousandth, the fee among them: ties are to the even
  // total, so the fee is rounded with the charges.
  Uint128 total = static_cast<Uint128>(*fee) * kSecondsPerMinute;
  for (std::size_t d = 0; d < kDirections; ++d) {
    // A price below 2^63 times seconds below 2^64 stays below 2^127.
    const Uint128 charge = static_cast<Uint128>(terms.prices[d]) * paid[d];
    if (__builtin_add_overflow(total, charge, &total))
      return Result::Failed(TooLarge(Quantity::kMonthCost, month.month));
  }
  const std::optional<TenThousandths> cost = RoundedQuotient(total, kSecondsPerMinute);
  if (!cost) return Result::Failed(TooLarge(Quantity::kMonthCost, month.month));
  return Result::Of(*cost);
}

}  // namespace

Priced<CallLogCost> PriceCallLog(const BilledTerms& terms, std::span<const MonthCalls> months) {
  using Result = Priced<CallLogCost>;
  if (const std::optional<Problem> problem = CheckTerms(terms)) return Result::Failed(*problem);
  if (months.empty()) return Result::Failed({ProblemKind::kBadInput, Quantity::kMonths, 0});
  for (std::size_t i = 1; i < months.size(); ++i) {
    if (months[i].month != months[i - 1].month + 1) {
      return Result::Failed({ProblemKind::kBadInput, Quantity::kMonths, months[i].month});
    }
  }

  CallLogCost cost;
  cost.monthCosts.reserve(months.size());
  Pools pools(terms);
  Uint128 total = 0;  // below months × 2^63
  for (const MonthCalls& month : months) {
    const Priced<TenThousandths> monthCost = MonthCost(terms, month, pools);
    if (!monthCost.ok()) return Result::Failed(monthCost.problem);
    cost.monthCosts.push_back(*monthCost.value);
    total += static_cast<Uint128>(*monthCost.value);
  }
  // The average of counts below 2^63 is one too.
  cost.roubles = *RoundedQuotient(total, months.size());
  return Result::Of(std::move(cost));
}

}  // namespace pricing
