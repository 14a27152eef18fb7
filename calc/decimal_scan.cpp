// SPDX-License-Identifier: MIT
// Money text syntax: blanks, sign, digits, separator, exponent, blanks.
#include "calc/decimal_scan.h"

#include <cstddef>

namespace calc {
namespace {

constexpr char kBlank = ' ';
// The exponent is read no further once it reaches this value.
constexpr int kExponentStop = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const { return text_[pos_]; }
  bool Next(char c) const { return !AtEnd() && Peek() == c; }
  bool NextIsDigit() const { return !AtEnd() && IsDigit(Peek()); }
  void Skip() { ++pos_; }

  void SkipBlanks() {
    while (Next(kBlank)) Skip();
  }

  // A run of digits, appended to `value` (wrapping past 19 digits).
  std::string_view Digits(std::uint64_t& value) {
    const std::size_t start = pos_;
    while (NextIsDigit()) {
      value = value * 10 + static_cast<unsigned>(Peek() - '0');
      Skip();
    }
    return text_.substr(start, pos_ - start);
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

DecimalScan ScanDecimal(std::string_view text, char separator) noexcept {
  DecimalScan scan;
  Cursor cursor(text);

  cursor.SkipBlanks();

  // One sign, directly before the number.
  if (cursor.Next('+') || cursor.Next('-')) {
    scan.negative = cursor.Peek() == '-';
    cursor.Skip();
  }

  scan.integerDigits = cursor.Digits(scan.digitsValue);
  bool sawSeparator = false;
  if (cursor.Next(separator)) {
    sawSeparator = true;
    cursor.Skip();
    scan.fractionDigits = cursor.Digits(scan.digitsValue);
  }
  // A lone separator counts as a number (0); nothing at all does not.
  if (scan.integerDigits.empty() && !sawSeparator) {
    scan.error = ScanError::kNoDigits;
    return scan;
  }

  if (cursor.Next('E') || cursor.Next('e')) {
    cursor.Skip();
    bool negativeExponent = false;
    if (cursor.Next('+') || cursor.Next('-')) {
      negativeExponent = cursor.Peek() == '-';
      cursor.Skip();
    }
    // No digits at all means an exponent of 0 ("1e" is 1).
    int exponent = 0;
    while (exponent < kExponentStop && cursor.NextIsDigit()) {
      exponent = exponent * 10 + (cursor.Peek() - '0');
      cursor.Skip();
    }
    if (cursor.NextIsDigit()) {
      scan.error = ScanError::kExponentTooLong;
      return scan;
    }
    scan.exponent = negativeExponent ? -exponent : exponent;
  }

  cursor.SkipBlanks();
  if (!cursor.AtEnd()) scan.error = ScanError::kTrailingText;
  return scan;
}

}  // namespace calc
