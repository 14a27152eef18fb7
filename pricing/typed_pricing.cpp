// SPDX-License-Identifier: MIT
#include "pricing/typed_pricing.h"

#include <gmpxx.h>

#include <vector>

#include "pricing/typed_bounds.h"

namespace pricing {
namespace {

// GMP's signed limb type holds every count.
static_assert(sizeof(long) == sizeof(TenThousandths));

constexpr long kSecondsPerMinute = 60;
constexpr long kDaysOfTypedMonth = 30;
constexpr TenThousandths kWholeShare = 100 * kOne;  // 100 per cent
constexpr TenThousandths kMaxShortSeconds = 60 * kOne;
constexpr TenThousandths kMinLongSeconds = 60 * kOne;
constexpr TenThousandths kMaxLongSeconds = 86'400 * kOne;

mpq_class Fraction(TenThousandths count) { return mpq_class(mpz_class(static_cast<long>(count)), kOne); }

// b(length) for a length in ten-thousandths of a second, above 0: the
// blocks after the first are ⌈(length − first) ÷ next⌉.
long BilledLength(const Billing& billing, TenThousandths length) {
  if (length < billing.freeUnder * kOne) return 0;
  if (length <= billing.first * kOne) return billing.first;
  const TenThousandths block = billing.next * kOne;
  return billing.first + (length - billing.first * kOne + block - 1) / block * billing.next;
}

// Billed seconds per second talked in calls of `length`; a length of 0
// leaves the talk time as it is.
mpq_class BilledPerSecond(const Billing& billing, TenThousandths length) {
  if (length == 0) return 1;
  mpq_class ratio(mpz_class(BilledLength(billing, length) * kOne), mpz_class(static_cast<long>(length)));
  ratio.canonicalize();
  return ratio;
}

// x when it lies below 2^64.
std::optional<std::uint64_t> Narrow(const mpz_class& x) {
  if (sgn(x) < 0 || !x.fits_ulong_p()) return std::nullopt;
  return x.get_ui();
}

// Bounds of the billed seconds per ten-thousandth of a minute in 64.64
// fixed point, for the fast way to the result; nothing beyond its reach.
std::optional<TypedBounds> BoundsOf(const std::array<mpq_class, kDirections>& billedPerMinute, const BilledTerms& terms,
                                    const mpq_class& fee) {
  static_assert(sizeof(unsigned long) == sizeof(std::uint64_t));
  std::array<std::uint64_t, kDirections> low{};
  std::array<std::uint64_t, kDirections> high{};
  for (std::size_t d = 0; d < kDirections; ++d) {
    const mpq_class scaled = billedPerMinute[d] * (mpz_class(1) << 64) / kOne;
    mpz_class down;
    mpz_class up;
    mpz_fdiv_q(down.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    mpz_cdiv_q(up.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    const std::optional<std::uint64_t> lowBound = Narrow(down);
    const std::optional<std::uint64_t> highBound = Narrow(up);
    if (!lowBound || !highBound) return std::nullopt;
    low[d] = *lowBound;
    high[d] = *highBound;
  }
  if (!fee.get_num().fits_slong_p()) return std::nullopt;
  std::vector<TypedBounds::Draw> packages;
  for (const Package& package : terms.packages) {
    packages.push_back({static_cast<Uint128>(package.minutes * kSecondsPerMinute) << 64, package.covers});
  }
  return TypedBounds(low, high, terms.prices, fee.get_num().get_si(), std::move(packages));
}

std::optional<Problem> CheckUsage(const TypedUsage& usage) {
  const auto outOfRange = [](Quantity quantity, std::int64_t index = 0) {
    return Problem{ProblemKind::kOutOfRange, quantity, index};
  };
  if (usage.shortShare < 0 || usage.shortShare > kWholeShare) return outOfRange(Quantity::kShortShare);
  if (usage.shortSeconds < 0 || usage.shortSeconds > kMaxShortSeconds) return outOfRange(Quantity::kShortSeconds);
  if (usage.longSeconds != 0 && (usage.longSeconds < kMinLongSeconds || usage.longSeconds > kMaxLongSeconds)) {
    return outOfRange(Quantity::kLongSeconds);
  }
  for (std::size_t d = 0; d < kDirections; ++d) {
    if (usage.shares[d] < 0 || usage.shares[d] > kWholeShare) {
      return outOfRange(Quantity::kShare, static_cast<std::int64_t>(d));
    }
  }
  return std::nullopt;
}

}  // namespace

struct TypedPricing::Fractions {
  std::array<mpq_class, kDirections> billedPerMinute;  // B_d of one minute of talk
  std::array<mpz_class, kDirections> prices;
  mpq_class fee;  // of the whole month, in ten-thousandths
  struct Draw {
    mpq_class seconds;
    std::vector<std::size_t> covered;
  };
  std::vector<Draw> packages;
  std::optional<TypedBounds> bounds;
};

TypedPricing::TypedPricing(const BilledTerms& terms, const TypedUsage& usage) {
  problem_ = CheckTerms(terms);
  if (!problem_) problem_ = CheckUsage(usage);
  if (problem_) return;

  auto fractions = std::make_unique<Fractions>();
  // Of a second of talk, short_share ÷ 100 is billed as calls of the short
  // length, the rest as calls of the long length.
  const mpq_class shortPart(mpz_class(static_cast<long>(usage.shortShare)), mpz_class(static_cast<long>(kWholeShare)));
  const mpq_class perSecond = shortPart * BilledPerSecond(terms.billing, usage.shortSeconds) +
                              (1 - shortPart) * BilledPerSecond(terms.billing, usage.longSeconds);
  for (std::size_t d = 0; d < kDirections; ++d) {
    // T_d of one minute: 60 × share_d ÷ 100 seconds.
    const mpq_class talk = kSecondsPerMinute * Fraction(usage.shares[d]) / 100;
    fractions->billedPerMinute[d] = talk * perSecond;
    fractions->prices[d] = static_cast<long>(terms.prices[d]);
  }
  fractions->fee = static_cast<long>(terms.fee);
  if (terms.feePeriod == FeePeriod::kDay) fractions->fee *= kDaysOfTypedMonth;
  for (const Package& package : terms.packages) {
    Fractions::Draw draw{mpq_class(package.minutes * kSecondsPerMinute), {}};
    for (std::size_t d = 0; d < kDirections; ++d) {
      if (package.covers[d]) draw.covered.push_back(d);
    }
    fractions->packages.push_back(std::move(draw));
  }
  fractions->bounds = BoundsOf(fractions->billedPerMinute, terms, fractions->fee);
  fractions_ = std::move(fractions);
}

TypedPricing::~TypedPricing() = default;
TypedPricing::TypedPricing(TypedPricing&&) noexcept = default;
TypedPricing& TypedPricing::operator=(TypedPricing&&) noexcept = default;

Priced<TenThousandths> TypedPricing::At(TenThousandths minutes) const {
  using Result = Priced<TenThousandths>;
  if (problem_) return Result::Failed(*problem_);
  if (minutes < 0) return Result::Failed({ProblemKind::kOutOfRange, Quantity::kUsageMinutes, 0});

  const Fractions& f = *fractions_;
  if (f.bounds) {
    if (const std::optional<TenThousandths> decided = f.bounds->Decided(minutes)) return Result::Of(*decided);
  }
  const mpq_class talked = Fraction(minutes);
  std::array<mpq_class, kDirections> billed;
  for (std::size_t d = 0; d < kDirections; ++d) billed[d] = f.billedPerMinute[d] * talked;
  for (const Fractions::Draw& package : f.packages) {
    mpq_class sum;
    for (const std::size_t d : package.covered) sum += billed[d];
    if (sum <= package.seconds) {
      for (const std::size_t d : package.covered) billed[d] = 0;
    } else {
      // Each gives up package × B_d ÷ ΣB, which leaves B_d × (ΣB − package) ÷ ΣB.
      const mpq_class kept = (sum - package.seconds) / sum;
      for (const std::size_t d : package.covered) billed[d] *= kept;
    }
  }
  mpq_class total = f.fee;
  for (std::size_t d = 0; d < kDirections; ++d) total += f.prices[d] * billed[d] / kSecondsPerMinute;

  // Ties to even on the exact total.
  mpz_class quotient;
  mpz_class remainder;
  mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), total.get_num_mpz_t(), total.get_den_mpz_t());
  const int half = cmp(2 * remainder, total.get_den());
  if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t()))) ++quotient;
  if (!quotient.fits_slong_p()) return Result::Failed({ProblemKind::kTooLarge, Quantity::kRoubles, 0});
  return Result::Of(quotient.get_si());
}

Priced<TenThousandths> PriceTypedUsage(const BilledTerms& terms, const TypedUsage& usage) {
  return TypedPricing(terms, usage).At(usage.minutes);
}

}  // namespace pricing
