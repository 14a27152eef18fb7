// SPDX-License-Identifier: MIT
#include "pricing/exact_rounding.h"

#include <limits>

namespace pricing {

std::optional<TenThousandths> RoundedQuotient(Uint128 numerator, Uint128 denominator) {
  Uint128 quotient = numerator / denominator;
  const Uint128 remainder = numerator % denominator;
  // remainder < denominator, so comparing it with what is left avoids doubling it.
  const Uint128 rest = denominator - remainder;
  if (remainder > rest || (remainder == rest && quotient % 2 == 1)) ++quotient;
  if (quotient > static_cast<Uint128>(std::numeric_limits<TenThousandths>::max())) return std::nullopt;
  return static_cast<TenThousandths>(quotient);
}

}  // namespace pricing
