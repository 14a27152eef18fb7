// SPDX-License-Identifier: MIT
// The monthly plan cost: worked examples, the order of outcomes, constants.
#include "calc/plan_cost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/plan_constants.h"
#include "calc/plan_defaults.h"
#include "tests/calc/extended_model.h"
#include "tests/calc/float80_host.h"
#include "tests/scoped_decimal_separator.h"

namespace calc {
namespace {

using testing::ScopedDecimalSeparator;

// The worked examples are written with ','.
class PlanCostTest : public ::testing::Test {
  // A member rather than a local, so ',' is current before a test body starts and a test can still
  // nest another separator inside it. The tables below depend on this: "28,625" has to convert and
  // "5.0" has to be rejected.
  ScopedDecimalSeparator separator_{','};
};

// The array reference rejects more than six texts at compile time, but a shorter braced list would
// be filled up with null pointers, so write all six out, zeros included.
void SetShares(TPlanInputs& in, const char* const (&shares)[6]) {
  for (std::size_t i = 0; i < 6; ++i) in.Directions[i].ShareText = shares[i];
}

void SetPrices(TPlanInputs& in, const char* price) {
  for (TCallDirection& d : in.Directions) d.PriceText = price;
}

// An outcome as counts and as the texts the window shows.
struct Expected {
  // The texts are views. Literals live long enough, but a text built at run time has to be kept in
  // a named string until ExpectOutcome returns.
  TPlanOutcomeKind kind;
  TMoney amount;
  TMoney roubles;
  std::string_view amountText;
  std::string_view roublesText;
};

// Amounts are in counts of 1/10000, so 60180 goes with "6,018 $.": trailing zeros of the fraction
// are not written.
constexpr Expected Costs(TMoney amount, TMoney roubles, std::string_view amountText, std::string_view roublesText) {
  return {pkResult, amount, roubles, amountText, roublesText};
}
// Both failure outcomes carry zero counts and empty texts, so a partly computed amount must not
// show through, as when the rate is bad but the amount is already complete.
constexpr Expected kSharesNot100{pkSharesNot100, 0, 0, "", ""};
constexpr Expected kInputError{pkInputError, 0, 0, "", ""};

// Uses EXPECT rather than ASSERT so that one run reports all the fields that differ, which helps
// to tell a wrong count from a wrong text.
void ExpectOutcome(const TPlanOutcome& got, const Expected& want) {
  EXPECT_EQ(got.Kind, want.kind);
  EXPECT_EQ(got.Amount, want.amount);
  EXPECT_EQ(got.Roubles, want.roubles);
  EXPECT_EQ(got.AmountText, want.amountText);
  EXPECT_EQ(got.RoublesText, want.roublesText);
}

struct WorkedExample {
  const char* name;
  // Edits the default plan in place. A plain function pointer is enough because the lambdas
  // capture nothing.
  void (*change)(TPlanInputs&);
  bool perSecond;
  Expected want;
};

// With the defaults, 100 minutes cost 100 × (40 % × 0,04 + 25 % × 0,14) = 5,1, where 25 % is the
// sum of the three shares priced 0,14. Times 1.18 this is 6,018, and times the rate of 28,6 it is
// 172,1148. Per second, 5,1 is first multiplied by 1.04: 5,304 × 1.18 = 6,25872, stored as 62587
// counts. The cases below change a few fields of this plan.
const WorkedExample kWorkedExamples[] = {
    // The rouble sign is U+0440 CYRILLIC SMALL LETTER ER, in UTF-8.
    {"1 defaults", [](TPlanInputs&) {}, false, Costs(60180, 1721148, "6,018 $.", "172,1148 \xD1\x80.")},
    {"2 defaults billed per second", [](TPlanInputs&) {}, true, Costs(62587, 1789988, "6,2587 $.", "178,9988 р.")},
    {"3 short calls of half a minute",
     [](TPlanInputs& in) {
       // The short part is 20 % of 5,1 = 1,02, and half a minute makes it count double: 1,02 / 0,5
       // + 4,08 = 6,12, times 1.18 = 7,2216.
       in.ShortShareText = "20";
       in.ShortSecondsText = "30";
     },
     false, Costs(72216, 2065378, "7,2216 $.", "206,5378 р.")},
    {"4 the fee is part of the short-call share",
     [](TPlanInputs& in) {
       // The base is now 15,1 with the fee in it, and 20 % of the whole is doubled: 3,02 / 0,5 +
       // 12,08 = 18,12. Taking the share from the calls alone would give 16,12.
       in.FeeText = "10";
       in.ShortShareText = "20";
       in.ShortSecondsText = "30";
     },
     false, Costs(213816, 6115138, "21,3816 $.", "611,5138 р.")},
    {"5 a duration that rounds to 0 is one minute",
     [](TPlanInputs& in) {
       // The duration is stored in minutes: 10 counts / 60 = 0.17 rounds to 0. A divisor of 0 is
       // replaced by one minute, so the cost stays that of the defaults.
       in.ShortShareText = "20";
       in.ShortSecondsText = "0,001";
     },
     false, Costs(60180, 1721148, "6,018 $.", "172,1148 р.")},
    {"6 a duration of half a count ties to 0",
     [](TPlanInputs& in) {
       // 30 counts / 60 is exactly 0.5, which goes to the even 0 and so again to one minute.
       in.ShortShareText = "20";
       in.ShortSecondsText = "0,003";
     },
     false, Costs(60180, 1721148, "6,018 $.", "172,1148 р.")},
    {"7 a duration of 1.5 counts ties to 2",
     [](TPlanInputs& in) {
       // 90 counts / 60 = 1.5 goes to the even 2, a divisor of 0,0002 minute: 1,02 / 0,0002 + 4,08
       // = 5104,08 before the factor 1.18.
       in.ShortShareText = "20";
       in.ShortSecondsText = "0,009";
     },
     false, Costs(60228144, 1722524918, "6022,8144 $.", "172252,4918 р.")},
    {"8 the shortest duration that counts",
     [](TPlanInputs& in) {
       // 31 counts / 60 = 0.517 rounds to 1, the smallest positive divisor: 1,02 / 0,0001 + 4,08 =
       // 10204,08. One count less in the duration drops the cost back to that of a whole minute.
       in.ShortShareText = "20";
       in.ShortSecondsText = "0,0031";
     },
     false, Costs(120408144, 3443672918, "12040,8144 $.", "344367,2918 р.")},
    {"9 short-call fields unread per second",
     [](TPlanInputs& in) {
       in.ShortShareText = "abc";
       in.ShortSecondsText = "xyz";
     },
     true, Costs(62587, 1789988, "6,2587 $.", "178,9988 р.")},
    {"10 a bad short-call share per minute", [](TPlanInputs& in) { in.ShortShareText = "abc"; }, false, kInputError},
    {"11 shares add up to 99.9999", [](TPlanInputs& in) { in.Directions[5].ShareText = "4,9999"; }, false,
     kSharesNot100},
    {"12 shares of 90 leave the minutes unread",
     [](TPlanInputs& in) {
       // The shares now add up to 40 + 15 + 5 + 5 + 10 + 0... with the fifth at 5 and the sixth at
       // 0, the sum is 90, and that outcome has to come before the bad minutes text is noticed.
       in.Directions[4].ShareText = "5";
       in.Directions[5].ShareText = "0";
       in.MinutesText = "abc";
     },
     false, kSharesNot100},
    {"13 a non-numeric price", [](TPlanInputs& in) { in.Directions[1].PriceText = "abc"; }, false, kInputError},
    {"14 an empty share", [](TPlanInputs& in) { in.Directions[1].ShareText = ""; }, false, kInputError},
    {"15 a cost ending in 25 rounds down after 1.18", [](TPlanInputs& in) { in.FeeText = "0,0025"; }, false,
     Costs(60209, 1721977, "6,0209 $.", "172,1977 р.")},
    {"16 25 counts times 1.18 lies below 29.5",
     [](TPlanInputs& in) {
       // 25 × 1.18 would be 29.5 and go to the even 30, but the stored factor lies slightly below
       // 1.18 and the extended product keeps the difference, so the result is 29.
       in.FeeText = "0,0025";
       SetPrices(in, "0");
     },
     false, Costs(29, 829, "0,0029 $.", "0,0829 р.")},
    {"17 125 counts times 1.18 rounds onto the tie",
     [](TPlanInputs& in) {
       // 125 × 1.18 would be 147.5. Here the product is too large to keep the small difference and
       // rounds onto the tie, which goes to the even 148. Roubles start from that stored count:
       // 148 × 28,6 = 4232.8, hence 4233.
       in.FeeText = "0,0125";
       SetPrices(in, "0");
     },
     false, Costs(148, 4233, "0,0148 $.", "0,4233 р.")},
    {"18 a base cost on a tie stored to even",
     [](TPlanInputs& in) {
       // 101 × (50 % × 0,0449 + 50 % × 0,1) = 7,31745, or 73174.5 counts, stored as the even
       // 73174. Times 1.18 that gives 86345; a base of 73175 would have given a larger amount.
       in.MinutesText = "101";
       SetShares(in, {"50", "50", "0", "0", "0", "0"});
       in.Directions[0].PriceText = "0,0449";
       in.Directions[1].PriceText = "0,1";
     },
     false, Costs(86345, 2469467, "8,6345 $.", "246,9467 р.")},
    {"19 roubles on a tie stored to even", [](TPlanInputs& in) { in.RateText = "28,625"; }, false,
     Costs(60180, 1722652, "6,018 $.", "172,2652 р.")},
    {"20 shares that divide inexactly by 100",
     [](TPlanInputs& in) {
       SetShares(in, {"33,3333", "33,3333", "33,3334", "0", "0", "0"});
     },
     false, Costs(125867, 3599796, "12,5867 $.", "359,9796 р.")},
    {"21 a negative fee", [](TPlanInputs& in) { in.FeeText = "-10"; }, false,
     Costs(-57820, -1653652, "-5,782 $.", "-165,3652 р.")},
    {"22 the final factor leaves the range", [](TPlanInputs& in) { in.FeeText = "800000000000000"; }, false,
     kInputError},
    {"23 a bad rate after a complete amount", [](TPlanInputs& in) { in.RateText = "abc"; }, false, kInputError},
    {"24 shares stored before they are added",
     [](TPlanInputs& in) {
       // Each text is stored as 33,3333 first, so the sum is 99,9999. Adding the unrounded values
       // would give 99,99999, which rounds to 100 and would pass.
       SetShares(in, {"33,33333", "33,33333", "33,33333", "0", "0", "0"});
     },
     false, kSharesNot100},
    {"25 short calls of a whole minute",
     [](TPlanInputs& in) {
       in.ShortShareText = "50";
       in.ShortSecondsText = "60";
     },
     false, Costs(60180, 1721148, "6,018 $.", "172,1148 р.")},
    {"26 the short-call share of a fee near the top of the range",
     [](TPlanInputs& in) {
       // 6000 seconds are a divisor of 100 minutes, so the short part shrinks and the amount stays
       // in range although the fee times 1.18 alone would not. At this size the counts need nearly
       // all the digits of the extended format, so a calculation in double would miss the last
       // ones.
       in.FeeText = "883300535086971,7298";
       SetPrices(in, "0");
       in.ShortShareText = "77,9128";
       in.ShortSecondsText = "6000";
       in.RateText = "1";
     },
     false, Costs(2383345091429156085, 2383345091429156085, "238334509142915,6085 $.", "238334509142915,6085 р.")},
};

TEST_F(PlanCostTest, WorkedExamples) {
  for (const WorkedExample& e : kWorkedExamples) {
    SCOPED_TRACE(e.name);
    TPlanInputs in = DefaultPlanInputs();
    e.change(in);
    // Set after the change, so the billing mode of the table holds whatever the lambda did.
    in.PerSecond = e.perSecond;
    ExpectOutcome(CalculatePlanCost(in), e.want);
  }
}

TEST_F(PlanCostTest, WorkedExamplesUnderPointGiveTheSameCounts) {
  auto toPoint = [](std::string text) {
    for (char& c : text) {
      if (c == ',') c = '.';
    }
    return text;
  };
  // Overrides the fixture's ',' and has to come before DefaultPlanInputs, which writes its texts
  // with the current separator. The lambdas still write ',', so the whole plan goes through
  // toPoint afterwards.
  ScopedDecimalSeparator point('.');
  for (const WorkedExample& e : kWorkedExamples) {
    SCOPED_TRACE(e.name);
    TPlanInputs in = DefaultPlanInputs();
    e.change(in);
    in.PerSecond = e.perSecond;
    for (TCallDirection& d : in.Directions) {
      d.ShareText = toPoint(d.ShareText);
      d.PriceText = toPoint(d.PriceText);
    }
    for (std::string* text : {&in.FeeText, &in.MinutesText, &in.ShortShareText, &in.ShortSecondsText, &in.RateText})
      *text = toPoint(*text);
    // Named strings, because Expected holds only views of them.
    const std::string amountText = toPoint(std::string(e.want.amountText));
    const std::string roublesText = toPoint(std::string(e.want.roublesText));
    ExpectOutcome(CalculatePlanCost(in), {e.want.kind, e.want.amount, e.want.roubles, amountText, roublesText});
  }
}

struct EdgeCase {
  const char* name;
  void (*change)(TPlanInputs&);
  Expected want;
};

// These run with the default per-minute billing, so the short-call texts are read and a bad
// duration counts as an input error.
const EdgeCase kEdgeCases[] = {
    {"shares adding up to 100.0001", [](TPlanInputs& in) { in.Directions[5].ShareText = "5,0001"; }, kSharesNot100},
    {"shares of 110 and -10 pass the check",
     [](TPlanInputs& in) {
       // The sum is tested, not the single shares: 110 % × 0,04 − 10 % × 0,14 = 0,03 a minute, so
       // 3 for 100 minutes and 3,54 after the factor.
       SetShares(in, {"110", "-10", "0", "0", "0", "0"});
     },
     Costs(35400, 1012440, "3,54 $.", "101,244 р.")},
    {"a bad share wins over a wrong sum",
     [](TPlanInputs& in) {
       in.Directions[0].ShareText = "x";
       in.Directions[5].ShareText = "50";
     },
     kInputError},
    {"a bad last share wins over a wrong sum",
     [](TPlanInputs& in) {
       // The first five shares already add up to 125, yet the sixth still has to be converted
       // before the sum is judged. "5.0" is no number while ',' is the separator.
       in.Directions[0].ShareText = "70";
       in.Directions[5].ShareText = "5.0";
     },
     kInputError},
    {"a wrong sum hides every other bad field",
     [](TPlanInputs& in) {
       in.Directions[0].ShareText = "41";
       in.MinutesText = "";
       in.FeeText = "x";
       SetPrices(in, "x");
       in.ShortShareText = "x";
       in.ShortSecondsText = "x";
       in.RateText = "x";
     },
     kSharesNot100},
    {"a bad minutes text", [](TPlanInputs& in) { in.MinutesText = "1.5"; }, kInputError},
    {"a bad fee text", [](TPlanInputs& in) { in.FeeText = "-"; }, kInputError},
    {"a bad last price", [](TPlanInputs& in) { in.Directions[5].PriceText = "0,14 $"; }, kInputError},
    {"a bad duration", [](TPlanInputs& in) { in.ShortSecondsText = " "; }, kInputError},
    {"a duration of -0.003 seconds is one minute",
     [](TPlanInputs& in) {
       // −30 counts / 60 = −0.5 goes to the even zero, which means one minute. The share of 100
       // makes the whole cost depend on that divisor.
       in.ShortShareText = "100";
       in.ShortSecondsText = "-0,003";
     },
     Costs(60180, 1721148, "6,018 $.", "172,1148 р.")},
    {"a base cost beyond the range fails at its store", [](TPlanInputs& in) { in.FeeText = "922337203685477"; },
     kInputError},
    {"shares beyond the range that still add up to 100",
     [](TPlanInputs& in) {
       // The huge shares fit TMoney as texts and cancel in the sum. Zero prices keep the products
       // at 0, so this case is about the share check alone.
       SetShares(in, {"922337203685477", "-922337203685477", "100", "0", "0", "0"});
       SetPrices(in, "0");
     },
     Costs(0, 0, "0 $.", "0 р.")},
    {"roubles beyond the range",
     [](TPlanInputs& in) {
       // The amount, about 1180006, is well in range; multiplied by the rate it comes to about
       // 1.09 × 10^15, above the limit of about 9.22 × 10^14.
       in.FeeText = "1000000";
       in.RateText = "922337203";
     },
     kInputError},
    {"the largest fee leaves the range",
     [](TPlanInputs& in) {
       // With free calls the base is the fee itself and still fits, so it is the factor 1.18 that
       // leaves the range. In the earlier case of 922337203685477 the calls add 5,1 and the base
       // already does not fit.
       in.FeeText = "922337203685477,5807";
       SetPrices(in, "0");
     },
     kInputError},
};

TEST_F(PlanCostTest, BehaviourAtTheEdges) {
  for (const EdgeCase& e : kEdgeCases) {
    SCOPED_TRACE(e.name);
    TPlanInputs in = DefaultPlanInputs();
    e.change(in);
    ExpectOutcome(CalculatePlanCost(in), e.want);
  }
}

TEST_F(PlanCostTest, PerSecondBillingNeverReadsTheShortCallFields) {
  // A mix of unreadable, out-of-range and valid texts: reading one would show either as an input
  // error or, for a valid number, possibly as a changed amount.
  const char* const texts[] = {"", "abc", "1e600", "922337203685477,5808", "99999999999999", "\xFF"};
  for (const char* shortShare : texts) {
    for (const char* shortSeconds : texts) {
      SCOPED_TRACE(std::string(shortShare) + " / " + shortSeconds);
      TPlanInputs in = DefaultPlanInputs();
      in.PerSecond = true;
      in.ShortShareText = shortShare;
      in.ShortSecondsText = shortSeconds;
      const TPlanOutcome got = CalculatePlanCost(in);
      EXPECT_EQ(got.Kind, pkResult);
      EXPECT_EQ(got.Amount, 62587);
    }
  }
}

TEST(PlanDefaults, WrittenWithTheCurrentSeparator) {
  {
    ScopedDecimalSeparator comma(',');
    const TPlanInputs in = DefaultPlanInputs();
    EXPECT_EQ(in.FeeText, "0");
    EXPECT_EQ(in.MinutesText, "100");
    EXPECT_EQ(in.ShortShareText, "0");
    EXPECT_EQ(in.ShortSecondsText, "0");
    EXPECT_EQ(in.RateText, "28,6");
    EXPECT_FALSE(in.PerSecond);
    const char* const shares[] = {"40", "15", "5", "25", "10", "5"};
    const char* const prices[] = {"0,04", "0,14", "0,14", "0", "0", "0,14"};
    for (std::size_t i = 0; i < 6; ++i) {
      SCOPED_TRACE(i + 1);
      EXPECT_EQ(in.Directions[i].ShareText, shares[i]);
      EXPECT_EQ(in.Directions[i].PriceText, prices[i]);
    }
  }
  // The ',' scope has closed above, so the defaults are built afresh and have to follow the new
  // separator.
  ScopedDecimalSeparator point('.');
  const TPlanInputs in = DefaultPlanInputs();
  EXPECT_EQ(in.RateText, "28.6");
  EXPECT_EQ(in.Directions[0].PriceText, "0.04");
  EXPECT_EQ(CalculatePlanCost(in).AmountText, "6.018 $.");
}

// numerator × 2^shift / denominator by long division, one bit at a time.
struct QuotientRemainder {
  std::uint64_t q;
  std::uint64_t r;
};
// Keeps numerator × 2^i = q × denominator + r with r < denominator after i steps, so nothing is
// rounded. For 1 / 100 and a shift of 7, r doubles from 1 to 128, giving q = 1 and r = 28. The
// quotient has to fit 64 bits and the denominator may not exceed 2^63, or the doubling wraps.
QuotientRemainder ScaledQuotient(std::uint64_t numerator, int shift, std::uint64_t denominator) {
  QuotientRemainder z = {numerator / denominator, numerator % denominator};
  for (int i = 0; i < shift; ++i) {
    z.q = 2 * z.q;
    z.r = 2 * z.r;
    if (z.r >= denominator) {
      z.q += 1;
      z.r -= denominator;
    }
  }
  return z;
}

struct ConstantCase {
  const char* name;
  TExtended value;
  std::uint64_t numerator;  // the decimal is numerator / denominator
  std::uint64_t denominator;
  // Chosen so that the quotient fills 64 bits: 0.01 lies between 2^-7 and 2^-6, hence −7 − 63 =
  // −70, while 1.04 and 1.18 lie between 1 and 2, hence −63.
  int binaryExponent;  // value = signif × 2^binaryExponent
};

TEST(PlanConstants, EachIsTheNearestExtendedBelowItsDecimal) {
  const ConstantCase cases[] = {
      {"0.01", kOnePercent, 1, 100, -70},
      {"1.04", kPerSecondSurcharge, 104, 100, -63},
      {"1.18", kResultFactor, 118, 100, -63},
  };
  for (const ConstantCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The stored exponent agrees with the scale: signif × 2^(exp − bias − 63).
    EXPECT_EQ(static_cast<int>(c.value.Exp()) - TExtended::kBias - 63, c.binaryExponent);
    EXPECT_FALSE(c.value.SignBit());
    // With the top bit set the significand uses its full width, so the neighbouring values at this
    // scale are q − 1 and q + 1 and the remainder test below decides which is nearest.
    ASSERT_NE(c.value.Signif() & TExtended::kIntBit, 0u);  // normal: no shorter form exists
    // decimal × 2^-binaryExponent = q + r / denominator exactly.
    const int shift = -c.binaryExponent;
    const auto [q, r] = ScaledQuotient(c.numerator, shift, c.denominator);
    EXPECT_EQ(q, c.value.Signif());   // below: the truncated significand
    EXPECT_NE(r, 0u);                 // strictly below
    // The remainders are 24, 32 and 44 out of 100, so doubled they stay below 100 and rounding to
    // nearest agrees with truncation. This is why products with these constants can fall just
    // under a decimal tie.
    EXPECT_LT(2 * r, c.denominator);  // nearer to q than to q + 1
  }
}

TEST(PlanConstants, AgreeWithTheHostExtended) {
  // The run-time skip does not replace the #if below: FromHost is named only where the macro is
  // defined, so other hosts can still compile the test.
  if (!testing::kHostIsX87) GTEST_SKIP() << "long double is not the x87 extended format here";
#if defined(ZOLVEX_HOST_X87)
  EXPECT_TRUE(SameBits(kOnePercent, testing::FromHost(0.01L)));
  EXPECT_TRUE(SameBits(kPerSecondSurcharge, testing::FromHost(1.04L)));
  EXPECT_TRUE(SameBits(kResultFactor, testing::FromHost(1.18L)));
#endif
}

}  // namespace
}  // namespace calc
