// SPDX-License-Identifier: MIT
// The table of figures: every figure reaches the reader, the writer and the
// pricing, and each is kept in its range, compared on its digits.
#include "plans/figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "costs/plan_pricing.h"
#include "plans/diagnostic_text.h"
#include "plans/figure_text.h"
#include "plans/plan_reader.h"
#include "plans/plan_writer.h"
#include "tests/plans/figure_cases.h"
#include "tests/scoped_decimal_separator.h"

namespace plans {
namespace {

using testing::EveryKeyText;
using testing::FigureCase;
using testing::kFigureCases;
using testing::OtherDigits;
using testing::WithFigure;

// Holds the table of figures to a list of cases written out by hand. The first test matches the
// two by section header and key, for which Header turns a section into the header text the cases
// use. The second sends each case in turn through the reader, the writer and the pricing inputs,
// and the last tries values at and beyond the ends of each kind of range. CompareFigure, which
// orders a figure's text against a whole number, is tested by itself.
std::string_view Header(Section section) {
  switch (section) {
    case Section::kTop: return "";
    case Section::kUsage: return "[usage]";
    case Section::kShares: return "[usage.shares]";
    case Section::kPlan: return "[[plan]]";
    case Section::kPrices: return "[plan.prices]";
    case Section::kBilling: return "[plan.billing]";
    case Section::kPackage: return "[[plan.package]]";
  }
  return "?";
}

// Header and key are matched together because a key alone is not unique: "out_own" stands under
// both [usage.shares] and [plan.prices]. The sizes are compared first, so a figure added on one
// side only stops the test before the search.
TEST(FigureTable, HoldsEveryFigureOfTheFileOnce) {
  ASSERT_EQ(kFigures.size(), std::size(kFigureCases));
  for (const FigureInfo& info : kFigures) {
    SCOPED_TRACE(std::string(Header(info.section)) + " " + std::string(info.key));
    EXPECT_EQ(std::count_if(std::begin(kFigureCases), std::end(kFigureCases),
                            [&](const FigureCase& c) { return c.header == Header(info.section) && c.key == info.key; }),
              1);
  }
}

// Each round starts again from the same base text and changes one figure, so a failure names the
// figure that got lost on its way.
TEST(FigureTable, EveryFigureReachesTheReaderTheWriterAndThePricing) {
  // The inputs are compared with digits written with a point, so the separator is held at '.'
  // until the test ends.
  const calc::testing::ScopedDecimalSeparator point('.');
  const std::string base = EveryKeyText();
  PlanFile original = ReadPlanText(base).file;
  for (const FigureCase& c : kFigureCases) {
    SCOPED_TRACE(std::string(c.header) + " " + std::string(c.key));
    // Only the digits change, not the value: a share of "40" becomes "40.0", so the shares still
    // add up to 100 and no range is left. A part that skipped this figure or rewrote its number
    // would give back the old digits.
    const std::string changed = OtherDigits(c.text(original));
    const std::string text = WithFigure(base, c, changed);
    ReadResult read = ReadPlanText(text);
    ASSERT_TRUE(read.ok()) << DiagnosticMessage(read.errors.front());
    EXPECT_EQ(c.text(read.file), changed);
    // This can hold byte for byte only because the base text came from the writer itself, with
    // every key written out.
    EXPECT_EQ(WritePlanText(read.file), text);
    calc::TPlanInputs inputs = costs::PlanInputs(read.file, read.file.plans.at(0));
    EXPECT_EQ(c.input(inputs), changed);
  }
}

// `want` is exactly -1, 0 or 1, as `figure` is less than, equal to or more than `whole`.
struct CompareCase {
  std::string_view figure;
  int whole;
  int want;
};

// Some cases cannot be decided by way of a double or a machine integer: "60.00000000000000000001"
// would round to 60 and give 0 instead of 1, and the exponent of "1e99999999999999999999" does not
// fit in 64 bits. A zero stays zero whatever its sign or exponent.
TEST(CompareFigure, ComparesOnTheDigitsAlone) {
  const CompareCase cases[] = {
      {"100", 100, 0},
      {"1e2", 100, 0},
      {"1E+2", 100, 0},
      {"0.1e3", 100, 0},
      {"10000e-2", 100, 0},
      {"100.0000", 100, 0},
      {"100.0001", 100, 1},
      {"99.9999", 100, -1},
      {"+100", 100, 0},
      {"-0", 0, 0},
      {"-0.0", 0, 0},
      {"0e999999999999", 0, 0},
      {"1e-999999999999", 0, 1},
      {"-1e-9", 0, -1},
      {"1e99999999999999999999", 100, 1},
      {"60.00000000000000000001", 60, 1},
      {"59.99999999999999999999", 60, -1},
      {"6e1", 60, 0},
      {"-5", -5, 0},
      {"-6", -5, -1},
      {"-4.9", -5, 1},
      {"7", -5, 1},
      {"0.0001", 0, 1},
      {"-0.0001", 0, -1},
      {"1", 10, -1},
      {"10", 1, 1},
  };
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(std::string(c.figure) + " against " + std::to_string(c.whole));
    EXPECT_EQ(CompareFigure(c.figure, c.whole), c.want);
  }
}

struct RangeCase {
  std::size_t figure;  // into kFigureCases
  std::string_view text;
  // Empty when the text must be read without an error.
  std::vector<std::string> want;  // messages, in file order
};

// A share has two rules, its own range and the sum. "4e1" equals the 40 it replaces and passes
// both, "0" is in range but breaks the sum, and "100.0001" gives the range error alone, without a
// second one about the sum.
TEST(ReadPlanText, KeepsEveryFigureInItsRange) {
  const std::string sharesNot100 = "the shares do not add up to exactly 100";
  // kFigureCases: 0 rate, 1 minutes, 2 short_share, 3 short_seconds,
  // 4-9 shares, 10 fee, 11-16 prices.
  const RangeCase cases[] = {
      {0, "0.0001", {}},
      {0, "1e-4", {}},
      {0, "0", {"\"rate\" must be more than 0, not 0"}},
      {0, "-0", {"\"rate\" must be more than 0, not -0"}},
      {0, "0e5", {"\"rate\" must be more than 0, not 0e5"}},
      {0, "-28.6", {"\"rate\" must be more than 0, not -28.6"}},
      {1, "0", {}},
      {1, "-0.0", {}},
      {1, "1e9", {}},
      {1, "-0.0001", {"\"minutes\" must be 0 or more, not -0.0001"}},
      {1, "-100", {"\"minutes\" must be 0 or more, not -100"}},
      {2, "0", {}},
      {2, "100", {}},
      {2, "1e2", {}},
      {2, "100.0001", {"\"short_share\" must be from 0 to 100, not 100.0001"}},
      {2, "150", {"\"short_share\" must be from 0 to 100, not 150"}},
      {2, "-0.0001", {"\"short_share\" must be from 0 to 100, not -0.0001"}},
      {3, "0", {}},
      {3, "60", {}},
      {3, "6e1", {}},
      {3, "60.0001", {"\"short_seconds\" must be from 0 to 60, not 60.0001"}},
      {3, "120", {"\"short_seconds\" must be from 0 to 60, not 120"}},
      {3, "-6", {"\"short_seconds\" must be from 0 to 60, not -6"}},
      {4, "4e1", {}},
      {4, "0", {sharesNot100}},
      {4, "100", {sharesNot100}},
      {4, "100.0001", {"\"out_own\" must be from 0 to 100, not 100.0001"}},
      {9, "-7", {"\"in_landline\" must be from 0 to 100, not -7"}},
      {10, "0", {}},
      {10, "-0", {}},
      {10, "-0.0001", {"\"fee\" must be 0 or more, not -0.0001"}},
      {11, "0", {}},
      {16, "-1", {"\"in_landline\" must be 0 or more, not -1"}},
  };
  const std::string base = EveryKeyText();
  for (const RangeCase& c : cases) {
    const FigureCase& figure = kFigureCases[c.figure];
    SCOPED_TRACE(std::string(figure.header) + " " + std::string(figure.key) + " = " + std::string(c.text));
    const ReadResult read = ReadPlanText(WithFigure(base, figure, c.text));
    std::vector<std::string> messages;
    for (const Diagnostic& error : read.errors) messages.push_back(DiagnosticMessage(error));
    EXPECT_EQ(messages, c.want);
    // An error about the sum belongs to the shares as a whole, so only a range error is looked for
    // at the figure: "rate" has 4 letters, and its value starts in column 8.
    if (!read.ok() && read.errors[0].kind == DiagnosticKind::kOutOfRange) {
      // At the figure itself, after "key = ".
      EXPECT_EQ(read.errors[0].position.column, static_cast<int>(figure.key.size() + 4));
    }
  }
}

}  // namespace
}  // namespace plans
