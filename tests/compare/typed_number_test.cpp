// SPDX-License-Identifier: MIT
// The forms a person types a number in, and the figure each one is, under
// a decimal comma and a decimal point.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "compare/document/document_check.h"
#include "tests/scoped_decimal_separator.h"

namespace {

struct TypedCase {
  char separator;
  const char* typed;
  std::optional<std::string> figure;  // nothing: not a number
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << "'" << c.separator << "' \"" << c.typed << '"'; }

class TypedNumber : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedNumber, IsReadAsItsFigure) {
  const TypedCase& c = GetParam();
  calc::testing::ScopedDecimalSeparator separator(c.separator);
  // Any range: a figure beyond it is still given.
  const compare::FigureCheck check = compare::CheckFigure(c.typed, plans::kNotNegative);
  if (c.figure) {
    ASSERT_TRUE(check.figure.has_value()) << c.typed;
    EXPECT_EQ(check.figure->text, *c.figure);
  } else {
    EXPECT_FALSE(check.figure.has_value()) << check.figure->text;
    EXPECT_EQ(check.problem, compare::CellProblem::kNotANumber);
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, TypedNumber,
                         ::testing::Values(
                             // Blanks around.
                             TypedCase{',', " 0,14 ", "0.14"}, TypedCase{',', "\t0,14\xC2\xA0", "0.14"},
                             TypedCase{'.', "  7 ", "7"},
                             // Thousands apart by a space, a no-break space or a narrow one.
                             TypedCase{',', "1 000,5", "1000.5"},
                             TypedCase{',',
                                       "1\xC2\xA0"
                                       "000,5",
                                       "1000.5"},
                             TypedCase{',',
                                       "-12\xE2\x80\xAF"
                                       "345\xE2\x80\xAF"
                                       "678",
                                       "-12345678"},
                             TypedCase{'.', "1 000.5", "1000.5"}, TypedCase{',', "1 000e3", "1000e3"},
                             // Groups that are not thousands.
                             TypedCase{',', "1 00", std::nullopt}, TypedCase{',', "1000 000", std::nullopt},
                             TypedCase{',', "1 0000", std::nullopt}, TypedCase{',', "0,000 5", std::nullopt},
                             TypedCase{',', "1  000", std::nullopt}, TypedCase{',', "1 000 ", "1000"},
                             // The keypad's point under a decimal comma, alone.
                             TypedCase{',', "0.14", "0.14"}, TypedCase{',', " 1 000.5 ", "1000.5"},
                             TypedCase{',', "1.000,5", std::nullopt}, TypedCase{',', "1.2.3", std::nullopt},
                             // A comma under a decimal point stays what it was.
                             TypedCase{'.', "0,14", std::nullopt},
                             // Nothing but blanks.
                             TypedCase{',', " ", std::nullopt}, TypedCase{',', "", std::nullopt}));

}  // namespace
