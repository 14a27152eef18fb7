// SPDX-License-Identifier: MIT
#include "pricing/amount.h"

#include "pricing/exact_rounding.h"

namespace pricing {

// Rejects a rate or roubles outside its range before dividing, so the divisor is never zero and
// the unsigned casts never see a negative.
Priced<TenThousandths> AmountOfRoubles(TenThousandths roubles, TenThousandths rate) {
  using Result = Priced<TenThousandths>;
  if (rate <= 0) return Result::Failed({ProblemKind::kOutOfRange, Quantity::kRate, 0});
  if (roubles < 0) return Result::Failed({ProblemKind::kOutOfRange, Quantity::kRoubles, 0});
  // Scaling by kOne keeps the quotient in ten-thousandths: 100000 ÷ 25000 gives 40000.
  const std::optional<TenThousandths> amount =
      RoundedQuotient(static_cast<Uint128>(roubles) * kOne, static_cast<Uint128>(rate));
  if (!amount) return Result::Failed({ProblemKind::kTooLarge, Quantity::kAmount, 0});
  return Result::Of(*amount);
}

}  // namespace pricing
