// SPDX-License-Identifier: MIT
// Plan-file figure texts as ten-thousandths, rounded from their digits.
#include "pricing/figure_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

using pricing::ProblemKind;

// Gives decimal texts to FigureTenThousandths and checks the count of ten-thousandths or the kind
// of problem that comes back. Accepted texts run as one parameterised test, a case each. Refused
// texts are looped over in two plain tests, one for values that do not fit and one for texts that
// are not read as numbers.
struct Case {
  std::string text;
  std::int64_t tenThousandths;
};

// Lets GoogleTest name a parameter by its text instead of dumping the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class FigureValues : public testing::TestWithParam<Case> {};

TEST_P(FigureValues, RoundTiesToEvenFromTheDigits) {
  const pricing::Priced<pricing::TenThousandths> got = pricing::FigureTenThousandths(GetParam().text);
  // Must end the test here on a problem, since the next line dereferences the value.
  ASSERT_TRUE(got.ok()) << GetParam().text;
  EXPECT_EQ(*got.value, GetParam().tenThousandths) << GetParam().text;
}

// 0.00015 is 1.5 counts and 0.00025 is 2.5, so both ties go to 2, while 0.000250001 lies past the
// tie and gives 3.
INSTANTIATE_TEST_SUITE_P(Texts, FigureValues,
                         testing::Values(Case{"510", 5'100'000}, Case{"1.8", 18'000}, Case{"1.5e-2", 150}, Case{"0", 0},
                                         Case{"0.0", 0}, Case{"0e999", 0}, Case{"1e-999", 0}, Case{"1E-4", 1},
                                         Case{"1e3", 10'000'000}, Case{"0.00005", 0}, Case{"0.00015", 2},
                                         Case{"0.00025", 2}, Case{"0.000250001", 3}, Case{"0.00014999", 1},
                                         Case{"5e-5", 0}, Case{"1.5e-4", 2}, Case{"0.0000500000000000000000000001", 1},
                                         Case{"00000000000000000000000012.5", 125'000},
                                         Case{"12.50000000000000000000000001", 125'000}, Case{"12.49995", 125'000},
                                         Case{"12.49985", 124'998}, Case{"0.000049999", 0},
                                         Case{"100.00001", 1'000'000}, Case{"-1.5", -15'000}, Case{"+2", 20'000},
                                         Case{"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
                                         Case{"922337203685477.58065", std::numeric_limits<std::int64_t>::max() - 1},
                                         Case{"9.223372036854775807e14", std::numeric_limits<std::int64_t>::max()}));

TEST(FigureValue, BeyondTheCountIsTooLarge) {
  // 922337203685477.58075 lies halfway between the largest count and the next; the even neighbour
  // is the next, which no longer fits.
  for (const char* text : {"922337203685477.5808", "922337203685477.58075", "1e15", "1e999", "12345678901234567890",
                           "1000000000000000000000000000000e-10"}) {
    const auto got = pricing::FigureTenThousandths(text);
    EXPECT_FALSE(got.ok()) << text;
    EXPECT_EQ(got.problem.kind, ProblemKind::kTooLarge) << text;
  }
}

TEST(FigureValue, OtherTextsAreNotNumbers) {
  // 1e5000 is refused as a text, unlike 1e999 above, which is too large.
  for (const char* text : {"", "abc", "1.5x", "1_000", "1,5", "e5", "1e5000"}) {
    const auto got = pricing::FigureTenThousandths(text);
    EXPECT_FALSE(got.ok()) << text;
    EXPECT_EQ(got.problem.kind, ProblemKind::kNotANumber) << text;
  }
}

}  // namespace
