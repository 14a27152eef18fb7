// SPDX-License-Identifier: MIT
#include "calls/rounding.h"

#include <algorithm>

namespace calls {
namespace {

// Works out quotients and shares in whole ten-thousandths, without floating point, and writes them
// as decimals. The two rounding functions return scaled integers, and TenThousandthsText puts the
// point back four digits from the right.
constexpr std::uint64_t kTenThousand = 10'000;
constexpr Uint128 kWholeShare = 100 * kTenThousand;  // 100 per cent in ten-thousandths

}  // namespace

Uint128 RoundedTenThousandths(Uint128 numerator, Uint128 denominator) {
  const Uint128 scaled = numerator * kTenThousand;
  Uint128 quotient = scaled / denominator;
  const Uint128 remainder = scaled % denominator;
  const Uint128 twice = remainder * 2;
  // Comparing twice the remainder avoids halving an odd denominator. 3/20000 scales to 30000,
  // quotient 1 with remainder 10000: a tie on an odd quotient, so it becomes 2, while 1/20000 ties
  // at 0 and stays.
  if (twice > denominator || (twice == denominator && quotient % 2 == 1)) ++quotient;
  return quotient;
}

std::array<std::uint64_t, calc::kCallDirections> ShareTenThousandths(
    const std::array<Uint128, calc::kCallDirections>& seconds) {
  Uint128 total = 0;
  for (const Uint128 s : seconds) total += s;
  std::array<std::uint64_t, calc::kCallDirections> shares{};
  std::array<Uint128, calc::kCallDirections> remainders{};
  Uint128 given = 0;
  for (std::size_t d = 0; d < seconds.size(); ++d) {
    const Uint128 scaled = seconds[d] * kWholeShare;
    shares[d] = static_cast<std::uint64_t>(scaled / total);
    remainders[d] = scaled % total;
    given += shares[d];
  }
  std::array<std::size_t, calc::kCallDirections> order{};
  for (std::size_t d = 0; d < order.size(); ++d) order[d] = d;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
  // Each remainder is below the total, so fewer units are missing than there are non-zero
  // remainders, and `k` stays in range. Seconds of 1 and 2 give 333333 and 666666; the missing
  // unit goes to the second, whose remainder is 2 against 1.
  for (std::size_t k = 0; given < kWholeShare; ++k, ++given) ++shares[order[k]];
  return shares;
}

std::string TenThousandthsText(Uint128 value) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  // Five digits guarantee one before the point: 5 becomes "00005" and then "0.0005".
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  std::string fraction = digits.substr(digits.size() - 4);
  fraction.erase(fraction.find_last_not_of('0') + 1);
  std::string text = digits.substr(0, digits.size() - 4);
  if (!fraction.empty()) text += '.' + fraction;
  return text;
}

}  // namespace calls
