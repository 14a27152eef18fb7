// SPDX-License-Identifier: MIT
// Money text conversion, money text writing and the store rule.
#include "calc/money.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/calc/extended_model.h"
#include "tests/scoped_decimal_separator.h"
#include "tests/test_seed.h"

namespace calc {
namespace {

// Checks the conversions between money text and TMoney counts, where one count is a ten-thousandth
// of a unit, and the rounding of extended values to counts. Tables of named rows drive much of the
// file, each row tagged with SCOPED_TRACE so that a failure shows its name. ParseMoney and
// MoneyToText take no separator argument, so a ScopedDecimalSeparator must be alive around the
// calls, held by a fixture or by a helper. The last tests use seeded random input: counts are
// written and read back, and texts are compared with a separate model.
constexpr std::uint32_t kRandomTextsSeed = 10000;

using namespace std::literals;
using testing::ScopedDecimalSeparator;

constexpr TMoney kMin = std::numeric_limits<TMoney>::min();
constexpr TMoney kMax = std::numeric_limits<TMoney>::max();

// The view's full length is copied, so a text with embedded NULs or a megabyte of digits is
// expected back whole in the message.
std::string ConvertMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

// Fails the test unless `text` is rejected with its own message, unshortened.
void ExpectInvalid(std::string_view text) {
  try {
    // Returning normally is itself the failure, and the count is printed to show what was
    // accepted. An exception of another type is not caught here and fails the test on its own.
    const TMoney count = ParseMoney(text);
    ADD_FAILURE() << "converted to " << count;
  } catch (const EConvertError& e) {
    // The comparison is wrapped in EXPECT_TRUE because EXPECT_EQ would print both strings, and a
    // huge case would then dump a megabyte. Only the first 200 characters are logged.
    EXPECT_TRUE(e.Message() == ConvertMessage(text)) << "message: " << e.Message().substr(0, 200);
  }
}

std::string WithSeparator(std::string_view text, char separator) {
  std::string result(text);
  for (char& c : result) {
    if (c == ',') c = separator;
  }
  return result;
}

class CommaSeparator : public ::testing::Test {
  // GoogleTest builds a new fixture object for each test, so this member sets the separator before
  // the body starts and holds it until the body ends.
  ScopedDecimalSeparator separator_{','};
};

class PointSeparator : public ::testing::Test {
  ScopedDecimalSeparator separator_{'.'};
};

// The text and printed fields differ when the input is not in shortest form: "  12 " converts to
// 120000 counts, which prints as "12".
struct ParseCase {
  const char* name;
  std::string_view text;  // written with ','
  TMoney count;
  std::string_view printed;  // MoneyToText of count, with ','
};

// The documented edge cases, separator ','.
const ParseCase kEdgeCases[] = {
    {"default price", "0,04", 400, "0,04"},
    {"other default price", "0,14", 1400, "0,14"},
    {"default rate", "28,6", 286000, "28,6"},
    {"default minutes", "100", 1000000, "100"},
    {"blanks around", "  12 ", 120000, "12"},
    {"plus sign", "+5", 50000, "5"},
    {"negative fraction", "-3,25", -32500, "-3,25"},
    {"separator without fraction", "5,", 50000, "5"},
    {"fraction without integer", ",5", 5000, "0,5"},
    {"lone separator", ",", 0, "0"},
    {"negative zero", "-0", 0, "0"},
    {"exponent", "1e3", 10000000, "1000"},
    {"negative exponent", "1,5E-2", 150, "0,015"},
    {"exponent without digits", "1e", 10000, "1"},
    {"one count", "0,0001", 1, "0,0001"},
    {"half a count rounds to even 0", "0,00005", 0, "0"},
    {"1.5 counts round to even 2", "0,00015", 2, "0,0002"},
    {"2.5 counts round to even 2", "0,00025", 2, "0,0002"},
    {"above the tie rounds up", "0,000251", 3, "0,0003"},
    {"negative tie rounds to even", "-0,00015", -2, "-0,0002"},
    {"tie at 600000.5 counts rounds down", "60,00005", 600000, "60"},
    {"many digits both sides", "1234567,89", 12345678900, "1234567,89"},
    {"leading zeros", "00000000000000000000000001", 10000, "1"},
    {"exponent far below", "1e-600", 0, "0"},
    {"largest count", "922337203685477,5807", kMax, "922337203685477,5807"},
    {"smallest count", "-922337203685477,5808", kMin, "-922337203685477,5808"},
};

TEST_F(CommaSeparator, EdgeCasesConvertAndPrint) {
  for (const ParseCase& c : kEdgeCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseMoney(c.text), c.count);
    // Printing starts from the count in the table, not from the parsed result, so an error in one
    // direction does not hide or cause one in the other.
    EXPECT_EQ(MoneyToText(c.count), c.printed);
  }
}

TEST_F(PointSeparator, EdgeCasesConvertAndPrintWithPoint) {
  for (const ParseCase& c : kEdgeCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseMoney(WithSeparator(c.text, '.')), c.count);
    EXPECT_EQ(MoneyToText(c.count), WithSeparator(c.printed, '.'));
  }
}

TEST_F(PointSeparator, CommaIsNotASeparator) {
  for (const ParseCase& c : kEdgeCases) {
    // Rows without a comma, such as "100", mean the same under either separator and would convert,
    // so only rows that contain one can be expected to fail.
    if (c.text.find(',') == std::string_view::npos) continue;
    SCOPED_TRACE(c.name);
    ExpectInvalid(c.text);
  }
}

struct InvalidCase {
  const char* name;
  std::string_view text;
};

const InvalidCase kInvalidUnderComma[] = {
    {"empty", ""},
    {"one blank", " "},
    {"lone minus", "-"},
    {"lone plus", "+"},
    {"blank between sign and digits", "- 5"},
    {"two signs", "+-5"},
    {"trailing sign", "5-"},
    {"exponent without mantissa", "e5"},
    {"separator then exponent only", "-e5"},
    {"point where the separator is comma", "0.04"},
    {"thousands blank", "1 000"},
    {"second separator", "1,2,3"},
    {"letters after digits", "12abc"},
    {"leading tab", "\t5"},
    {"trailing tab", "5\t"},
    {"leading no-break space",
     "\xC2\xA0"
     "5"},
    {"trailing no-break space", "5\xC2\xA0"},
    {"Cyrillic digits word", "\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C"},
    {"Cyrillic er after digits", "5\xD1\x80"},
    {"invalid UTF-8 byte", "5\xFF"},
    {"lone continuation byte", "\x80"},
    {"fullwidth digit", "\xEF\xBC\x95"},
    {"one count above the largest", "922337203685477,5808"},
    {"one count below the smallest", "-922337203685477,5809"},
    {"largest count rounded up while accumulating", "922337203685477,58074"},
    {"exponent 600 overflows the range", "1e600"},
    {"exponent 499 is still out of range", "1e499"},
    {"digit left behind after the exponent stop", "1e5000"},
    {"zero with a digit left behind", "0e5000"},
    {"exponent 15 leaves the range", "1e15"},
    {"blank inside the exponent", "1e 5"},
    {"blank before the exponent", "1 e5"},
    {"two exponent signs", "1e+-5"},
    {"exponent with separator", "1e2,5"},
    {"two exponents", "1e2e3"},
    {"hex prefix", "0x10"},
    {"infinity word", "INF"},
    {"nan word", "NAN"},
    {"embedded NUL", "1\0002"sv},
    {"trailing NUL", "12\0"sv},
    {"only NUL", "\0"sv},
    {"NUL before blanks", "5\0 "sv},
    {"digits 2^64 and beyond", "18446744073709551616"},
    {"count 2^64 minus one", "1844674407370955,1615"},
};

TEST_F(CommaSeparator, InvalidTextsRepeatTheTextInTheMessage) {
  for (const InvalidCase& c : kInvalidUnderComma) {
    SCOPED_TRACE(c.name);
    ExpectInvalid(c.text);
  }
}

TEST_F(CommaSeparator, MessageOfAnEmptyText) {
  try {
    ParseMoney("");
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    // The message is spelled out instead of built by ConvertMessage, so a mistake in that helper
    // cannot go unnoticed here.
    EXPECT_STREQ(e.what(), "'' is not a valid floating point value");
  }
}

TEST_F(CommaSeparator, FailureIsAConvertErrorNotAMathError) {
  // The three texts are too large in different ways: 10^600 fits an extended value but not a
  // count, the second is exactly 2^63 counts, and 10^4999 exceeds even the extended range.
  // RoundToMoney reports range errors as EInvalidOp, which must not reach the caller of
  // ParseMoney.
  for (const std::string_view text : {"1e600"sv, "922337203685477,5808"sv, "1e4999"sv}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseMoney(text), EConvertError);
  }
}

// Exponents, long fractions and scaling in several steps.
const ParseCase kScaleCases[] = {
    {"zero with exponent 600 stops cleanly", "0e600", 0, "0"},
    {"zero with the largest exponent read", "0e4999", 0, "0"},
    {"leading zeros in the exponent do not count", "1e0000000000000000000003", 10000000, "1000"},
    {"plus exponent", "1e+2", 1000000, "100"},
    {"exponent sign without digits", "1e-", 10000, "1"},
    {"capital E without digits", "7E", 70000, "7"},
    {"separator then exponent", "1,E2", 1000000, "100"},
    {"fraction then exponent", ",5e1", 50000, "5"},
    {"one count by exponent", "1e-4", 1, "0,0001"},
    {"a tenth of a count", "1e-5", 0, "0"},
    {"half a count by exponent", "5e-5", 0, "0"},
    {"1.5 counts by exponent", "15e-5", 2, "0,0002"},
    {"exponent 14 fits", "1e14", 1000000000000000000, "100000000000000"},
    {"negative below 10^-600", "-1e-600", 0, "0"},
    {"forty fraction digits and exponent 40", "0,0000000000000000000000000000000000000001e40", 10000, "1"},
    {"trailing zeros scaled down in two steps", "1234,5678000000000000000000000000000000000000", 12345678, "1234,5678"},
    {"2^64 minus one scaled down", "0,18446744073709551615", 1845, "0,1845"},
    // A tie decided on the rounded extended value, not on the decimal:
    // decimal rounding gives ...806 (even); the accumulation rounds 20
    // digits up to ...758072, which divides to ...807.2.
    {"twenty digits rounded while accumulating", "922337203685477,58065", kMax, "922337203685477,5807"},
    // 564 digits, 549 of them decimals: divided by 10^1, 10^32 and 10^512
    // in that order; the reverse order gives one count more.
    {"a long fraction scaled down in three ordered steps",
     "592899903248439,47139795681350213577000358889675470778293359892351200174842680570858151802047307"
     "900349469249719557450423440819390078856602321950304439388983822330334670701122105748657712544174"
     "637506642046810196549410391686494660722052618910223337026629551511372897124250537369401208148119"
     "742095789436955770557322284859297607839560132671392324884014305380375101817207223851362844378163"
     "787686798788454846417204269529136835389643129334132381287551076311914807451067238224732556367920"
     "2377552757896550520244950723712406234180258267201957241282948552473173073500443641011",
     5928999032484394712, "592899903248439,4712"},
};

TEST_F(CommaSeparator, ExponentAndScaling) {
  for (const ParseCase& c : kScaleCases) {
    SCOPED_TRACE(c.name);
    // The decimals, the exponent and the factor 10^4 for counts add up to one power of ten. Forty
    // decimals with e40 leave 10^4, so the digit 1 becomes 10000 counts. In the long row 549
    // decimals less 4 leave a division by 10^545, and 545 is 1 + 32 + 512, the three steps named
    // there.
    EXPECT_EQ(ParseMoney(c.text), c.count);
    EXPECT_EQ(MoneyToText(c.count), c.printed);
  }
}

// The text is an owning string because these inputs are assembled at run time, and a view would
// outlive its temporary. The count is not read when valid is false.
struct LongCase {
  const char* name;
  std::string text;
  bool valid;
  TMoney count;
};

std::vector<LongCase> LongCases() {
  const std::string megabyteOfZeros(1 << 20, '0');
  const std::string megabyteOfBlanks(1 << 20, ' ');
  // With 596 zeros before the 5 there are 597 decimals, so e600 leaves 5 × 10^3 units, or 50000000
  // counts. The "places below" figures are the decimals less 4, less any exponent: 5122 zeros and
  // a 9 make 5123 decimals, hence 5119, while 125 decimals with e-4999 make 5120. The 10^4940 row
  // would equal 1 after scaling, but the digits alone already exceed the extended range.
  return {
      {"a megabyte of zeros then 1", megabyteOfZeros + "1", true, 10000},
      {"1 then a megabyte of zeros overflows", "1" + megabyteOfZeros, false, 0},
      {"a megabyte of nines overflows", std::string(1 << 20, '9'), false, 0},
      {"a megabyte of fraction zeros then 1", "," + megabyteOfZeros + "1", true, 0},
      {"a megabyte of fraction digits overflows", "1," + std::string(1 << 20, '7'), false, 0},
      {"blanks a megabyte each side", megabyteOfBlanks + "-1" + megabyteOfBlanks, true, -10000},
      {"a megabyte of zeros then a letter", megabyteOfZeros + "x", false, 0},
      {"596 fraction zeros against exponent 600", "0," + std::string(596, '0') + "5e600", true, 50000000},
      {"10^4930 accumulated, scaled back", "1" + std::string(4930, '0') + "e-4930", true, 10000},
      {"10^4940 overflows while accumulating", "1" + std::string(4940, '0') + "e-4940", false, 0},
      {"9 × 10^5000 overflows before the exponent scales it", "9" + std::string(5000, '0') + "e-4999", false, 0},
      {"5119 places below underflow in three steps", "," + std::string(5122, '0') + "9", true, 0},
      {"5120 places below give 0 at once", "," + std::string(5123, '0') + "9", true, 0},
      {"5120 places below, reached with the exponent", "," + std::string(124, '0') + "9e-4999", true, 0},
  };
}

TEST_F(CommaSeparator, HugeTexts) {
  for (const LongCase& c : LongCases()) {
    SCOPED_TRACE(c.name);
    if (c.valid) {
      EXPECT_EQ(ParseMoney(c.text), c.count);
    } else {
      ExpectInvalid(c.text);
    }
  }
}

// A value out of range one count either side, and the tie of the last count.
TEST_F(CommaSeparator, RangeEdgesThroughLongFractions) {
  EXPECT_EQ(ParseMoney("922337203685477,58070"), kMax);
  EXPECT_EQ(ParseMoney("-922337203685477,58080"), kMin);
  // This is -9223372036854775808.5 counts, and exact ties-to-even would give kMin. Its twenty
  // digits do not fit a 64-bit significand, though: near this size values are 8 apart, so ...58085
  // becomes ...58088, and a tenth of that rounds to ...5809, one past the smallest count.
  ExpectInvalid("-922337203685477,58085");
  EXPECT_EQ(ParseMoney("92233720368547758,07e-2"), kMax);
}

// The value is already in counts, not units, so 2.5 here means two and a half counts. The test of
// rejected values reuses the type and leaves count at 0 unread.
struct RoundCase {
  const char* name;
  TExtended value;
  TMoney count;
};

// (twice / 2) exactly: the exponent lowered by one.
template <typename I>
TExtended Half(I twice) {
  // Five is 1.25 × 2^2, and one less in the exponent gives 1.25 × 2^1 = 2.5 with the significand
  // and sign untouched. The argument must not be zero, whose exponent field has nothing to lower.
  const TExtended t(twice);
  return TExtended::FromBits(static_cast<std::uint16_t>(t.SignExp() - 1), t.Signif());
}

TEST(RoundToMoney, TiesGoToEvenAndRangeEdgesHold) {
  // The two rows beside a half are 0.5 - 2^-65 and 0.5 + 2^-64, the nearest extended values on
  // each side. The last row passes 2^64 - 3, which needs an unsigned argument, and its half is
  // kMax - 0.5, a tie that goes down to the even kMax - 1.
  const RoundCase cases[] = {
      {"2.5 to 2", Half(5), 2},
      {"3.5 to 4", Half(7), 4},
      {"-2.5 to -2", Half(-5), -2},
      {"-3.5 to -4", Half(-7), -4},
      {"0.5 to 0", Half(1), 0},
      {"-0.5 to 0", Half(-1), 0},
      {"1.5 to 2", Half(3), 2},
      {"just below a half to 0", TExtended::FromBits(TExtended::kBias - 2, ~std::uint64_t{0}), 0},
      {"just above a half to 1", TExtended::FromBits(TExtended::kBias - 1, TExtended::kIntBit | 1), 1},
      {"smallest subnormal to 0", TExtended::FromBits(0, 1), 0},
      {"negative zero to 0", TExtended::FromBits(TExtended::kSignBit, 0), 0},
      {"largest count", TExtended(kMax), kMax},
      {"smallest count", TExtended(kMin), kMin},
      {"tie below the largest to even", Half(std::uint64_t{2} * (kMax - 1) + 1), kMax - 1},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoundToMoney(c.value), c.count);
  }
}

TEST(RoundToMoney, OutsideTheRangeIsAnInvalidOperation) {
  const RoundCase cases[] = {
      // 9223372036854775807.5: 64 bits of integer and one of fraction.
      {"largest count plus a half ties to 2^63", TExtended::FromBits(TExtended::kBias + 62, ~std::uint64_t{0}), 0},
      {"2^63", TExtended::FromBits(TExtended::kBias + 63, TExtended::kIntBit), 0},
      {"smallest count less one",
       TExtended::FromBits(TExtended::kSignBit | (TExtended::kBias + 63), TExtended::kIntBit | 1), 0},
      {"2^64", TExtended::FromBits(TExtended::kBias + 64, TExtended::kIntBit), 0},
      {"largest finite", TExtended::FromBits(TExtended::kExpMax - 1, ~std::uint64_t{0}), 0},
      {"infinity", TExtended::FromBits(TExtended::kExpMax, TExtended::kIntBit), 0},
      {"negative infinity", TExtended::FromBits(TExtended::kSignBit | TExtended::kExpMax, TExtended::kIntBit), 0},
      {"NaN", TExtended::FromBits(TExtended::kExpMax, 0xC000'0000'0000'0000), 0},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      RoundToMoney(c.value);
      ADD_FAILURE() << "no failure";
    } catch (const EInvalidOp& e) {
      EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
  }
}

TEST(RoundToMoney, LargestCountPlusAHalfIsThatValue) {
  // Guards the bit pattern used above: 2^63 - 1 + 1/2, from 2^64 - 1 halves.
  const TExtended twice(std::numeric_limits<std::uint64_t>::max());
  EXPECT_TRUE(SameBits(TExtended::FromBits(static_cast<std::uint16_t>(twice.SignExp() - 1), twice.Signif()),
                       TExtended::FromBits(TExtended::kBias + 62, ~std::uint64_t{0})));
}

struct PrintCase {
  const char* name;
  TMoney count;
  std::string_view text;
};

TEST_F(CommaSeparator, MoneyToTextWritesTheShortestExactText) {
  // The smallest count has no positive counterpart in TMoney, so its row catches printing that
  // merely negates the number.
  const PrintCase cases[] = {
      {"zero", 0, "0"},
      {"one count", 1, "0,0001"},
      {"minus one count", -1, "-0,0001"},
      {"trailing zeros dropped", 1000, "0,1"},
      {"inner zeros kept", 10001, "1,0001"},
      {"whole unit", 10000, "1"},
      {"no grouping", 12345678900000, "1234567890"},
      {"largest, 20 characters", kMax, "922337203685477,5807"},
      {"smallest, 21 characters", kMin, "-922337203685477,5808"},
      {"smallest whole part", -9223372036854770000, "-922337203685477"},
  };
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MoneyToText(c.count), c.text);
  }
}

// Every count written and read back under the same separator is itself.
void ExpectRoundTrips(char separator) {
  ScopedDecimalSeparator scoped(separator);
  std::vector<TMoney> counts = {0, 1, -1, 9999, -9999, 10000, -10000, 10001, kMax, kMin, kMax - 1, kMin + 1};
  std::mt19937_64 random(TestSeed(kRandomTextsSeed));
  for (int i = 0; i < 20000; ++i) {
    const int bits = static_cast<int>(random() % 64);
    const auto raw = static_cast<TMoney>(random());
    // The arithmetic shift keeps the sign and leaves bits + 1 significant bits, so sizes are
    // spread evenly: bits = 13 shifts by 50 and gives -8192 to 8191. Unshifted 64-bit values would
    // nearly all be enormous.
    counts.push_back(bits == 63 ? raw : raw >> (63 - bits));
  }
  for (const TMoney count : counts) {
    const std::string text = MoneyToText(count);
    ASSERT_EQ(ParseMoney(text), count) << text;
  }
}

TEST(MoneyTextRoundTrip, UnderComma) { ExpectRoundTrips(','); }
TEST(MoneyTextRoundTrip, UnderPoint) { ExpectRoundTrips('.'); }

// Random texts built from the pieces of the syntax, against the plain
// long double rendering of the steps.
std::string RandomMoneyText(std::mt19937_64& random, char separator) {
  auto chance = [&](unsigned percent) { return random() % 100 < percent; };
  auto digits = [&](std::size_t maxLength) {
    // The length can be 0, so texts without integer digits, fraction digits or exponent digits
    // also occur.
    std::string run(random() % (maxLength + 1), '0');
    for (char& c : run) c = static_cast<char>('0' + random() % 10);
    if (chance(30) && !run.empty()) run[0] = '0';
    return run;
  };
  const char junk[] = {'\t', 'x', ',', '.', '+', '-', 'e', '\0', ' ', '5', char(0xC2)};
  std::string text;
  if (chance(10)) text.append(random() % 3, ' ');
  if (chance(30)) text += chance(50) ? '-' : '+';
  // About 2% of texts may have runs of up to 6000 digits, enough to pass the extended range of
  // roughly 10^4932, and about a fifth of the others allow 40, more than a 64-bit significand
  // holds.
  const std::size_t longest = chance(2) ? 6000 : chance(20) ? 40 : 12;
  text += digits(longest);
  if (chance(60)) {
    text += separator;
    text += digits(longest);
  }
  if (chance(30)) {
    text += chance(50) ? 'e' : 'E';
    if (chance(60)) text += chance(50) ? '-' : '+';
    text += digits(chance(10) ? 6 : 3);
  }
  if (chance(10)) text.append(random() % 3, ' ');
  // One stray character may land anywhere, including the end. The + 1 also keeps the modulus above
  // zero for an empty text. Some of these characters are legal in places, so the result is not
  // necessarily invalid.
  if (chance(5)) text.insert(random() % (text.size() + 1), 1, junk[random() % sizeof junk]);
  return text;
}

void ExpectAgreesWithModel(char separator) {
  // GTEST_SKIP returns only from this helper, which is enough because the calling tests do nothing
  // else.
  if (!testing::kHostHasExtended) GTEST_SKIP() << "long double is not the 80-bit format here";
  ScopedDecimalSeparator scoped(separator);
  std::mt19937_64 random(TestSeed(kRandomTextsSeed));
  for (int i = 0; i < 200000; ++i) {
    const std::string text = RandomMoneyText(random, separator);
    const std::optional<TMoney> want = testing::ModelParseMoney(text, separator);
    // An empty optional stands for a rejected text, which keeps rejection distinct from a valid
    // zero when compared with the model.
    std::optional<TMoney> got;
    try {
      got = ParseMoney(text);
    } catch (const EConvertError& e) {
      ASSERT_EQ(e.Message(), ConvertMessage(text));
    }
    ASSERT_EQ(got, want) << "text: " << text.substr(0, 200);
  }
}

TEST(ParseMoneyAgainstModel, RandomTextsUnderComma) { ExpectAgreesWithModel(','); }
TEST(ParseMoneyAgainstModel, RandomTextsUnderPoint) { ExpectAgreesWithModel('.'); }

}  // namespace
}  // namespace calc
