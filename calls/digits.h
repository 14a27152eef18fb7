// SPDX-License-Identifier: MIT
#ifndef CALLS_DIGITS_H
#define CALLS_DIGITS_H

// Decimal digits in the files read, without the locale: fixed-width fields
// of dates and registry rows, and whole numbers.

#include <charconv>
#include <cstddef>
#include <string_view>
#include <system_error>

namespace calls {

// The value of the `count` digits at `text[pos]`, or -1 when the text ends
// first or one of them is not a digit. At most 9 digits.
int FixedDigits(std::string_view text, std::size_t pos, std::size_t count);

// `text` as a whole number: digits only, a '-' first for a signed type; no
// '+', no blank.
template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
  if (text.empty() || text.front() == '+') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace calls

#endif  // CALLS_DIGITS_H
