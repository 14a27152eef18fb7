// SPDX-License-Identifier: MIT
// Properties of the plan cost over random plans, under both separators:
// a valid plan whose values cannot overflow gives a result whose texts read
// back to its counts; shares that do not add up to 100 give the share
// outcome whatever the other fields hold; and, where long double is the
// 80-bit format, any plan (figures across the whole TMoney range, long
// texts, junk) gives the outcome and counts of the plain long double
// rendering of the steps (tests/calc/extended_model.h), rounding ties included.
//
// Seeded as tests/test_seed.h says; a failure prints the plan.
//
// Built with -ffp-contract=off (tests/calc/CMakeLists.txt): the long double
// rendering must not be fused or regrouped by the compiler.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/plan_cost.h"
#include "calc/plan_defaults.h"
#include "tests/calc/extended_model.h"
#include "tests/scoped_decimal_separator.h"
#include "tests/test_seed.h"

namespace calc {
namespace {

using Random = std::mt19937_64;
using testing::ScopedDecimalSeparator;

constexpr std::string_view kAmountSuffix = " $.";
constexpr std::string_view kRoublesSuffix = " \u0440.";
constexpr TMoney kHundredPerCent = 100 * kMoneyOne;

Random SeededRandom() { return Random(TestSeed(1180)); }

// A uniform count in [low, high].
TMoney Between(Random& random, TMoney low, TMoney high) {
  return std::uniform_int_distribution<TMoney>(low, high)(random);
}

bool OneIn(Random& random, int n) { return std::uniform_int_distribution<int>(0, n - 1)(random) == 0; }

// A count anywhere in TMoney, spread evenly over its number of digits (1 to
// 19), either end of the range now and then.
TMoney AnyCount(Random& random) {
  constexpr TMoney kMin = std::numeric_limits<TMoney>::min();
  constexpr TMoney kMax = std::numeric_limits<TMoney>::max();
  if (OneIn(random, 20)) return OneIn(random, 2) ? kMin : kMax;
  const auto digits = Between(random, 1, 19);
  TMoney low = 1;
  for (TMoney d = 1; d < digits; ++d) low *= 10;
  const TMoney magnitude = Between(random, digits == 1 ? 0 : low, digits == 19 ? kMax : 10 * low - 1);
  return OneIn(random, 2) ? -magnitude : magnitude;
}

char OtherSeparator(char separator) { return separator == ',' ? '.' : ','; }

// A text that converts exactly to `count` under `separator`, in one of the
// forms a user may type: the digits of |count| (padded with leading zeros,
// a few or hundreds) split anywhere by the separator, with the exponent that
// puts the value back in place (so the digit run is read as one integer
// below 2^64 and no scaling rounds), trailing zeros in the fraction as far
// as the run stays below 2^64, a "+", blanks on either side. "5,1025",
// "51025e-4", ",0051025e3", " +05,10250 ".
std::string ValidText(Random& random, TMoney count, char separator) {
  if (OneIn(random, 3)) return MoneyToText(count);
  const bool negative = count < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  std::string digits = std::to_string(magnitude);
  // Every run of 19 digits is below 2^64.
  const auto roomForZeros = static_cast<TMoney>(19 - digits.size());
  const TMoney leadingZeros = OneIn(random, 8) ? Between(random, 6, 400) : Between(random, 0, 5);
  digits.insert(0, static_cast<std::size_t>(leadingZeros), '0');
  // Fraction digits: as many as the value has (4) most of the time, else any.
  std::size_t fraction =
      OneIn(random, 2) ? 4 : static_cast<std::size_t>(Between(random, 0, static_cast<TMoney>(digits.size())));
  if (fraction > digits.size()) fraction = digits.size();
  std::string text(OneIn(random, 4) ? static_cast<std::size_t>(Between(random, 1, 2)) : 0, ' ');
  if (negative) {
    text += '-';
  } else if (OneIn(random, 8)) {
    text += '+';
  }
  text.append(digits, 0, digits.size() - fraction);
  if (fraction > 0 || OneIn(random, 6)) {
    text += separator;
    text.append(digits, digits.size() - fraction, fraction);
    // Trailing zeros: the scaling then divides exactly by a power of ten.
    if (roomForZeros > 0 && OneIn(random, 4)) {
      text.append(static_cast<std::size_t>(Between(random, 1, roomForZeros)), '0');
    }
  }
  const long long exponent = static_cast<long long>(fraction) - 4;
  if (exponent != 0) {
    text += OneIn(random, 2) ? 'e' : 'E';
    text += exponent < 0 ? "-" : (OneIn(random, 3) ? "+" : "");
    text += std::to_string(exponent < 0 ? -exponent : exponent);
  } else if (OneIn(random, 10)) {
    text += OneIn(random, 2) ? "e0" : "E+0";
  }
  if (OneIn(random, 4)) text.append(static_cast<std::size_t>(Between(random, 1, 2)), ' ');
  return text;
}

// Texts that are not valid numbers under `separator`, or valid ones far out
// of range.
std::vector<std::string> JunkTexts(char separator) {
  const char other = OtherSeparator(separator);
  return {
      "",
      " ",
      "abc",
      std::string("1") + other + "5",
      std::string("1") + separator + "2" + separator + "3",
      "1e600",
      "1e5000",
      std::string("922337203685477") + separator + "5808",
      "99999999999999999999999",
      "-1e15",
      "- 5",
      "5-",
      "+-1",
      "\t1",
      "1\xc2\xa0",                 // a non-breaking space
      "\xd0\xbf\xd1\x8f\xd1\x82",  // Cyrillic
      "\xef\xbc\x95",              // a full-width digit
      std::string("1\0"
                  "2",
                  3),
      "\xff\xfe",
      "0x10",
      "inf",
      "nan",
  };
}

// One of `junk`, or sometimes plain random bytes (invalid UTF-8 and NUL
// included), which may even be a number.
std::string JunkText(Random& random, const std::vector<std::string>& junk) {
  if (!OneIn(random, 4)) return junk[static_cast<std::size_t>(Between(random, 0, std::ssize(junk) - 1))];
  std::string bytes(static_cast<std::size_t>(Between(random, 0, 12)), '\0');
  for (char& c : bytes) c = static_cast<char>(Between(random, 0, 255));
  return bytes;
}

// Figures next to the steps' ties and edges, written with ','.
constexpr std::string_view kEdgeFigures[] = {
    "1e14",
    "922337203685477,5807",
    "-922337203685477,5808",
    "0,0025",
    "0,0125",
    "0,003",
    "0,0031",
    "0,009",
    "-0,003",
    "33,3333",
    "1e-3",
    "-0",
    ",",
    "0,00005",
    "60",
    "99999999999",
    "1e9",
};

// A text the conversion must round: more than four decimals, or a run of
// digits too long to be read exactly, with or without an exponent.
std::string RoundedText(Random& random, char separator) {
  auto digitRun = [&](TMoney length) {
    std::string run(static_cast<std::size_t>(length), '0');
    for (char& c : run) c = static_cast<char>('0' + Between(random, 0, 9));
    return run;
  };
  std::string text = OneIn(random, 4) ? "-" : "";
  if (OneIn(random, 2)) {
    text += digitRun(Between(random, 0, 3)) + separator + digitRun(4) + (OneIn(random, 2) ? "5" : digitRun(1));
    return text;
  }
  const TMoney length = Between(random, 20, 600);
  const TMoney integerDigits = Between(random, 0, 20);
  text += digitRun(std::min(length, integerDigits)) + separator + digitRun(length - std::min(length, integerDigits));
  if (OneIn(random, 2)) text += "e" + std::to_string(Between(random, -40, 40));
  return text;
}

// A figure of another kind than ValidText's: an edge, junk or one to round.
std::string OtherText(Random& random, char separator, const std::vector<std::string>& junk) {
  switch (Between(random, 0, 2)) {
    case 0: {
      std::string text(kEdgeFigures[static_cast<std::size_t>(Between(random, 0, std::ssize(kEdgeFigures) - 1))]);
      std::replace(text.begin(), text.end(), ',', separator);
      return text;
    }
    case 1: return JunkText(random, junk);
    default: return RoundedText(random, separator);
  }
}

// Six share counts adding up to exactly 100 per cent: whole per cents, any
// four-decimal counts (negative ones too), or a single direction.
std::array<TMoney, 6> SharesOf100(Random& random) {
  std::array<TMoney, 6> shares{};
  TMoney rest = kHundredPerCent;
  switch (Between(random, 0, 2)) {
    case 0:
      for (std::size_t i = 0; i + 1 < shares.size(); ++i) {
        shares[i] = Between(random, 0, rest / kMoneyOne) * kMoneyOne;
        rest -= shares[i];
      }
      break;
    case 1:
      for (std::size_t i = 0; i + 1 < shares.size(); ++i) {
        shares[i] = OneIn(random, 5) ? 0 : Between(random, -kHundredPerCent, 2 * kHundredPerCent);
        rest -= shares[i];
      }
      break;
    default: break;
  }
  shares.back() = rest;
  std::shuffle(shares.begin(), shares.end(), random);
  return shares;
}

// The figures of one plan as counts. Within reach kNoOverflow nothing
// overflows: |fee| <= 10^4, minutes <= 10^4, |price| <= 10, |short share|
// <= 100 per cent, |rate| <= 1000; the largest amount stays near 3 * 10^10.
// With kWholeRange each figure may be any count instead, and two shares may
// be huge and opposite.
struct PlanCounts {
  std::array<TMoney, 6> shares;
  std::array<TMoney, 6> prices;
  TMoney fee, minutes, shortShare, shortSeconds, rate;
  bool perSecond;
};

enum class Reach { kNoOverflow, kWholeRange };

// Replaces every figure by one of any size now and then.
void SpreadOverTheWholeRange(Random& random, PlanCounts& p) {
  if (OneIn(random, 4)) {
    // Still adding up to 100 per cent: every partial sum is an integer
    // below 2^64, so exact in the extended format.
    const auto i = static_cast<std::size_t>(Between(random, 0, 5));
    const auto j = (i + static_cast<std::size_t>(Between(random, 1, 5))) % 6;
    const TMoney huge = AnyCount(random) / 2;
    p.shares[i] += huge;
    p.shares[j] -= huge;
  }
  for (TMoney* figure : {&p.prices[0], &p.prices[1], &p.prices[2], &p.prices[3], &p.prices[4], &p.prices[5], &p.fee,
                         &p.minutes, &p.shortShare, &p.shortSeconds, &p.rate}) {
    if (OneIn(random, 3)) *figure = AnyCount(random);
  }
}

PlanCounts RandomPlanCounts(Random& random, Reach reach) {
  PlanCounts p{};
  p.shares = SharesOf100(random);
  const bool freeCalls = OneIn(random, 4);  // then the cost is the fee alone
  for (TMoney& price : p.prices) {
    price = freeCalls || OneIn(random, 5) ? 0 : Between(random, -10 * kMoneyOne, 10 * kMoneyOne);
  }
  p.minutes = OneIn(random, 10) ? 0 : Between(random, 0, 10000 * kMoneyOne);
  p.fee = Between(random, -10000 * kMoneyOne, 10000 * kMoneyOne);
  // A count ending in 25 or 75: its exact product with 1.18 ends in half a
  // count, so the extended product decides the store.
  if (freeCalls || OneIn(random, 4)) p.fee = p.fee / 100 * 100 + (OneIn(random, 2) ? 25 : 75);
  p.shortShare = OneIn(random, 4) ? 0 : Between(random, -kHundredPerCent, kHundredPerCent);
  // Durations near multiples of 0.003 seconds (30 counts): count ÷ 60 lies on
  // or next to half a count. (One draw per statement, so that every compiler
  // draws in the same order and a seed gives the same plans.)
  switch (Between(random, 0, 3)) {
    case 0: p.shortSeconds = 0; break;
    case 1:
      p.shortSeconds = 30 * Between(random, -20, 20);
      p.shortSeconds += Between(random, -1, 1);
      break;
    case 2:
      p.shortSeconds = 30 * Between(random, -20000, 20000);
      p.shortSeconds += Between(random, -1, 1);
      break;
    default: p.shortSeconds = Between(random, -60 * kMoneyOne, 120 * kMoneyOne); break;
  }
  p.rate = OneIn(random, 20) ? -Between(random, 0, 1000 * kMoneyOne) : Between(random, 0, 1000 * kMoneyOne);
  p.perSecond = OneIn(random, 2);
  if (reach == Reach::kWholeRange) SpreadOverTheWholeRange(random, p);
  return p;
}

TPlanInputs TextsOf(Random& random, const PlanCounts& p, char separator) {
  TPlanInputs in;
  for (std::size_t i = 0; i < in.Directions.size(); ++i) {
    in.Directions[i].ShareText = ValidText(random, p.shares[i], separator);
    in.Directions[i].PriceText = ValidText(random, p.prices[i], separator);
  }
  in.FeeText = ValidText(random, p.fee, separator);
  in.MinutesText = ValidText(random, p.minutes, separator);
  in.ShortShareText = ValidText(random, p.shortShare, separator);
  in.ShortSecondsText = ValidText(random, p.shortSeconds, separator);
  in.RateText = ValidText(random, p.rate, separator);
  in.PerSecond = p.perSecond;
  return in;
}

// Every text field of a plan.
std::array<std::string*, 17> FieldTexts(TPlanInputs& in) {
  std::array<std::string*, 17> texts{&in.FeeText, &in.MinutesText, &in.ShortShareText, &in.ShortSecondsText,
                                     &in.RateText};
  for (std::size_t d = 0; d < in.Directions.size(); ++d) {
    texts[5 + 2 * d] = &in.Directions[d].ShareText;
    texts[6 + 2 * d] = &in.Directions[d].PriceText;
  }
  return texts;
}

std::string Describe(const TPlanInputs& in, char separator) {
  std::ostringstream out;
  const auto text = [](const std::string& t) { return ::testing::PrintToString(t); };
  out << "separator '" << separator << "', " << (in.PerSecond ? "per second" : "per minute") << "\n  fee "
      << text(in.FeeText) << ", minutes " << text(in.MinutesText) << ", rate " << text(in.RateText) << ", short share "
      << text(in.ShortShareText) << ", short seconds " << text(in.ShortSecondsText);
  for (const TCallDirection& d : in.Directions)
    out << "\n  share " << text(d.ShareText) << " price " << text(d.PriceText);
  return out.str();
}

// The number in front of `suffix` in a result text, checked to be written
// as MoneyToText writes it.
void ExpectReadsBack(const std::string& text, std::string_view suffix, TMoney count) {
  ASSERT_GE(text.size(), suffix.size()) << text;
  const std::string_view tail = std::string_view(text).substr(text.size() - suffix.size());
  ASSERT_EQ(tail, suffix) << text;
  const std::string number = text.substr(0, text.size() - suffix.size());
  EXPECT_EQ(ParseMoney(number), count) << text;
  EXPECT_EQ(number, MoneyToText(count)) << text;
}

// Round to nearest for the host long double model while a test runs.
class ScopedRoundToNearest {
 public:
  ScopedRoundToNearest() : saved_(std::fegetround()) { std::fesetround(FE_TONEAREST); }
  ~ScopedRoundToNearest() { std::fesetround(saved_); }
  ScopedRoundToNearest(const ScopedRoundToNearest&) = delete;
  ScopedRoundToNearest& operator=(const ScopedRoundToNearest&) = delete;

 private:
  int saved_;
};

TEST(PlanCostPropertyTest, GeneratedTextsConvertToTheirCounts) {
  Random random = SeededRandom();
  for (const char separator : {',', '.'}) {
    const ScopedDecimalSeparator scoped(separator);
    for (int i = 0; i < 20000; ++i) {
      const TMoney count = OneIn(random, 2) ? Between(random, -10000 * kMoneyOne, 10000 * kMoneyOne) : AnyCount(random);
      const std::string text = ValidText(random, count, separator);
      ASSERT_EQ(ParseMoney(text), count) << ::testing::PrintToString(text);
    }
  }
}

TEST(PlanCostPropertyTest, ValidPlansGiveAResultWhoseTextsReadBack) {
  Random random = SeededRandom();
  for (int i = 0; i < 100000; ++i) {
    const char separator = OneIn(random, 2) ? ',' : '.';
    const ScopedDecimalSeparator scoped(separator);
    const TPlanInputs in = TextsOf(random, RandomPlanCounts(random, Reach::kNoOverflow), separator);
    const TPlanOutcome got = CalculatePlanCost(in);
    ASSERT_EQ(got.Kind, pkResult) << "plan " << i << ": " << Describe(in, separator);
    ExpectReadsBack(got.AmountText, kAmountSuffix, got.Amount);
    ExpectReadsBack(got.RoublesText, kRoublesSuffix, got.Roubles);
    if (::testing::Test::HasFailure()) FAIL() << "plan " << i << ": " << Describe(in, separator);
  }
}

TEST(PlanCostPropertyTest, SharesNotAddingUpTo100WinOverJunkInEveryOtherField) {
  Random random = SeededRandom();
  const std::vector<std::string> junkUnder[] = {JunkTexts(','), JunkTexts('.')};
  for (int i = 0; i < 100000; ++i) {
    const bool point = OneIn(random, 2);
    const char separator = point ? '.' : ',';
    const std::vector<std::string>& junk = junkUnder[point ? 1 : 0];
    const ScopedDecimalSeparator scoped(separator);
    std::array<TMoney, 6> shares = SharesOf100(random);
    // Off by one count, by a little, or by anything up to 10^8 per cent.
    TMoney offBy = OneIn(random, 2) ? 1 : -1;
    if (!OneIn(random, 3)) {
      const TMoney low = OneIn(random, 2) ? -kHundredPerCent : 1;
      const TMoney high = OneIn(random, 2) ? kHundredPerCent : 1000000000000;
      offBy = Between(random, low, high);
    }
    shares[static_cast<std::size_t>(Between(random, 0, 5))] += offBy == 0 ? 1 : offBy;
    TPlanInputs in;
    for (std::size_t d = 0; d < in.Directions.size(); ++d) {
      in.Directions[d].ShareText = ValidText(random, shares[d], separator);
      in.Directions[d].PriceText = JunkText(random, junk);
    }
    for (std::string* text : {&in.FeeText, &in.MinutesText, &in.ShortShareText, &in.ShortSecondsText, &in.RateText}) {
      *text = JunkText(random, junk);
    }
    in.PerSecond = OneIn(random, 2);

    const TPlanOutcome got = CalculatePlanCost(in);
    ASSERT_EQ(got.Kind, pkSharesNot100) << "plan " << i << ": " << Describe(in, separator);
    ASSERT_EQ(got.Amount, 0) << "plan " << i;
    ASSERT_EQ(got.Roubles, 0) << "plan " << i;
    ASSERT_EQ(got.AmountText, "") << "plan " << i;
    ASSERT_EQ(got.RoublesText, "") << "plan " << i;
  }
}

TEST(PlanCostPropertyTest, AnyPlanAgreesWithTheStepsInHostExtended) {
  if (!testing::kHostHasExtended) GTEST_SKIP() << "long double is not the 80-bit format here";
  const ScopedRoundToNearest nearest;
  Random random = SeededRandom();
  const std::vector<std::string> junkUnder[] = {JunkTexts(','), JunkTexts('.')};
  for (int i = 0; i < 300000; ++i) {
    const bool point = OneIn(random, 2);
    const char separator = point ? '.' : ',';
    const ScopedDecimalSeparator scoped(separator);
    TPlanInputs in = TextsOf(random, RandomPlanCounts(random, Reach::kWholeRange), separator);
    for (std::string* text : FieldTexts(in)) {
      if (OneIn(random, 12)) *text = OtherText(random, separator, junkUnder[point ? 1 : 0]);
    }
    const TPlanOutcome want = testing::ModelPlanCost(in, separator);
    const TPlanOutcome got = CalculatePlanCost(in);
    ASSERT_EQ(got.Kind, want.Kind) << "plan " << i << ": " << Describe(in, separator);
    ASSERT_EQ(got.Amount, want.Amount) << "plan " << i << ": " << Describe(in, separator);
    ASSERT_EQ(got.Roubles, want.Roubles) << "plan " << i << ": " << Describe(in, separator);
  }
}

}  // namespace
}  // namespace calc
