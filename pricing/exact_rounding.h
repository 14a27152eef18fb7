// SPDX-License-Identifier: MIT
#ifndef PRICING_EXACT_ROUNDING_H
#define PRICING_EXACT_ROUNDING_H

#include <optional>

#include "pricing/billed_terms.h"

namespace pricing {

__extension__ typedef unsigned __int128 Uint128;

// numerator ÷ denominator (not 0) rounded to a whole count, ties to even;
// nothing when that count lies beyond TenThousandths.
std::optional<TenThousandths> RoundedQuotient(Uint128 numerator, Uint128 denominator);

}  // namespace pricing

#endif  // PRICING_EXACT_ROUNDING_H
