// SPDX-License-Identifier: MIT
#ifndef TESTS_PRICING_BILLED_REFERENCE_H
#define TESTS_PRICING_BILLED_REFERENCE_H

// The rules of billed plans written out the plainest way, on GMP's
// fractions, to check the pricing against: it takes the pricing's input
// types but computes every step itself.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "pricing/billed_terms.h"
#include "pricing/call_log_pricing.h"
#include "pricing/typed_pricing.h"

namespace reference {

// The nearest whole number, ties to the even one.
inline mpz_class NearestEven(const mpq_class& x) {
  mpz_class below;
  // Division rounds down for negative numbers too, which keeps the fraction from 0 up to but not
  // including 1: -2.5 gives -3 and 0.5, and the odd -3 then moves up to -2.
  mpz_fdiv_q(below.get_mpz_t(), x.get_num_mpz_t(), x.get_den_mpz_t());
  const mpq_class fraction = x - mpq_class(below);
  if (fraction > mpq_class(1, 2)) return below + 1;
  if (fraction < mpq_class(1, 2)) return below;
  return mpz_even_p(below.get_mpz_t()) ? below : below + 1;
}

inline std::optional<std::int64_t> Count(const mpz_class& x) {
  // Without this check get_si would return just the low bits of a number too large for it.
  if (!x.fits_slong_p()) return std::nullopt;
  return x.get_si();
}

// 12'000 stands for 1.2.
inline mpq_class Decimal(std::int64_t tenThousandths) { return mpq_class(mpz_class(tenThousandths), 10000); }

// b(length) by counting up in steps: `first`, then `next` at a time until
// the length is reached.
inline mpq_class Billed(const pricing::Billing& billing, const mpq_class& length) {
  // A call of 0 s is free even when freeUnder is 0, and a call of exactly freeUnder is billed. The
  // loop below needs next to be above 0, or it would not end for a length beyond first.
  if (length == 0 || length < billing.freeUnder) return 0;
  mpq_class billed = billing.first;
  while (billed < length) billed += billing.next;
  return billed;
}

// Months count from January of year 0: 2024 × 12 + 1 is February 2024, and 29 days.
inline int Days(pricing::MonthIndex month) {
  const int year = month / 12;
  const int number = month % 12 + 1;
  if (number == 2) return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0) ? 29 : 28;
  if (number == 4 || number == 6 || number == 9 || number == 11) return 30;
  return 31;
}

// The order of the calls matters, as each one draws on what the earlier ones left in the packages.
struct Month {
  pricing::MonthIndex month = 0;
  std::vector<pricing::PricedCall> calls;
};

// The roubles are the average month and, like the months, are in ten-thousandths.
struct LogCost {
  std::vector<std::int64_t> months;  // ten-thousandths
  std::int64_t roubles = 0;
};

// Nothing when a figure lies beyond 64-bit counts. Months are consecutive,
// from year 0 on.
inline std::optional<LogCost> PriceLog(const pricing::BilledTerms& terms, const std::vector<Month>& months) {
  const std::size_t packages = terms.packages.size();
  std::vector<mpz_class> carried(packages, 0);
  LogCost result;
  mpq_class sum = 0;
  for (const Month& month : months) {
    std::vector<mpz_class> own(packages);
    for (std::size_t j = 0; j < packages; ++j) own[j] = terms.packages[j].minutes * 60;
    mpq_class cost = Decimal(terms.fee);
    if (terms.feePeriod == pricing::FeePeriod::kDay) cost *= Days(month.month);
    for (const pricing::PricedCall& call : month.calls) {
      // Billed adds up whole seconds here, so the numerator is the entire value.
      mpz_class left = Billed(terms.billing, mpq_class(mpz_class(call.seconds))).get_num();
      // Carried seconds of all packages go before any of this month's own, and within each pool
      // the packages are drawn in their order in the terms.
      for (std::vector<mpz_class>* pool : {&carried, &own}) {
        for (std::size_t j = 0; j < packages; ++j) {
          if (!terms.packages[j].covers[call.direction]) continue;
          const mpz_class taken = (*pool)[j] < left ? (*pool)[j] : left;
          (*pool)[j] -= taken;
          left -= taken;
        }
      }
      cost += Decimal(terms.prices[call.direction]) * mpq_class(left) / 60;
    }
    // This is the month's only rounding; until here the cost is an exact fraction.
    const std::optional<std::int64_t> rounded = Count(NearestEven(cost * 10000));
    if (!rounded) return std::nullopt;
    result.months.push_back(*rounded);
    // The average is taken over the rounded months: costs of 1 and 0 give 0.5, which rounds to 0.
    sum += Decimal(*rounded);
    // Only the month's own leftovers move on. What remains of the carried seconds is overwritten,
    // so a package's seconds last one month beyond their own.
    for (std::size_t j = 0; j < packages; ++j) carried[j] = terms.packages[j].carryOver ? own[j] : 0;
  }
  // The division needs at least one month.
  const std::optional<std::int64_t> roubles =
      Count(NearestEven(sum / static_cast<unsigned long>(months.size()) * 10000));
  if (!roubles) return std::nullopt;
  result.roubles = *roubles;
  return result;
}

// The roubles of one month of 30 days for the typed usage.
inline std::optional<std::int64_t> PriceUsage(const pricing::BilledTerms& terms, const pricing::TypedUsage& usage) {
  const mpq_class minutes = Decimal(usage.minutes);
  const mpq_class shortShare = Decimal(usage.shortShare);
  const mpq_class shortSeconds = Decimal(usage.shortSeconds);
  const mpq_class longSeconds = Decimal(usage.longSeconds);
  std::vector<mpq_class> billed(pricing::kDirections);
  for (std::size_t d = 0; d < pricing::kDirections; ++d) {
    // Seconds of talk in one direction: 100 minutes at a share of 40 give 60 × 100 × 40 ÷ 100 =
    // 2400.
    const mpq_class talk = 60 * minutes * Decimal(usage.shares[d]) / 100;
    const mpq_class shortPart = talk * shortShare / 100;
    const mpq_class longPart = talk - shortPart;
    billed[d] = 0;
    // The part divided by the call length is the number of calls, which may be a fraction: 600 s
    // in calls of 30 s are 20 calls, or 1200 s when billed by the minute. A length of 0 means none
    // is given, so the talk is billed as it is and nothing is divided by 0.
    billed[d] += shortSeconds > 0 ? shortPart / shortSeconds * Billed(terms.billing, shortSeconds) : shortPart;
    billed[d] += longSeconds > 0 ? longPart / longSeconds * Billed(terms.billing, longSeconds) : longPart;
  }
  for (const pricing::Package& package : terms.packages) {
    const mpq_class seconds = package.minutes * 60;
    mpq_class sum = 0;
    for (std::size_t d = 0; d < pricing::kDirections; ++d) {
      if (package.covers[d]) sum += billed[d];
    }
    for (std::size_t d = 0; d < pricing::kDirections; ++d) {
      if (!package.covers[d]) continue;
      // This also takes the case of a sum of 0, which the division below could not.
      if (sum <= seconds) {
        billed[d] = 0;
      } else {
        // The package is shared out in proportion to the billed seconds: 900 s over 1200 and 600
        // leave 600 and 300. The sum was taken before this loop, so every direction is measured
        // against the same total.
        billed[d] -= seconds * billed[d] / sum;
      }
    }
  }
  mpq_class roubles = Decimal(terms.fee);
  if (terms.feePeriod == pricing::FeePeriod::kDay) roubles *= 30;
  for (std::size_t d = 0; d < pricing::kDirections; ++d) roubles += Decimal(terms.prices[d]) * billed[d] / 60;
  return Count(NearestEven(roubles * 10000));
}

}  // namespace reference

#endif  // TESTS_PRICING_BILLED_REFERENCE_H
