// SPDX-License-Identifier: MIT
#include "pricing/typed_bounds.h"

#include <limits>

namespace pricing {
namespace {

// Factors of the package draw are kept in 1.63 fixed point.
constexpr int kFactorBits = 63;
constexpr std::uint64_t kFactorOne = std::uint64_t{1} << kFactorBits;
constexpr std::uint64_t kLow63 = kFactorOne - 1;

int BitLength(Uint128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  if (high != 0) return 128 - __builtin_clzll(high);
  const auto low = static_cast<std::uint64_t>(x);
  return low != 0 ? 64 - __builtin_clzll(low) : 0;
}

// ⌊a × f ÷ 2^63⌋ and ⌈a × f ÷ 2^63⌉ for a below 2^127 and f at most 2^63:
// the 192-bit product in two halves.
Uint128 ScaledDown(Uint128 a, std::uint64_t f, bool up) {
  const Uint128 low = static_cast<Uint128>(static_cast<std::uint64_t>(a)) * f;
  const Uint128 high = static_cast<Uint128>(static_cast<std::uint64_t>(a >> 64)) * f;
  Uint128 result = 2 * high + (low >> kFactorBits);
  if (up && (static_cast<std::uint64_t>(low) & kLow63) != 0) ++result;
  return result;
}

// A lower bound of 2^63 × (1 − c ÷ s) for the sum s ≥ `sum` above c.
std::uint64_t FactorBelow(Uint128 sum, Uint128 c) {
  const int shift = BitLength(sum) - kFactorBits;           // sum ≥ 2^64, so at least 1
  const auto s = static_cast<std::uint64_t>(sum >> shift);  // ≤ sum ÷ 2^shift, below 2^63
  const Uint128 mask = (Uint128{1} << shift) - 1;
  const Uint128 cUp = (c >> shift) + ((c & mask) != 0 ? 1 : 0);  // ≥ c ÷ 2^shift, at most s + 1
  const Uint128 q = ((cUp << kFactorBits) + s - 1) / s;          // ≥ 2^63 × c ÷ sum
  return q >= kFactorOne ? 0 : kFactorOne - static_cast<std::uint64_t>(q);
}

// An upper bound of 2^63 × (1 − c ÷ s) for the sum s ≤ `sum` above c.
std::uint64_t FactorAbove(Uint128 sum, Uint128 c) {
  const int shift = BitLength(sum) - (kFactorBits - 1);
  const Uint128 mask = (Uint128{1} << shift) - 1;
  const Uint128 s = (sum >> shift) + ((sum & mask) != 0 ? 1 : 0);  // ≥ sum ÷ 2^shift, at most 2^62
  const Uint128 cDown = c >> shift;                                // ≤ c ÷ 2^shift, below s
  const Uint128 q = (cDown << kFactorBits) / s;                    // ≤ 2^63 × c ÷ sum
  return kFactorOne - static_cast<std::uint64_t>(q);
}

// a × b, or false when it does not fit 128 bits.
bool Product(Uint128 a, std::uint64_t b, Uint128& product) {
  const Uint128 low = static_cast<Uint128>(static_cast<std::uint64_t>(a)) * b;
  const Uint128 high = static_cast<Uint128>(static_cast<std::uint64_t>(a >> 64)) * b;
  if ((high >> 64) != 0) return false;
  product = low + (high << 64);
  return product >= low;
}

// A 128-bit bound kept as two halves: whole, GCC copies it through the
// vector registers and stalls on reading back what it just stored.
class Halves {
 public:
  Halves& operator=(Uint128 value) {
    low_ = static_cast<std::uint64_t>(value);
    high_ = static_cast<std::uint64_t>(value >> 64);
    return *this;
  }
  operator Uint128() const { return (static_cast<Uint128>(high_) << 64) | low_; }

 private:
  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

}  // namespace

TypedBounds::TypedBounds(std::array<std::uint64_t, kDirections> billedLow,
                         std::array<std::uint64_t, kDirections> billedHigh,
                         const std::array<TenThousandths, kDirections>& prices, TenThousandths fee,
                         std::vector<Draw> packages)
    : billedLow_(billedLow), prices_(prices), fee_(fee), packages_(std::move(packages)) {
  // Sums of six bounds stay below 2^127, as ScaledDown needs.
  constexpr Uint128 kLimit = (Uint128{1} << 127) / kDirections;
  for (std::size_t d = 0; d < kDirections; ++d) {
    apart_[d] = billedHigh[d] == billedLow[d] ? 0 : ~std::uint64_t{0};
    const Uint128 largest = (kLimit - 1) / (static_cast<Uint128>(billedLow[d]) + 1);
    if (largest < largestMinutes_) largestMinutes_ = static_cast<std::uint64_t>(largest);
  }
}

std::optional<TenThousandths> TypedBounds::Decided(TenThousandths minutes) const {
  const auto m = static_cast<std::uint64_t>(minutes);
  if (m > largestMinutes_) return std::nullopt;
  std::array<Halves, kDirections> low;
  std::array<Halves, kDirections> high;
  for (std::size_t d = 0; d < kDirections; ++d) {
    // The bounds are one apart or equal, and so the products m apart.
    const Uint128 product = static_cast<Uint128>(m) * billedLow_[d];
    low[d] = product;
    high[d] = product + (m & apart_[d]);
  }
  for (const Draw& package : packages_) {
    Uint128 sumLow = 0;
    Uint128 sumHigh = 0;
    for (std::size_t d = 0; d < kDirections; ++d) {
      if (!package.covers[d]) continue;
      sumLow += low[d];
      sumHigh += high[d];
    }
    if (sumHigh <= package.seconds) {
      for (std::size_t d = 0; d < kDirections; ++d) {
        if (!package.covers[d]) continue;
        low[d] = 0;
        high[d] = 0;
      }
      continue;
    }
    if (sumLow <= package.seconds) return std::nullopt;  // full or not: the fractions tell
    // B_d × (ΣB − package) ÷ ΣB grows with B_d and with ΣB.
    const std::uint64_t factorLow = FactorBelow(sumLow, package.seconds);
    const std::uint64_t factorHigh = FactorAbove(sumHigh, package.seconds);
    for (std::size_t d = 0; d < kDirections; ++d) {
      if (!package.covers[d]) continue;
      low[d] = ScaledDown(low[d], factorLow, false);
      high[d] = ScaledDown(high[d], factorHigh, true);
    }
  }

  // price × B ÷ 60 summed, as 2^64 × sixtieths of a ten-thousandth.
  Uint128 chargesLow = 0;
  Uint128 chargesHigh = 0;
  for (std::size_t d = 0; d < kDirections; ++d) {
    const auto price = static_cast<std::uint64_t>(prices_[d]);
    Uint128 charge = 0;
    if (!Product(high[d], price, charge) || __builtin_add_overflow(chargesHigh, charge, &chargesHigh)) {
      return std::nullopt;
    }
    chargesLow += price * static_cast<Uint128>(low[d]);  // below the high ones
  }
  // Twice the roubles, cut down: the two bounds must fall in one half, and
  // an odd half must not start exactly at the low bound (a tie).
  constexpr std::uint64_t kHalvesPerMinute = 30;
  const Uint128 twiceFee = static_cast<Uint128>(fee_) * 2;
  const auto wholeLow = static_cast<std::uint64_t>(chargesLow >> 64);
  const auto wholeHigh = static_cast<std::uint64_t>(chargesHigh >> 64);
  const Uint128 halfLow = twiceFee + wholeLow / kHalvesPerMinute;
  const Uint128 halfHigh = twiceFee + wholeHigh / kHalvesPerMinute;
  if (halfLow != halfHigh) return std::nullopt;
  const bool lowOnHalf = static_cast<std::uint64_t>(chargesLow) == 0 && wholeLow % kHalvesPerMinute == 0;
  if (halfLow % 2 == 1 && lowOnHalf) return std::nullopt;
  const Uint128 rounded = (halfLow + 1) / 2;
  if (rounded > static_cast<Uint128>(std::numeric_limits<TenThousandths>::max())) return std::nullopt;
  return static_cast<TenThousandths>(rounded);
}

}  // namespace pricing
