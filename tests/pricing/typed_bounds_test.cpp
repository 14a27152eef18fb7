// SPDX-License-Identifier: MIT
// The fixed-point bounds decide a typed price only where both round alike:
// never on a tie or a package just full, which the fractions settle.
#include "pricing/typed_bounds.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using pricing::TypedBounds;

// 2^-10 s billed per ten-thousandth of a minute to out_own, exactly or with
// the high bound one above; 0.0001 a minute.
TypedBounds OutOwn(bool exact, std::vector<TypedBounds::Draw> packages = {}, std::int64_t fee = 0) {
  constexpr std::uint64_t kBilled = std::uint64_t{1} << 54;
  std::array<std::uint64_t, pricing::kDirections> low{kBilled};
  std::array<std::uint64_t, pricing::kDirections> high{exact ? kBilled : kBilled + 1};
  return TypedBounds(low, high, {1}, fee, std::move(packages));
}

constexpr std::int64_t Seconds(std::int64_t s) { return s << 10; }  // the minutes that bill s seconds

TEST(TypedBounds, DecideWhereBothBoundsRoundAlike) {
  for (const bool exact : {true, false}) {
    EXPECT_EQ(OutOwn(exact).Decided(Seconds(60)), std::optional<std::int64_t>(1)) << exact;          // 1
    EXPECT_EQ(OutOwn(exact).Decided(Seconds(45)), std::optional<std::int64_t>(1)) << exact;          // 0.75
    EXPECT_EQ(OutOwn(exact).Decided(Seconds(3)), std::optional<std::int64_t>(0)) << exact;           // 0.05
    EXPECT_EQ(OutOwn(exact).Decided(Seconds(150'001)), std::optional<std::int64_t>(2500)) << exact;  // 2500.0166…
  }
  EXPECT_EQ(OutOwn(true, {}, 7).Decided(0), std::optional<std::int64_t>(7));
}

TEST(TypedBounds, LeaveTiesToTheFractions) {
  for (const bool exact : {true, false}) {
    EXPECT_EQ(OutOwn(exact).Decided(Seconds(30)), std::nullopt) << exact;  // 0.5
    EXPECT_EQ(OutOwn(exact).Decided(Seconds(90)), std::nullopt) << exact;  // 1.5
  }
}

TEST(TypedBounds, LeaveAPackageJustFullToTheFractions) {
  // 1 minute covering out_own; 60 s billed fills it exactly.
  const TypedBounds::Draw minute{pricing::Uint128{60} << 64, {true}};
  EXPECT_EQ(OutOwn(true, {minute}, 5).Decided(Seconds(60)), std::optional<std::int64_t>(5));
  EXPECT_EQ(OutOwn(false, {minute}, 5).Decided(Seconds(60)), std::nullopt);
  // Beyond it, 60 s more pay 1.
  EXPECT_EQ(OutOwn(false, {minute}, 5).Decided(Seconds(120)), std::optional<std::int64_t>(6));
}

}  // namespace
