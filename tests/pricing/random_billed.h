// SPDX-License-Identifier: MIT
#ifndef TESTS_PRICING_RANDOM_BILLED_H
#define TESTS_PRICING_RANDOM_BILLED_H

// Random billed plans, call logs and usages drawn near the edges that
// matter: the common billings, free short calls, small packages that run
// out, prices of a few ten-thousandths that make ties. `Draw(lo, hi)` is
// any source of whole numbers from lo to hi inclusive, so that the same
// plans come from a seeded engine in the tests and from the fuzzer's bytes.

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "pricing/billed_terms.h"
#include "pricing/typed_pricing.h"
#include "tests/pricing/billed_reference.h"

namespace random_billed {

template <class Draw>
std::int64_t Price(Draw& draw) {
  switch (draw(0, 7)) {
    case 0: return 0;
    case 1: return draw(1, 9);  // ten-thousandths: charges of half a count
    case 2: return draw(0, 50) * 1'000;
    case 3: return draw(0, std::numeric_limits<std::int64_t>::max());  // beyond the fixed point, or any count
    default: return draw(0, 100'000'000);
  }
}

template <class Draw>
pricing::BilledTerms Terms(Draw& draw) {
  pricing::BilledTerms terms;
  terms.fee = draw(0, 1) == 0 ? 0 : draw(0, 20'000'000);
  terms.feePeriod = draw(0, 2) == 0 ? pricing::FeePeriod::kDay : pricing::FeePeriod::kMonth;
  constexpr std::array<std::array<int, 2>, 5> kCommon = {{{60, 60}, {1, 1}, {60, 1}, {60, 6}, {30, 20}}};
  if (draw(0, 3) == 0) {
    terms.billing.first = static_cast<int>(draw(1, 3600));
    terms.billing.next = static_cast<int>(draw(1, 3600));
  } else {
    const auto& common = kCommon[static_cast<std::size_t>(draw(0, kCommon.size() - 1))];
    terms.billing.first = common[0];
    terms.billing.next = common[1];
  }
  terms.billing.freeUnder = draw(0, 1) == 0 ? 0 : static_cast<int>(draw(0, 60));
  for (std::int64_t& price : terms.prices) price = Price(draw);
  const std::int64_t packages = draw(0, 4);
  for (std::int64_t j = 0; j < packages; ++j) {
    pricing::Package package;
    package.minutes = static_cast<int>(draw(0, 3) == 0 ? draw(1, 100'000) : draw(1, 30));
    while (true) {
      for (bool& covers : package.covers) covers = draw(0, 2) == 0;
      bool any = false;
      for (const bool covers : package.covers) any = any || covers;
      if (any) break;
    }
    package.carryOver = draw(0, 1) == 1;
    terms.packages.push_back(package);
  }
  return terms;
}

template <class Draw>
std::uint64_t CallSeconds(Draw& draw) {
  switch (draw(0, 3)) {
    case 0: return static_cast<std::uint64_t>(draw(0, 10));
    case 1: return static_cast<std::uint64_t>(draw(55, 125));
    case 2: return static_cast<std::uint64_t>(draw(0, 4000));
    default: return static_cast<std::uint64_t>(draw(0, 100'000));
  }
}

template <class Draw>
std::vector<reference::Month> Log(Draw& draw) {
  std::vector<reference::Month> months(static_cast<std::size_t>(draw(1, 6)));
  const auto first = static_cast<pricing::MonthIndex>(draw(1890 * 12, 2110 * 12));
  for (std::size_t i = 0; i < months.size(); ++i) {
    months[i].month = first + static_cast<pricing::MonthIndex>(i);
    const std::int64_t calls = draw(0, 3) == 0 ? 0 : draw(0, 40);
    for (std::int64_t c = 0; c < calls; ++c) {
      months[i].calls.push_back({static_cast<std::uint8_t>(draw(0, 5)), CallSeconds(draw)});
    }
  }
  return months;
}

template <class Draw>
pricing::TenThousandths Length(Draw& draw, std::int64_t lowest, std::int64_t highest) {
  switch (draw(0, 3)) {
    case 0: return 0;
    case 1: return draw(lowest / 10'000, highest / 10'000) * 10'000;  // whole seconds
    default: return draw(lowest, highest);
  }
}

template <class Draw>
pricing::TypedUsage Usage(Draw& draw) {
  pricing::TypedUsage usage;
  switch (draw(0, 7)) {
    case 0: usage.minutes = draw(0, 2000) * 10'000; break;
    case 1: usage.minutes = draw(0, std::numeric_limits<std::int64_t>::max()); break;
    default: usage.minutes = draw(0, 20'000'000);
  }
  usage.shortShare = draw(0, 3) == 0 ? draw(0, 100) * 10'000 : draw(0, 1'000'000);
  usage.shortSeconds = Length(draw, 0, 600'000);
  usage.longSeconds = Length(draw, 600'000, draw(0, 3) == 0 ? 864'000'000 : 6'000'000);
  if (usage.longSeconds != 0 && usage.longSeconds < 600'000) usage.longSeconds = 600'000;
  // Shares adding up to 100: cuts of the whole at random places.
  std::int64_t left = 1'000'000;
  for (std::size_t d = 0; d + 1 < pricing::kDirections; ++d) {
    usage.shares[d] = draw(0, 2) == 0 ? 0 : draw(0, left);
    left -= usage.shares[d];
  }
  usage.shares[pricing::kDirections - 1] = left;
  return usage;
}

}  // namespace random_billed

#endif  // TESTS_PRICING_RANDOM_BILLED_H
