// SPDX-License-Identifier: MIT
#ifndef PRICING_TYPED_PRICING_H
#define PRICING_TYPED_PRICING_H

// A billed plan priced for one month of 30 days from the typed usage
// figures, in exact fractions with one rounding at the end.

#include <array>
#include <memory>

#include "pricing/billed_terms.h"
#include "pricing/problem.h"

namespace pricing {

// The figures of [usage], each in ten-thousandths.
struct TypedUsage {
  TenThousandths minutes = 0;                        // 0 or more
  TenThousandths shortShare = 0;                     // per cent of talk time on short calls, 0 to 100
  TenThousandths shortSeconds = 0;                   // their length, 0 to 60
  TenThousandths longSeconds = 0;                    // the length of the others, 0 or 60 to 86 400
  std::array<TenThousandths, kDirections> shares{};  // per cent of talk time, 0 to 100 each
};

// One plan and one usage with the minutes left open, ready to be priced at
// many minutes (the cheapest plan by minutes, the chart): everything that
// does not depend on the minutes is worked out once.
class TypedPricing {
 public:
  // usage.minutes is not read.
  TypedPricing(const BilledTerms& terms, const TypedUsage& usage);
  ~TypedPricing();
  TypedPricing(TypedPricing&&) noexcept;
  TypedPricing& operator=(TypedPricing&&) noexcept;

  // The roubles of a month of `minutes` (ten-thousandths, 0 or more).
  // Problems: CheckTerms's, a usage figure out of range, a result beyond
  // TenThousandths.
  Priced<TenThousandths> At(TenThousandths minutes) const;

 private:
  struct Fractions;
  std::unique_ptr<const Fractions> fractions_;
  std::optional<Problem> problem_;
};

// The roubles of the typed usage, minutes included.
Priced<TenThousandths> PriceTypedUsage(const BilledTerms& terms, const TypedUsage& usage);

}  // namespace pricing

#endif  // PRICING_TYPED_PRICING_H
