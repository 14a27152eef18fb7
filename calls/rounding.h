// SPDX-License-Identifier: MIT
#ifndef CALLS_ROUNDING_H
#define CALLS_ROUNDING_H

// The usage figures as exact quotients of whole numbers, rounded to four
// decimals: ties to even, and the shares made to add up to exactly 100.

#include <array>
#include <cstdint>
#include <string>

#include "calc/plan_cost.h"

namespace calls {

__extension__ typedef unsigned __int128 Uint128;

// numerator / denominator in ten-thousandths, rounded half to even; the
// denominator is not 0.
Uint128 RoundedTenThousandths(Uint128 numerator, Uint128 denominator);

// The shares of each direction's seconds in ten-thousandths of a per cent,
// adding up to exactly 1 000 000: each cut toward zero, then the ones still
// missing given one each to the largest cut-off remainders, the earlier
// direction first on a tie. The seconds do not add up to 0.
std::array<std::uint64_t, calc::kCallDirections> ShareTenThousandths(
    const std::array<Uint128, calc::kCallDirections>& seconds);

// "123.4567", "12.5", "40", "0": a point, no trailing zeros.
std::string TenThousandthsText(Uint128 value);

}  // namespace calls

#endif  // CALLS_ROUNDING_H
