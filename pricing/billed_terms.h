// SPDX-License-Identifier: MIT
#ifndef PRICING_BILLED_TERMS_H
#define PRICING_BILLED_TERMS_H

// A billed plan as plain values: every figure already rounded to four
// decimals and held as a count of ten-thousandths (fee 510 is 5 100 000,
// a price of 1.8 roubles a minute is 18 000); whole numbers as they are.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "pricing/problem.h"

namespace pricing {

// A count of ten-thousandths: 1 is 10 000.
using TenThousandths = std::int64_t;
inline constexpr TenThousandths kOne = 10'000;

// The six call directions in the order out_own, out_other, out_landline,
// in_own, in_other, in_landline.
inline constexpr std::size_t kDirections = 6;

enum class FeePeriod : std::uint8_t { kMonth, kDay };

// A call of 1..first seconds is billed `first`, then blocks of `next`;
// calls shorter than `freeUnder` seconds are free.
struct Billing {
  int first = 60;     // 1 to 3600
  int next = 60;      // 1 to 3600
  int freeUnder = 0;  // 0 to 60
};

// Included minutes a month for the directions it covers.
struct Package {
  int minutes = 0;                         // 1 to 100 000
  std::array<bool, kDirections> covers{};  // at least one
  bool carryOver = false;                  // unused seconds move to the next month only
};

struct BilledTerms {
  TenThousandths fee = 0;  // roubles per period, 0 or more
  FeePeriod feePeriod = FeePeriod::kMonth;
  Billing billing;
  std::array<TenThousandths, kDirections> prices{};  // roubles a minute beyond the packages, 0 or more
  std::vector<Package> packages;                     // drawn in this order
};

// The first term outside the ranges a plan file allows, or nothing. Every
// pricing function checks this first.
std::optional<Problem> CheckTerms(const BilledTerms& terms);

}  // namespace pricing

#endif  // PRICING_BILLED_TERMS_H
