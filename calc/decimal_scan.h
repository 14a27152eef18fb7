// SPDX-License-Identifier: MIT
#ifndef CALC_DECIMAL_SCAN_H
#define CALC_DECIMAL_SCAN_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calc {

// Why a text is not a money text. Only the syntax is judged here; a value
// out of range is found by the conversion.
enum class ScanError {
  kNone,             // the text is a well-formed number
  kNoDigits,         // after the blanks and the sign there is neither a digit nor the separator
  kExponentTooLong,  // a digit is left behind after the exponent reached 500
  kTrailingText,     // something other than blanks follows the number
};

// Every integer of this many decimal digits is below 2^64.
inline constexpr std::size_t kExactDigits = 19;

// The parts of a money text: [blanks] [sign] digits [separator digits]
// [E|e [sign] digits] [blanks]. Blanks are spaces (code 32) only.
struct DecimalScan {
  bool negative = false;
  std::string_view integerDigits;   // the run before the separator, leading zeros kept
  std::string_view fractionDigits;  // the run after it; its length is F
  int exponent = 0;                 // X: stops growing once it reaches 500, negated after "-"
  // The integer the digits of both runs form, exact while there are at most
  // kExactDigits of them; meaningless beyond.
  std::uint64_t digitsValue = 0;
  ScanError error = ScanError::kNone;
};

// Splits `text` into its parts with `separator` as the decimal separator.
DecimalScan ScanDecimal(std::string_view text, char separator) noexcept;

}  // namespace calc

#endif  // CALC_DECIMAL_SCAN_H
