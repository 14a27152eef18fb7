// SPDX-License-Identifier: MIT
// The syntax stage of money text conversion on its own.
#include "calc/decimal_scan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace calc {
namespace {

using namespace std::literals;

// Checks how ScanDecimal splits a text into sign, integer digits, fraction digits and exponent,
// and which error it reports for a text it refuses. Each table row pairs an input with the
// expected result, and one loop scans the rows with a comma as separator. A second test scans with
// a point, as the separator comes from the caller.
struct ScanCase {
  const char* name;
  // A view, so that a row can hold a NUL: "5\0"sv has two characters, while a plain literal would
  // end after the 5 and be accepted.
  std::string_view text;
  ScanError error;
  bool negative;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  // Digits are taken while the value is below 500: 0e4999 goes 4, 49, 499, 4999 and passes, but
  // 1e5000 stops at 500 with a 0 left over, hence kExponentTooLong.
  int exponent;
  // Integer and fraction digits read as one whole number, before any scaling: 3,25 gives 325 and
  // 1,5E-2 gives 15.
  std::uint64_t digitsValue;
};

TEST(ScanDecimal, SplitsTextsIntoTheirParts) {
  const ScanCase cases[] = {
      {"plain integer", "100", ScanError::kNone, false, "100", "", 0, 100},
      {"fraction", "0,04", ScanError::kNone, false, "0", "04", 0, 4},
      {"blanks and minus", "  -3,25 ", ScanError::kNone, true, "3", "25", 0, 325},
      {"plus", "+5", ScanError::kNone, false, "5", "", 0, 5},
      {"lone separator", ",", ScanError::kNone, false, "", "", 0, 0},
      {"separator first", ",5", ScanError::kNone, false, "", "5", 0, 5},
      {"negative exponent", "1,5E-2", ScanError::kNone, false, "1", "5", -2, 15},
      {"exponent without digits", "1e", ScanError::kNone, false, "1", "", 0, 1},
      {"exponent sign without digits", "1e+", ScanError::kNone, false, "1", "", 0, 1},
      {"exponent stops at 500", "0e500", ScanError::kNone, false, "0", "", 500, 0},
      {"exponent stops past 500", "0e4999", ScanError::kNone, false, "0", "", 4999, 0},
      {"exponent zeros do not count", "1e-0000000000000007", ScanError::kNone, false, "1", "", -7, 1},
      {"nineteen digits are exact", "9999999999,999999999", ScanError::kNone, false, "9999999999", "999999999", 0,
       9999999999999999999u},
      {"empty", "", ScanError::kNoDigits, false, "", "", 0, 0},
      {"blanks only", "   ", ScanError::kNoDigits, false, "", "", 0, 0},
      {"lone sign", "-", ScanError::kNoDigits, true, "", "", 0, 0},
      {"blank after sign", "- 5", ScanError::kNoDigits, true, "", "", 0, 0},
      {"exponent only", "e5", ScanError::kNoDigits, false, "", "", 0, 0},
      {"tab is no blank", "\t5", ScanError::kNoDigits, false, "", "", 0, 0},
      {"digit after exponent stop", "1e5000", ScanError::kExponentTooLong, false, "1", "", 0, 1},
      {"point under comma", "0.04", ScanError::kTrailingText, false, "0", "", 0, 0},
      {"second separator", "1,2,3", ScanError::kTrailingText, false, "1", "2", 0, 12},
      {"trailing sign", "5-", ScanError::kTrailingText, false, "5", "", 0, 5},
      {"inner blank", "1 000", ScanError::kTrailingText, false, "1", "", 0, 1},
      {"NUL", "5\0"sv, ScanError::kTrailingText, false, "5", "", 0, 5},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const DecimalScan scan = ScanDecimal(c.text, ',');
    EXPECT_EQ(scan.error, c.error);
    EXPECT_EQ(scan.negative, c.negative);
    EXPECT_EQ(scan.integerDigits, c.integerDigits);
    EXPECT_EQ(scan.fractionDigits, c.fractionDigits);
    // In rows with an error these two columns are not compared; sign and digits are.
    if (c.error == ScanError::kNone) {
      EXPECT_EQ(scan.exponent, c.exponent);
      EXPECT_EQ(scan.digitsValue, c.digitsValue);
    }
  }
}

TEST(ScanDecimal, SeparatorIsAParameter) {
  EXPECT_EQ(ScanDecimal("0.04", '.').error, ScanError::kNone);
  // The scan stops at the comma after the 0, so the rest is trailing text.
  EXPECT_EQ(ScanDecimal("0,04", '.').error, ScanError::kTrailingText);
  EXPECT_EQ(ScanDecimal("0.04", '.').fractionDigits, "04");
}

}  // namespace
}  // namespace calc
