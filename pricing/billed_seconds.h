// SPDX-License-Identifier: MIT
#ifndef PRICING_BILLED_SECONDS_H
#define PRICING_BILLED_SECONDS_H

#include <cstdint>

#include "pricing/billed_terms.h"

namespace pricing {

// The longest call priced: far beyond any call log, and small enough that
// its billed seconds times any price fit 128 bits.
inline constexpr std::uint64_t kMaxCallSeconds = std::uint64_t{1} << 40;

// b(d): the seconds a call of `seconds` (at most kMaxCallSeconds) is billed;
// 0 for a call of 0 seconds or one shorter than freeUnder, `first` for one
// of up to `first` seconds, then `first` plus whole blocks of `next`.
std::uint64_t BilledSeconds(const Billing& billing, std::uint64_t seconds);

}  // namespace pricing

#endif  // PRICING_BILLED_SECONDS_H
