// SPDX-License-Identifier: MIT
// The seconds a call is billed at the edges of each kind of billing.
#include "pricing/billed_seconds.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using pricing::Billing;

// Checks BilledSeconds against a table of lengths chosen around the points where the billed time
// jumps. Each Edge joins a billing with a call length and the expected seconds, and the
// parameterized test runs once for each of them. The named billings below give first, next and
// freeUnder in that order.
struct Edge {
  Billing billing;
  std::uint64_t seconds;
  std::uint64_t billed;
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter with it; otherwise
// it would show the bytes of the struct.
void PrintTo(const Edge& e, std::ostream* out) {
  *out << e.billing.first << '/' << e.billing.next << " free under " << e.billing.freeUnder << ", " << e.seconds
       << " s";
}

class BilledSecondsEdges : public testing::TestWithParam<Edge> {};

TEST_P(BilledSecondsEdges, AreAsTheStepsSay) {
  const Edge& edge = GetParam();
  EXPECT_EQ(pricing::BilledSeconds(edge.billing, edge.seconds), edge.billed)
      << "first " << edge.billing.first << ", next " << edge.billing.next << ", free under " << edge.billing.freeUnder
      << ", " << edge.seconds << " s";
}

constexpr Billing kByTheMinute{60, 60, 0};
constexpr Billing kByTheSecond{1, 1, 0};
// The first minute is charged whole and then every second counts: 1 s is billed 60 and 61 s is
// billed 61.
constexpr Billing kSecondFrom61st{60, 1, 0};
// After the first minute the time grows in blocks of 6 s, so 61 s is billed 66 and 67 s is billed
// 72.
constexpr Billing kSixSecondBlocks{60, 6, 0};
// The limit itself is no longer free: 2 s is billed 0 and 3 s a whole minute.
constexpr Billing kMinuteFreeUnder3{60, 60, 3};
constexpr Billing kSecondFreeUnder5{1, 1, 5};
// Neither step divides the other, so rounding the whole length up to a multiple of one step would
// fail here: 31 s is 30 + 20 = 50, and 51 s is 70.
constexpr Billing kUnevenSteps{30, 20, 10};

// The expected figure of the last edge rounds up by adding one whole hour after the division,
// which holds as long as kMaxCallSeconds is not itself a multiple of 3600.
INSTANTIATE_TEST_SUITE_P(
    Billings, BilledSecondsEdges,
    testing::Values(
        // 0 s, first, first + 1, first + next, first + next + 1
        Edge{kByTheMinute, 0, 0}, Edge{kByTheMinute, 1, 60}, Edge{kByTheMinute, 60, 60}, Edge{kByTheMinute, 61, 120},
        Edge{kByTheMinute, 120, 120}, Edge{kByTheMinute, 121, 180}, Edge{kByTheSecond, 0, 0}, Edge{kByTheSecond, 1, 1},
        Edge{kByTheSecond, 2, 2}, Edge{kByTheSecond, 3, 3}, Edge{kByTheSecond, 3600, 3600}, Edge{kSecondFrom61st, 0, 0},
        Edge{kSecondFrom61st, 1, 60}, Edge{kSecondFrom61st, 60, 60}, Edge{kSecondFrom61st, 61, 61},
        Edge{kSecondFrom61st, 62, 62}, Edge{kSixSecondBlocks, 0, 0}, Edge{kSixSecondBlocks, 1, 60},
        Edge{kSixSecondBlocks, 60, 60}, Edge{kSixSecondBlocks, 61, 66}, Edge{kSixSecondBlocks, 66, 66},
        Edge{kSixSecondBlocks, 67, 72},
        // free_under − 1, free_under
        Edge{kMinuteFreeUnder3, 0, 0}, Edge{kMinuteFreeUnder3, 2, 0}, Edge{kMinuteFreeUnder3, 3, 60},
        Edge{kMinuteFreeUnder3, 60, 60}, Edge{kMinuteFreeUnder3, 61, 120}, Edge{kMinuteFreeUnder3, 120, 120},
        Edge{kMinuteFreeUnder3, 121, 180}, Edge{kSecondFreeUnder5, 4, 0}, Edge{kSecondFreeUnder5, 5, 5},
        Edge{kSecondFreeUnder5, 6, 6}, Edge{kUnevenSteps, 9, 0}, Edge{kUnevenSteps, 10, 30}, Edge{kUnevenSteps, 30, 30},
        Edge{kUnevenSteps, 31, 50}, Edge{kUnevenSteps, 50, 50}, Edge{kUnevenSteps, 51, 70},
        // A free_under above first still frees the calls below it.
        Edge{Billing{1, 1, 60}, 59, 0}, Edge{Billing{1, 1, 60}, 60, 60},
        // The longest call priced.
        Edge{Billing{3600, 3600, 0}, pricing::kMaxCallSeconds, (pricing::kMaxCallSeconds / 3600 + 1) * 3600}));

}  // namespace
