// SPDX-License-Identifier: MIT
// Classification and the exact conversion to a 64-bit integer.
#include <limits>

#include "calc/float80_internal.h"

namespace calc {

using namespace f80;

bool ExtIsNaN(TExtended a) { return IsNaN(a); }

bool ExtIsInf(TExtended a) { return IsInf(a); }

std::optional<std::int64_t> ExtToInt64(TExtended a) {
  if (a.Exp() == kExpMax) return std::nullopt;
  if (IsZero(a)) return 0;
  const auto [exp, sig] = NormExpSig(a);
  if (exp < kBias || exp > kExpNoFraction) return std::nullopt;  // 0 < |a| < 1, or |a| >= 2^64
  const auto fracBits = static_cast<unsigned>(kExpNoFraction - exp);
  if (fracBits != 0 && (sig << (64 - fracBits)) != 0) return std::nullopt;
  const std::uint64_t magnitude = sig >> fracBits;
  constexpr auto kMaxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (a.SignBit()) {
    // Two's complement reaches one further below zero than above it.
    if (magnitude > kMaxPositive + 1) return std::nullopt;
    return static_cast<std::int64_t>(0 - magnitude);
  }
  if (magnitude > kMaxPositive) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

}  // namespace calc
