// SPDX-License-Identifier: MIT
// Writing plan files back, and the figure texts' own rules.
#include "plans/plan_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "plans/figure_text.h"
#include "plans/plan_reader.h"
#include "tests/plans/plan_text.h"
#include "tests/scoped_decimal_separator.h"

namespace plans {
namespace {

using calc::testing::ScopedDecimalSeparator;
using testing::kOnePlan;
using testing::PlanTable;
using testing::Replaced;

// kOnePlan with a second plan, written canonically.
constexpr std::string_view kCanonical =
    "rate = 28.6\n"
    "\n"
    "[usage]\n"
    "minutes = 100\n"
    "short_share = 0\n"
    "short_seconds = 0\n"
    "\n"
    "[usage.shares]\n"
    "out_own = 40\n"
    "out_other = 15\n"
    "out_landline = 5\n"
    "in_own = 25\n"
    "in_other = 10\n"
    "in_landline = 5\n"
    "\n"
    "[[plan]]\n"
    "name = \"Простой\"\n"
    "fee = 0\n"
    "per_second = false\n"
    "[plan.prices]\n"
    "out_own = 0.04\n"
    "out_other = 0.14\n"
    "out_landline = 0.14\n"
    "in_own = 0\n"
    "in_other = 0\n"
    "in_landline = 0.14\n"
    "\n"
    "[[plan]]\n"
    "name = \"Tab\\there \\\"quoted\\\" back\\\\slash \\u001B\\u007F\"\n"
    "fee = 1.5e-2\n"
    "per_second = true\n"
    "[plan.prices]\n"
    "out_own = 1000\n"
    "out_other = 1000\n"
    "out_landline = 1000\n"
    "in_own = 1000\n"
    "in_other = 1000\n"
    "in_landline = 1000\n";

TEST(WritePlanText, WritesEveryKeyWithTheFiguresAsRead) {
  const std::string file = std::string(kOnePlan) +
                           PlanTable("Tab\\there \\\"quoted\\\" back\\\\slash \\u001b\\u007f", "1.5e-2", "1_000", true);
  const ReadResult read = ReadPlanText(file);
  // The assertion must stop the test here, because plans[1] below needs both plans to have been
  // read. The message is evaluated only on failure, when there is an error for front() to return.
  ASSERT_TRUE(read.ok()) << DiagnosticMessage(read.errors.front());
  EXPECT_EQ(read.file.plans[1].name, "Tab\there \"quoted\" back\\slash \x1B\x7F");
  EXPECT_EQ(WritePlanText(read.file), kCanonical);
}

// The canonical text is a fixed point: reading it and writing it again changes nothing, so
// repeated saves don't drift.
TEST(WritePlanText, GivesTheSameBytesForACanonicalFileReadBack) {
  const ReadResult read = ReadPlanText(kCanonical);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(WritePlanText(read.file), kCanonical);
}

// long_seconds is written only when it is not 0, so that a file from
// before it is written back as it was; the [usage] block of zolvex-calc
// usage always holds it.
TEST(WritePlanText, WritesLongSecondsUnlessItIsNone) {
  // The new key goes straight after short_seconds, so the comparison also pins its place in
  // [usage], and 1.845e2 must come back with its exponent.
  const std::string withLong =
      Replaced(std::string(kCanonical), "short_seconds = 0\n", "short_seconds = 0\nlong_seconds = 1.845e2\n");
  const ReadResult read = ReadPlanText(withLong);
  ASSERT_TRUE(read.ok()) << DiagnosticMessage(read.errors.front());
  EXPECT_EQ(WritePlanText(read.file), withLong);
  // A written 0 is dropped, so the result is expected to equal kCanonical and not the text that
  // was read.
  const std::string zero =
      Replaced(std::string(kCanonical), "short_seconds = 0\n", "short_seconds = 0\nlong_seconds = 0\n");
  EXPECT_EQ(WritePlanText(ReadPlanText(zero).file), kCanonical);
  // Only the text up to the first blank line is compared, which leaves out whatever follows the
  // [usage] block.
  const std::string usage = WriteUsageText(ReadPlanText(kCanonical).file);
  EXPECT_EQ(usage.substr(0, usage.find("\n\n")),
            "[usage]\nminutes = 100\nshort_share = 0\nshort_seconds = 0\nlong_seconds = 0");
}

// A figure text is narrower than a TOML number: 1_000, 0x10, inf and -nan are refused here
// although TOML has them. The 30-digit number passes, since the check looks at the form and not at
// the size.
TEST(IsFigureText, AcceptsTomlDecimalNumbersOnly) {
  for (const char* good :
       {"0", "-3", "+7", "0.04", "1.5e-2", "1E6", "-0.0", "10e+3", "123456789012345678901234567890"}) {
    EXPECT_TRUE(IsFigureText(good)) << good;
  }
  for (const char* bad :
       {"", "+", ".5", "5.", "1e", "1e+", "01", "1_000", "0x10", "inf", "-nan", " 1", "1 ", "1,5", "1.5.5"}) {
    EXPECT_FALSE(IsFigureText(bad)) << bad;
  }
}

TEST(FigureText, GoesBetweenFiguresAndFieldTextsOfTheSeparator) {
  const ScopedDecimalSeparator comma(',');
  EXPECT_EQ(FigureToFieldText("1.5e-2"), "1,5e-2");
  EXPECT_EQ(FieldTextToFigure("0,04"), "0.04");
  EXPECT_EQ(FieldTextToFigure("0.04"), std::nullopt);  // not a number under ','
  EXPECT_EQ(FieldTextToFigure(",5"), std::nullopt);    // a money text, but no TOML number
  // The value counts ten-thousandths, so 0.04 gives 400 even while the separator is a comma.
  EXPECT_EQ(FigureValue("0.04"), 400);
  // In ten-thousandths this is 9223372036854775808, one more than the largest 64-bit signed count.
  EXPECT_EQ(FigureValue("922337203685477.5808"), std::nullopt);
  EXPECT_EQ(MoneyToDotText(-32500), "-3.25");
  EXPECT_EQ(MoneyToDotText(60180), "6.018");
  EXPECT_EQ(MoneyToDotText(0), "0");
}

}  // namespace
}  // namespace plans
