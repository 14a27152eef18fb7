// SPDX-License-Identifier: MIT
#ifndef PRICING_TYPED_BOUNDS_H
#define PRICING_TYPED_BOUNDS_H

// The typed-usage price worked out between two bounds in 64.64 fixed point,
// as the fast way to its exact rounding: where both bounds round to the same
// count, that count is the exact result; otherwise (a tie within reach, a
// package just full, a figure beyond the fixed point) nothing, and the
// caller works it out in fractions.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "pricing/billed_terms.h"
#include "pricing/exact_rounding.h"

namespace pricing {

class TypedBounds {
 public:
  struct Draw {
    Uint128 seconds;                         // the package's seconds × 2^64
    std::array<bool, kDirections> covers{};  // by direction
  };

  // billedLow[d] ≤ 2^64 × (billed seconds of direction d per ten-thousandth
  // of a minute) ≤ billedHigh[d], its floor and ceiling (below 2^64: less
  // than a second, so that the product with the minutes needs no check);
  // the month's fee in ten-thousandths.
  TypedBounds(std::array<std::uint64_t, kDirections> billedLow, std::array<std::uint64_t, kDirections> billedHigh,
              const std::array<TenThousandths, kDirections>& prices, TenThousandths fee, std::vector<Draw> packages);

  // The exact rounded roubles at `minutes` ten-thousandths, when the bounds
  // decide them.
  std::optional<TenThousandths> Decided(TenThousandths minutes) const;

 private:
  std::array<std::uint64_t, kDirections> billedLow_;
  std::array<std::uint64_t, kDirections> apart_{};    // all ones where the high bound is one more, else 0
  std::uint64_t largestMinutes_ = ~std::uint64_t{0};  // the most the fixed point holds
  std::array<TenThousandths, kDirections> prices_;
  TenThousandths fee_;
  std::vector<Draw> packages_;
};

}  // namespace pricing

#endif  // PRICING_TYPED_BOUNDS_H
