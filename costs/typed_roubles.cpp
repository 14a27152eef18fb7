// SPDX-License-Identifier: MIT
#include "costs/typed_roubles.h"

#include <gmp.h>

#include <array>
#include <cstddef>

namespace costs {
namespace {

using pricing::kDirections;
using pricing::kOne;
using pricing::TenThousandths;

// GMP's signed limb type holds every count.
static_assert(sizeof(long) == sizeof(TenThousandths));

constexpr long kSecondsPerMinute = 60;
constexpr long kDaysOfTypedMonth = 30;
constexpr long kWholeShare = 100 * kOne;  // 100 per cent as a count

// The ranges the engine checks the usage against, in the same order.
bool UsageInRange(const pricing::TypedUsage& usage) {
  const auto within = [](TenThousandths value, TenThousandths low, TenThousandths high) {
    return value >= low && value <= high;
  };
  if (!within(usage.shortShare, 0, kWholeShare) || !within(usage.shortSeconds, 0, 60 * kOne)) return false;
  if (usage.longSeconds != 0 && !within(usage.longSeconds, 60 * kOne, 86'400 * kOne)) return false;
  for (const TenThousandths share : usage.shares) {
    if (!within(share, 0, kWholeShare)) return false;
  }
  return usage.minutes >= 0;
}

// b(length) for a length in ten-thousandths of a second, above 0.
long BilledLength(const pricing::Billing& billing, TenThousandths length) {
  if (length < billing.freeUnder * kOne) return 0;
  if (length <= billing.first * kOne) return billing.first;
  const TenThousandths block = billing.next * kOne;
  return billing.first + (length - billing.first * kOne + block - 1) / block * billing.next;
}

// Whole numbers kept from one plan to the next on each thread, so that
// pricing allocates nothing once they have grown.
class Scratch {
 public:
  Scratch() {
    for (mpz_t* z : all()) mpz_init(*z);
  }
  ~Scratch() {
    for (mpz_t* z : all()) mpz_clear(*z);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  mpz_t perSecond, denominator, sum, cap, term, total;
  std::array<mpz_t, kDirections> billed;

 private:
  std::array<mpz_t*, 6 + kDirections> all() {
    return {&perSecond, &denominator, &sum,       &cap,       &term,      &total,
            &billed[0], &billed[1],   &billed[2], &billed[3], &billed[4], &billed[5]};
  }
};

}  // namespace

pricing::Priced<TenThousandths> TypedRoubles(const pricing::BilledTerms& terms, const pricing::TypedUsage& usage) {
  using Result = pricing::Priced<TenThousandths>;
  if (pricing::CheckTerms(terms) || !UsageInRange(usage)) return pricing::PriceTypedUsage(terms, usage);
  thread_local Scratch s;

  // Billed seconds per second talked: short_share of it as calls of the
  // short length (bs ÷ ls, or 1 for a length of 0), the rest of the long
  // length (bl ÷ ll): (S × bs × ll + (10^6 − S) × bl × ls) ÷ (10^6 × ls × ll).
  const auto ratio = [&terms](TenThousandths length, long& billed, long& talked) {
    billed = length == 0 ? 1 : BilledLength(terms.billing, length) * kOne;
    talked = length == 0 ? 1 : length;
  };
  long bs = 0, ls = 0, bl = 0, ll = 0;
  ratio(usage.shortSeconds, bs, ls);
  ratio(usage.longSeconds, bl, ll);
  mpz_set_si(s.perSecond, usage.shortShare);
  mpz_mul_si(s.perSecond, s.perSecond, bs);
  mpz_mul_si(s.perSecond, s.perSecond, ll);
  mpz_set_si(s.term, kWholeShare - usage.shortShare);
  mpz_mul_si(s.term, s.term, bl);
  mpz_mul_si(s.term, s.term, ls);
  mpz_add(s.perSecond, s.perSecond, s.term);

  // B_d = 60 × share_d ÷ 10^6 × minutes ÷ 10^4 × perSecond: each over the
  // one denominator 10^10 × 10^6 × ls × ll.
  mpz_set_si(s.denominator, ls);
  mpz_mul_si(s.denominator, s.denominator, ll);
  mpz_mul_si(s.denominator, s.denominator, 10'000'000'000L);
  mpz_mul_si(s.denominator, s.denominator, kWholeShare);
  for (std::size_t d = 0; d < kDirections; ++d) {
    mpz_mul_si(s.billed[d], s.perSecond, usage.shares[d]);
    mpz_mul_si(s.billed[d], s.billed[d], usage.minutes);
    mpz_mul_si(s.billed[d], s.billed[d], kSecondsPerMinute);
  }

  for (const pricing::Package& package : terms.packages) {
    mpz_set_ui(s.sum, 0);
    for (std::size_t d = 0; d < kDirections; ++d) {
      if (package.covers[d]) mpz_add(s.sum, s.sum, s.billed[d]);
    }
    mpz_mul_si(s.cap, s.denominator, package.minutes * kSecondsPerMinute);
    if (mpz_cmp(s.sum, s.cap) <= 0) {
      for (std::size_t d = 0; d < kDirections; ++d) {
        if (package.covers[d]) mpz_set_ui(s.billed[d], 0);
      }
      continue;
    }
    // Each covered B_d keeps B_d × (ΣB − package) ÷ ΣB; over the
    // denominator × ΣB, the others are B_d × ΣB.
    mpz_sub(s.cap, s.sum, s.cap);
    for (std::size_t d = 0; d < kDirections; ++d) {
      mpz_mul(s.billed[d], s.billed[d], package.covers[d] ? s.cap : s.sum);
    }
    mpz_mul(s.denominator, s.denominator, s.sum);
  }

  // roubles = fee + Σ price_d × B_d ÷ 60, over 60 × the denominator.
  mpz_mul_si(s.total, s.denominator, terms.fee);
  if (terms.feePeriod == pricing::FeePeriod::kDay) mpz_mul_si(s.total, s.total, kDaysOfTypedMonth);
  mpz_mul_si(s.total, s.total, kSecondsPerMinute);
  for (std::size_t d = 0; d < kDirections; ++d) {
    mpz_mul_si(s.term, s.billed[d], terms.prices[d]);
    mpz_add(s.total, s.total, s.term);
  }
  mpz_mul_si(s.denominator, s.denominator, kSecondsPerMinute);

  // Ties to even on the exact total.
  mpz_fdiv_qr(s.sum, s.cap, s.total, s.denominator);
  mpz_mul_2exp(s.cap, s.cap, 1);
  const int half = mpz_cmp(s.cap, s.denominator);
  if (half > 0 || (half == 0 && mpz_odd_p(s.sum))) mpz_add_ui(s.sum, s.sum, 1);
  if (!mpz_fits_slong_p(s.sum))
    return Result::Failed({pricing::ProblemKind::kTooLarge, pricing::Quantity::kRoubles, 0});
  return Result::Of(mpz_get_si(s.sum));
}

}  // namespace costs
